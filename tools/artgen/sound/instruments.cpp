/*
 * Turns note descriptions and drum hits into mono clips by running oscillators, envelopes and
 * filters over time. Play passes the result of RenderTone to MixAt, so each note starts with fresh
 * phase and filter state. Snare, Hat and Crash draw noise from the caller's Rng, so their order of
 * calls affects the samples; Kick ignores it.
 */
#include "sound/instruments.h"

#include <algorithm>
#include <cmath>

namespace synth {

namespace {

// Partials of the bell voice: frequency ratio, level, and decay relative to the tone's decay.
struct Partial {
  double ratio;
  float level;
  double decay;
};
// The upper ratios are not whole multiples, which gives the metallic ring, and higher partials die
// sooner: with a tone decay of 0.5 s the last one has a time constant of 0.1 s.
constexpr Partial kBell[] = {
    {1.0, 1.0f, 1.0}, {2.0, 0.45f, 0.6}, {3.01, 0.25f, 0.35}, {4.23, 0.15f, 0.2}};

float Oscillate(const Tone& tone, double phase, double dt) {
  switch (tone.wave) {
    case Wave::Sine:
      return Sine(phase);
    case Wave::Triangle:
      return Triangle(phase);
    case Wave::Saw:
      return Saw(phase, dt);
    case Wave::Pulse:
    case Wave::Bell:
      // RenderTone handles Bell itself and never brings it here, so in practice only Pulse reaches
      // the return below.
      break;
  }
  return Pulse(phase, tone.duty, dt);
}

}  // namespace

Clip RenderTone(double length, double midi, const Tone& tone) {
  Clip c = Silence(length + tone.release);
  Phase phase;
  if (tone.wave == Wave::Triangle) phase.value = 0.25;  // start at the zero crossing
  Svf filter;
  const double baseHz = NoteHz(midi);
  for (size_t i = 0; i < c.samples.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    double bend = 0.0;
    // The bend shrinks exponentially to zero: a slide of 12 starts the note at twice its frequency
    // and glides down to pitch.
    if (tone.slide != 0.0) bend += tone.slide * std::exp(-t / tone.slideTime);
    if (tone.vibratoDepth > 0.0 && t > tone.vibratoDelay) {
      // Depth grows over 0.1 s and the sine starts from zero at the delay, so the pitch does not
      // jump when the vibrato sets in.
      const double depth = tone.vibratoDepth * std::min(1.0, (t - tone.vibratoDelay) / 0.1);
      bend += depth * std::sin(2.0 * kPi * tone.vibratoRate * (t - tone.vibratoDelay));
    }
    const double hz = bend == 0.0 ? baseHz : baseHz * std::exp2(bend / 12.0);
    float v;
    if (tone.wave == Wave::Bell) {
      v = 0.0f;
      for (const Partial& p : kBell) {
        // Partials use baseHz and absolute time, so slide and vibrato have no effect on a bell.
        v += p.level * Sine(baseHz * p.ratio * t) * Decay(t, tone.decay * p.decay);
      }
      v *= Attack(t, tone.attack);
      if (t > length) v *= static_cast<float>(std::max(0.0, 1.0 - (t - length) / tone.release));
    } else {
      v = Oscillate(tone, phase.Step(hz), hz / kRate) *
          Adsr(t, length, tone.attack, tone.decay, tone.sustain, tone.release);
    }
    if (tone.lowpass > 0.0) v = filter.Run(v, tone.lowpass, 0.707).low;
    c.samples[i] = v;
  }
  return c;
}

void Play(Clip& dst, const Tone& tone, const NoteAt& note, bool wrap) {
  MixAt(dst, RenderTone(note.length, note.midi, tone), note.at, note.gain, note.pan, wrap);
}

Clip Kick(Rng&) {
  Phase phase;
  return Render(0.22, [&](double t) {
    // The pitch drops from 158 Hz towards 48 Hz within a few hundredths of a second, which gives
    // the hit its punch.
    const double hz = 48.0 + 110.0 * std::exp(-t / 0.025);
    return Sine(phase.Step(hz)) * Decay(t, 0.07) * Attack(t, 0.001);
  });
}

Clip Snare(Rng& rng) {
  Phase phase;
  Svf filter;
  return Render(0.2, [&](double t) {
    const float noise = filter.Run(rng.Bipolar(), 5000.0, 0.8).band * 1.6f;
    const float body = Sine(phase.Step(185.0 + 60.0 * std::exp(-t / 0.01))) * Decay(t, 0.03);
    return (noise * Decay(t, 0.055) + body * 0.7f) * Attack(t, 0.0008);
  });
}

Clip Hat(Rng& rng, bool open) {
  Svf filter;
  const double tau = open ? 0.09 : 0.018;
  return Render(open ? 0.3 : 0.07, [&](double t) {
    return filter.Run(rng.Bipolar(), 8000.0, 0.7).high * Decay(t, tau) * Attack(t, 0.0005);
  });
}

Clip Crash(Rng& rng) {
  Svf filter;
  return Render(1.6, [&](double t) {
    const auto out = filter.Run(rng.Bipolar(), 6000.0, 0.5);
    return (out.high * 0.8f + out.band * 0.4f) * Decay(t, 0.45) * Attack(t, 0.001);
  });
}

}  // namespace synth
