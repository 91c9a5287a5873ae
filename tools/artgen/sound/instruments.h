#pragma once
// The voices shared by the effects and the music: pitched tones and drum hits, each rendered as a
// short mono clip that callers mix in where they need it.
#include "sound/clip.h"
#include "sound/rng.h"

namespace synth {

enum class Wave { Sine, Triangle, Pulse, Saw, Bell };

struct Tone {
  Wave wave = Wave::Pulse;
  double duty = 0.5;      // pulse width
  double attack = 0.004;  // seconds
  double decay = 0.12;    // time constant from the peak towards sustain
  float sustain = 0.7f;
  double release = 0.04;
  double vibratoDepth = 0.0;   // semitones
  double vibratoRate = 5.5;    // Hz
  double vibratoDelay = 0.15;  // seconds before the vibrato sets in
  double slide = 0.0;          // semitones the note starts away from its pitch
  double slideTime = 0.03;     // time constant of the glide to pitch
  double lowpass = 0.0;        // cutoff in Hz, 0 = open
};

// The triangle bass of the music and the fanfares.
constexpr Tone kTriangleBass{
    .wave = Wave::Triangle, .attack = 0.003, .decay = 0.25, .sustain = 0.85f, .release = 0.05};

// One note of the given length (the release rings on after it).
Clip RenderTone(double length, double midi, const Tone& tone);

struct NoteAt {
  double at, length, midi;
  float gain = 1.0f;
  float pan = 0.0f;
};
// Renders the note and mixes it into dst (see MixAt for wrap).
void Play(Clip& dst, const Tone& tone, const NoteAt& note, bool wrap = false);

Clip Kick(Rng& rng);
Clip Snare(Rng& rng);
Clip Hat(Rng& rng, bool open);
Clip Crash(Rng& rng);

}  // namespace synth
