// The creature's sounds: falling, landing, jumping, eating, spitting, climbing, and popping blocks.
#include <algorithm>
#include <cmath>

#include "sound/effects.h"
#include "sound/instruments.h"
#include "sound/rng.h"

namespace synth {

Clip FallWhistle() {
  Phase phase;
  Svf breath;
  Rng rng(101);
  constexpr double kLength = 0.75;
  return Render(kLength, [&](double t) {
    // Slide-whistle fall from about 2.2 kHz down to 650 Hz, with a little wobble.
    const double hz =
        2200.0 * std::pow(0.3, t / 0.7) * (1.0 + 0.012 * std::sin(2.0 * kPi * 7.0 * t));
    const double p = phase.Step(hz);
    const float tone = Sine(p) + 0.15f * Sine(2.0 * p);
    const float air = breath.Run(rng.Bipolar(), hz, 6.0).band * 0.5f;
    const float env = Attack(t, 0.03) * static_cast<float>(std::min(1.0, (kLength - t) / 0.2));
    return (tone + air) * env;
  });
}

Clip SoftThud() {
  Phase phase;
  Svf muffle;
  Rng rng(202);
  return Render(0.3, [&](double t) {
    const float body = Sine(phase.Step(42.0 + 85.0 * std::exp(-t / 0.03))) * Decay(t, 0.07);
    const float dust = muffle.Run(rng.Bipolar(), 350.0, 0.7).low * Decay(t, 0.025) * 1.5f;
    return (body + dust) * Attack(t, 0.002);
  });
}

Clip FallWhoosh() {
  Svf band;
  Rng rng(303);
  constexpr double kLength = 1.4;
  return Render(kLength, [&](double t) {
    // Rushing air whose colour falls with the creature.
    const double centre = 3200.0 * std::pow(0.09, t / kLength);
    const float air = band.Run(rng.Bipolar(), centre, 1.8).band;
    const float swell =
        static_cast<float>(std::min(t / 0.3, 1.0) * std::min(1.0, (kLength - t) / 0.55));
    return air * swell * swell;
  });
}

namespace {

// A spring boing: the pitch leaps up and wobbles as the spring settles.
Clip Boing(double baseHz, double wobbleHz, bool square) {
  Phase phase;
  Svf soften;
  return Render(0.32, [&](double t) {
    const double rise = 1.0 + 0.8 * (1.0 - std::exp(-t / 0.05));
    const double wobble = 1.0 + 0.1 * std::sin(2.0 * kPi * wobbleHz * t) * std::exp(-t / 0.12);
    const double hz = baseHz * rise * wobble;
    const double p = phase.Step(hz);
    float v = square ? soften.Run(Pulse(p, 0.5, hz / kRate), 1600.0, 0.9).low : Triangle(p);
    return v * Decay(t, 0.1) * Attack(t, 0.003);
  });
}

}  // namespace

Clip JumpBoing() { return Boing(190.0, 22.0, false); }
Clip JumpBoingHigh() { return Boing(240.0, 17.0, true); }

Clip Spit() {
  Rng rng(404);
  Svf lips, tongue, mouth;
  Phase voice;
  return Render(0.32, [&](double t) {
    // "p": a puff of low noise; "t": a short hiss; "oo": a rounded vowel falling in pitch.
    const float puff = lips.Run(rng.Bipolar(), 900.0, 0.7).low * Decay(t, 0.012) * 5.0f;
    const double tt = t - 0.035;
    float hiss = 0.0f, oo = 0.0f;
    const float noise = rng.Bipolar();
    if (tt > 0.0) {
      hiss = tongue.Run(noise, 4500.0, 1.2).band * Decay(tt, 0.01) * 1.2f;
      const double hz = 230.0 + 120.0 * std::exp(-tt / 0.06);
      const float buzz = Pulse(voice.Step(hz), 0.3, hz / kRate);
      oo = mouth.Run(buzz, 420.0, 3.0).band * Attack(tt, 0.01) * Decay(tt, 0.07) * 1.5f;
    }
    return puff + hiss + oo;
  });
}

Clip Gulp() {
  Phase phase;
  Svf throat;
  return Render(0.3, [&](double t) {
    // Two swallowed blobs, the second lower and softer.
    float v = 0.0f;
    auto blob = [&](double start, double fromHz, double toHz, double len, float gain) {
      const double u = t - start;
      if (u < 0.0 || u > len) return;
      const double k = u / len;
      const double hz = fromHz * std::pow(toHz / fromHz, k);
      const float env = static_cast<float>(std::sin(kPi * k));
      v += gain * env * env * Triangle(phase.Step(hz));
    };
    blob(0.0, 420.0, 150.0, 0.13, 1.0f);
    blob(0.13, 300.0, 110.0, 0.15, 0.7f);
    return throat.Run(v, 900.0, 1.0).low;
  });
}

Clip BubblePop() {
  Clip c = Silence(0.2);
  // Three bubbles, each an upward chirp that holds a moment before it dies away: full enough to
  // carry over the music without a sharper peak.
  constexpr struct {
    double at, hz;
    float gain;
  } kBubbles[] = {{0.0, 600.0, 1.0f}, {0.03, 900.0, 0.8f}, {0.06, 750.0, 0.7f}};
  for (const auto& b : kBubbles) {
    Phase phase;
    const double hz = b.hz;
    Clip bubble = Render(0.13, [&](double t) {
      const float ring = t < 0.015 ? 1.0f : Decay(t - 0.015, 0.035);
      return Sine(phase.Step(hz * std::exp(t / 0.07))) * ring * Attack(t, 0.002);
    });
    FadeEdges(bubble, 0.0, 40.0);  // the ringing tail dies out instead of stopping short
    MixAt(c, bubble, b.at, b.gain);
  }
  return c;
}

Clip ClimbScrabble() {
  Clip c = Silence(0.3);
  Rng rng(505);
  // Claw scratches at uneven spacing, close enough to run together into one scrabble.
  double at = 0.0;
  for (int i = 0; i < 7; ++i) {
    Svf band;
    const double centre = 2500.0 + 1500.0 * rng.Uniform();
    Clip scratch = Render(0.06, [&](double t) {
      return band.Run(rng.Bipolar(), centre, 1.5).band * Decay(t, 0.022) * Attack(t, 0.002);
    });
    FadeEdges(scratch, 0.0, 20.0);
    MixAt(c, scratch, at, 0.6f + 0.4f * rng.Uniform());
    at += 0.022 + 0.018 * rng.Uniform();
  }
  return c;
}

}  // namespace synth
