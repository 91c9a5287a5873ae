// The generator's own random numbers: SplitMix64 (Steele, Lea and Flood, 2014), a fixed published
// algorithm in whole-number arithmetic, so that a band and a seed give the same room with any
// compiler, standard library or target. Ranges are drawn by rejection, never by a library's
// distribution.
#pragma once

#include <cstdint>

namespace gen {

class SplitMix64 {
 public:
  explicit SplitMix64(uint64_t seed) : state_(seed) {}

  uint64_t Next() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }

  // A whole number from lo to hi, both included, every one equally likely.
  int Range(int lo, int hi) {
    if (hi <= lo) return lo;
    const uint64_t span = static_cast<uint64_t>(hi - lo) + 1;
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;  // draws at or past it are thrown away
    uint64_t r = Next();
    while (r >= limit) r = Next();
    return lo + static_cast<int>(r % span);
  }

  // True `percent` times in a hundred.
  bool Chance(int percent) { return Range(0, 99) < percent; }

 private:
  uint64_t state_;
};

}  // namespace gen
