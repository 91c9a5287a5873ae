// Sine and cosine of angles in degrees, in float. Whole multiples of 90 degrees give exact
// 0, 1 and -1, so upright text and the quarter turns land on whole pixels.
#pragma once

#include <cmath>

inline float DegSin(float degrees) {
  float q = degrees / 90.0f;
  if (q == std::floor(q) && std::fabs(q) < 16777216.0f) {
    static constexpr float kQuarter[4] = {0.0f, 1.0f, 0.0f, -1.0f};
    long long k = static_cast<long long>(q) % 4;
    return kQuarter[k < 0 ? k + 4 : k];
  }
  return std::sin(degrees * 0.017453292f);
}

inline float DegCos(float degrees) { return DegSin(degrees + 90.0f); }
