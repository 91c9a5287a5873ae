// Short tunes: level start and end, pack end, and the studio jingle.
#include "sound/effects.h"
#include "sound/instruments.h"
#include "sound/notes.h"
#include "sound/rng.h"

namespace synth {

namespace {

// Designated initialisers must follow the order in which Tone declares its fields, and a field
// left out keeps its default there.
constexpr Tone kBrightLead{.duty = 0.25,
                           .decay = 0.15,
                           .sustain = 0.6f,
                           .release = 0.12,
                           .vibratoDepth = 0.25,
                           .vibratoRate = 6.0,
                           .vibratoDelay = 0.12};
constexpr Tone kBrass{.wave = Wave::Saw,
                      .attack = 0.02,
                      .decay = 0.3,
                      .sustain = 0.8f,
                      .release = 0.2,
                      .lowpass = 2500.0};
// The slow 0.1 s attack lets the pad swell in beneath the bell, which strikes at once.
constexpr Tone kPad{.wave = Wave::Saw,
                    .attack = 0.1,
                    .decay = 0.3,
                    .sustain = 0.8f,
                    .release = 0.35,
                    .lowpass = 1800.0};

// A function and not a constant because the tunes need different decays, from 0.3 to 0.5 s.
constexpr Tone Bell(double decay) {
  return {.wave = Wave::Bell, .attack = 0.002, .decay = decay, .release = 0.15};
}

// Each entry is start and length in seconds, MIDI pitch and an optional level.
void PlayAll(Clip& c, const Tone& tone, std::initializer_list<NoteAt> notes) {
  for (const NoteAt& n : notes) Play(c, tone, n);
}

}  // namespace

// Three quick notes 0.09 s apart climb a C major chord and land at 0.27 s on a held G6, where
// brass, bass and bell join in. The held notes end at 0.87 s, which leaves room in the 1.1 s clip
// for the 0.2 s brass release.
Clip LevelFanfare() {
  Clip c = Silence(1.1);
  PlayAll(c, kBrightLead, {{0.0, 0.07, G5}, {0.09, 0.07, C6}, {0.18, 0.07, E6}, {0.27, 0.6, G6}});
  PlayAll(c, kBrass, {{0.27, 0.6, C5, 0.5f}, {0.27, 0.6, E5, 0.5f}, {0.27, 0.6, G5, 0.4f}});
  Play(c, kTriangleBass, {0.27, 0.6, C3, 0.8f});
  Play(c, Bell(0.3), {0.27, 0.5, C7, 0.25f});
  return c;
}

// G, D and the next G use no third, so the chime sounds neither major nor minor. Each note lasts
// longer than the 0.13 s between starts, so they ring together.
Clip LevelChime() {
  Clip c = Silence(1.1);
  PlayAll(c, Bell(0.3), {{0.0, 0.6, G5}, {0.13, 0.6, D6, 0.8f}, {0.26, 0.7, G6, 0.7f}});
  return c;
}

// Two short climbs lead to a C major chord at 1.0 s, with the brass doubling the held notes. The
// snare roll bridges the gap: 12 hits from 0.48 to 0.92 s, rising in level from 0.15 to 0.48.
// Moving the final chord means moving the roll, kick, crash and bell with it, since all their
// times are absolute.
Clip PackFanfare() {
  Clip c = Silence(2.9);
  PlayAll(c, kBrightLead,
          {{0.0, 0.1, G4},
           {0.12, 0.1, C5},
           {0.24, 0.1, E5},
           {0.36, 0.3, G5},
           {0.72, 0.1, E5},
           {0.84, 0.1, G5},
           {1.0, 1.2, C6}});
  PlayAll(c, kBrass,
          {{0.36, 0.3, E4, 0.4f},
           {0.36, 0.3, G4, 0.4f},
           {1.0, 1.2, E5, 0.45f},
           {1.0, 1.2, G5, 0.4f},
           {1.0, 1.2, C5, 0.45f}});
  PlayAll(c, kTriangleBass, {{0.0, 0.3, C3, 0.8f}, {0.36, 0.6, G2, 0.8f}, {1.0, 1.3, C3, 0.9f}});
  // A fixed seed keeps the drum noise the same on every run.
  Rng rng(606);
  // A snare roll swelling into the last chord, which lands with a crash.
  for (int i = 0; i < 12; ++i) MixAt(c, Snare(rng), 0.48 + i * 0.04, 0.15f + 0.03f * i);
  MixAt(c, Kick(rng), 0.0, 0.6f);
  MixAt(c, Kick(rng), 1.0, 0.8f);
  MixAt(c, Crash(rng), 1.0, 0.35f);
  Play(c, Bell(0.5), {1.0, 1.0, C7, 0.2f});
  return c;
}

// An A major run reaches A6 at 0.27 s, where bells, pad and bass enter together. The pad is held
// until 1.17 s and its 0.35 s release ends at 1.52 s, just inside the clip.
Clip StudioJingle() {
  Clip c = Silence(1.55);
  PlayAll(c, kBrightLead, {{0.0, 0.08, A5, 0.8f}, {0.09, 0.08, Cs6, 0.8f}, {0.18, 0.08, E6, 0.8f}});
  PlayAll(c, Bell(0.45), {{0.27, 1.0, A6, 0.9f}, {0.27, 1.0, E6, 0.5f}});
  PlayAll(c, kPad, {{0.27, 0.9, A4, 0.45f}, {0.27, 0.9, Cs5, 0.4f}, {0.27, 0.9, E5, 0.4f}});
  Play(c, kTriangleBass, {0.27, 0.9, A2, 0.7f});
  return c;
}

}  // namespace synth
