#pragma once
// Building blocks of the synthesiser: oscillators, envelopes and filters, one sample at a time.
#include <cmath>

namespace synth {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteHz(double midi);

// Running phase in [0, 1); Step returns the phase before advancing by hz.
struct Phase {
  double value = 0.0;
  double Step(double hz) {
    const double v = value;
    value += hz / kRate;
    value -= std::floor(value);
    return v;
  }
};

float Sine(double phase);
float Triangle(double phase);
// Band-limited (polyBLEP) pulse and saw; dt is the phase step per sample (hz / rate).
float Pulse(double phase, double duty, double dt);
float Saw(double phase, double dt);

// Exponential decay with time constant tau seconds.
inline float Decay(double t, double tau) { return static_cast<float>(std::exp(-t / tau)); }
// Linear attack over a seconds, then hold at 1; zero before 0.
float Attack(double t, double a);
// Attack, decay to sustain level, held until len, then a linear release of r seconds.
float Adsr(double t, double len, double a, double d, float s, double r);

// Zero-delay-feedback state-variable filter (stable at every cutoff below Nyquist).
class Svf {
 public:
  struct Out {
    float low, band, high;
  };
  Out Run(float x, double hz, double q);

 private:
  float ic1_ = 0.0f, ic2_ = 0.0f;
  double hz_ = -1.0, q_ = -1.0;  // coefficients below are for this cutoff and resonance
  double a1_ = 0.0, a2_ = 0.0, a3_ = 0.0, k_ = 0.0;
};

// One-pole low-pass, for gentle smoothing.
class OnePole {
 public:
  float Low(float x, double hz);
  float High(float x, double hz) { return x - Low(x, hz); }

 private:
  float z_ = 0.0f;
};

}  // namespace synth
