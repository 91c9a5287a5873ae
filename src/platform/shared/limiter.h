// The mixer's output stage: a look-ahead peak limiter on the summed stereo mix, so that effects
// landing on the music together never reach full scale. Quiet sound passes unchanged; louder
// peaks bend smoothly under a ceiling below full scale. No SDL, no allocation, deterministic.
#pragma once

#include <array>

class Limiter {
 public:
  static constexpr int kLookahead = 64;          // frames (1.5 ms at 44100 Hz)
  static constexpr int kDelay = kLookahead - 1;  // the output lags the input by this many frames
  static constexpr float kFullScale = 32768.0f;
  static constexpr float kKnee = 0.7079f * kFullScale;     // -3 dBFS: below it nothing changes
  static constexpr float kCeiling = 0.8913f * kFullScale;  // -1 dBFS: the most it ever lets out
  static constexpr float kReleaseSeconds = 0.1f;

  Limiter() { released_.fill(1.0f); }

  // Peak level after limiting, for a steady peak of this level (the static curve).
  static float Curve(float peak);

  // Limits interleaved stereo frames in place, delaying them by kDelay frames.
  void Process(float* stereo, int frames);

 private:
  // Input frames waiting for their gain, and the gains of the last kLookahead frames (after the
  // release) that the moving average runs over.
  std::array<float, 2 * kLookahead> delayed_{};
  std::array<float, kLookahead> released_{};
  // The minimum of the last kLookahead wanted gains, as a queue of increasing values.
  std::array<float, kLookahead> minValue_{};
  std::array<long long, kLookahead> minFrame_{};
  int minHead_ = 0, minCount_ = 0;
  long long frame_ = 0;
  float reduction_ = 0.0f;
  double releasedSum_ = kLookahead;
};
