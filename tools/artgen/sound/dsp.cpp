/*
 * Computes waveforms, envelopes and filters sample by sample. Oscillators and envelopes depend
 * only on their arguments, while Svf and OnePole carry state between calls, so each voice needs
 * its own filter, fed in time order.
 */
#include "sound/dsp.h"

#include <algorithm>

namespace synth {

double NoteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

float Sine(double phase) { return static_cast<float>(std::sin(2.0 * kPi * phase)); }

float Triangle(double phase) {
  // Rises from -1 at phase 0 through 0 at 0.25 to 1 at 0.5, then falls back; phase must lie within
  // one cycle.
  const double x = phase < 0.5 ? phase * 4.0 - 1.0 : 3.0 - phase * 4.0;
  return static_cast<float>(x);
}

// Smooths the step of a naive waveform around a discontinuity at phase 0.
static double PolyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

float Saw(double phase, double dt) {
  return static_cast<float>(2.0 * phase - 1.0 - PolyBlep(phase, dt));
}

float Pulse(double phase, double duty, double dt) {
  double v = phase < duty ? 1.0 : -1.0;
  v += PolyBlep(phase, dt);
  // The falling edge sits at phase duty, so the phase is shifted to bring that edge to 0, and its
  // correction is subtracted because the step goes down.
  double shifted = phase - duty;
  if (shifted < 0.0) shifted += 1.0;
  v -= PolyBlep(shifted, dt);
  // Centre the wave so narrow pulses carry no offset.
  return static_cast<float>(v - (2.0 * duty - 1.0));
}

float Attack(double t, double a) {
  if (t < 0.0) return 0.0f;
  return a > 0.0 && t < a ? static_cast<float>(t / a) : 1.0f;
}

float Adsr(double t, double len, double a, double d, float s, double r) {
  if (t < 0.0) return 0.0f;
  auto held = [&](double u) -> float {
    if (u < a) return static_cast<float>(u / a);
    u -= a;
    return s + (1.0f - s) * Decay(u, d);
  };
  if (t < len) return held(t);
  const double after = t - len;
  if (after >= r) return 0.0f;
  // The release starts from the level reached at len, so a note cut off halfway through its attack
  // fades from 0.5 without a jump.
  return held(len) * static_cast<float>(1.0 - after / r);
}

Svf::Out Svf::Run(float x, double hz, double q) {
  if (hz != hz_ || q != q_) {
    hz_ = hz;
    q_ = q;
    // The tangent runs off to infinity at half the sample rate, so the cutoff is capped just below
    // it, at 21609 Hz.
    const double g = std::tan(kPi * std::min(hz, kRate * 0.49) / kRate);
    k_ = 1.0 / q;
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
  }
  const double v3 = x - ic2_;
  const double v1 = a1_ * ic1_ + a2_ * v3;
  const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = static_cast<float>(2.0 * v1 - ic1_);
  ic2_ = static_cast<float>(2.0 * v2 - ic2_);
  return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(x - k_ * v1 - v2)};
}

float OnePole::Low(float x, double hz) {
  const float a = static_cast<float>(1.0 - std::exp(-2.0 * kPi * hz / kRate));
  z_ += a * (x - z_);
  return z_;
}

}  // namespace synth
