#pragma once
// A small seeded generator for scattered details (stars, static), so every run draws the same.
class FixedRandom {
 public:
  explicit FixedRandom(unsigned seed) : state_(seed) {}
  double Next() {  // uniform in [0, 1)
    state_ = state_ * 1103515245u + 12345u;
    return ((state_ >> 8) & 0xffff) / 65536.0;
  }

 private:
  unsigned state_;
};
