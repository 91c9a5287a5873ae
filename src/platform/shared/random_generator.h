// The generator behind Rnd: a 32-bit linear congruential generator whose whole state is the seed.
#pragma once

#include <cstdint>

class RandomGenerator {
 public:
  void SetSeed(int seed) { state_ = static_cast<uint32_t>(seed); }
  int Seed() const { return static_cast<int>(state_); }

  // Uniform in [0, 1): the top 24 bits of the state over 2^24, exact in a float, so never 1.
  float Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / 16777216.0f;
  }

 private:
  uint32_t state_ = 1234;
};
