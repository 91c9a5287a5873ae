// "heroic": the tune of the game, a marching chiptune in D major.
#include "sound/music.h"

namespace synth {

namespace {

// Eight bars split by |, each with eight entries. An edit must keep both counts, since the chord
// line below has one name for each of the eight bars.
constexpr const char* kThemeA =
    "G4 - C5 - - - D5 E5 | D5 - - C5 B4 - G4 - | A4 - C5 - E5 - A5 - | G5 - F5 - E5 - D5 - |"
    "E5 - - D5 C5 - G5 - | G5 - F5 E5 D5 - B4 - | C5 - D5 - E5 - F5 - | G5 - - - - - . .";
constexpr const char* kChordsA = "C G Am F C G F G";

constexpr const char* kThemeB =
    "A5 - - G5 F5 - C5 - | D5 - - E5 F5 - G5 - | E5 - - D5 B4 - G4 - | A4 - B4 - C5 - E5 - |"
    "F5 - A5 - C6 - A5 - | B5 - - A5 G5 - D5 - | E5 - G5 - C6 - - - | C6 - - - . . . .";
constexpr const char* kChordsB = "F G Em Am F G C C";

constexpr const char* kBridge =
    "E5 - - A4 C5 - E5 - | F5 - E5 - C5 - A4 - | G4 - C5 - E5 - G5 - | D5 - - - B4 - - - |"
    "F5 - - E5 D5 - A4 - | C5 - - B4 A4 - E4 - | F4 - Bb4 - D5 - F5 - | G5 - - - B4 - D5 -";
constexpr const char* kChordsBridge = "Am F C G Dm Am Bb G";

// Each row has 16 cells to the bar, two for every melody entry. This pattern leaves the middle row
// empty, so the snare stays out until kMarch.
constexpr DrumBar kLight = {"K.......K.......", "................", "h.x.h.x.h.x.h.x."};
constexpr DrumBar kMarch = {"K.....K.K.......", "....S.......S...", "h.h.h.h.h.h.h.h."};
constexpr DrumBar kDrive = {"K...K...K...K...", "....S.......S..s", "hxhxhxhohxhxhxho"};
constexpr DrumBar kHalf = {"K.........K.....", "........S.......", "h...h...h...h..."};

// Six sections of eight bars make 48 bars. Theme A comes three times: first with light drums and
// eighth-note bass, then twice with kDrive and a gallop, where those two differ only in the last
// flag. Sections point at the drum patterns, so these need static storage.
constexpr Section kSections[] = {
    {kThemeA, kChordsA, &kLight, BassStyle::Eighths, false, false, true, false},
    {kThemeB, kChordsB, &kMarch, BassStyle::Gallop, true, false, true, false},
    {kThemeA, kChordsA, &kDrive, BassStyle::Gallop, true, true, true, true},
    {kBridge, kChordsBridge, &kHalf, BassStyle::Long, true, false, true, true},
    {kThemeA, kChordsA, &kDrive, BassStyle::Gallop, true, true, true, false},
    {kThemeB, kChordsB, &kMarch, BassStyle::Gallop, true, true, true, true},
};

constexpr Score kHeroic = {140.0, 2, kSections};

}  // namespace

const Score& HeroicScore() { return kHeroic; }

}  // namespace synth
