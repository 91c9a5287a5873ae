#pragma once
// The music track: a score of sections rendered by a small sequencer into a seamless stereo loop.
#include <span>

#include "sound/clip.h"

namespace synth {

enum class BassStyle { Eighths, Gallop, Long };

// One lane character per sixteenth: K kick; S snare, s soft snare; h hat, x soft hat, o open hat.
struct DrumBar {
  const char* kick;
  const char* snare;
  const char* hat;
};

struct Section {
  const char*
      melody;  // eighth-note tokens: a note (C5, Bb4, F#4), "-" holds, "." rests; "|" is ignored
  const char* chords;  // one chord a bar: C, Am, Bb ...
  const DrumBar* drums;
  BassStyle bass;
  bool arpeggio;  // sixteenth-note chord ripple
  bool harmony;   // melody doubled an octave down
  bool crash;     // cymbal on the first beat
  bool fill;      // drum fill in the last bar
};

struct Score {
  double bpm;
  int transpose;  // semitones applied to every note
  std::span<const Section> sections;
};

const Score& HeroicScore();

// Renders the score as one loop: notes ringing past the end sound again at the start.
Clip RenderLoop(const Score& score);

}  // namespace synth
