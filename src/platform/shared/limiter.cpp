#include "platform/shared/limiter.h"

#include <algorithm>
#include <cmath>

#include "platform/shared/mixer.h"

namespace {

// Per frame, the part of the gain reduction that remains while the gain recovers after a peak.
const float kReleaseKeep = std::exp(-1.0f / (Limiter::kReleaseSeconds * Mixer::kRate));

// Ring positions: the look-ahead is a power of two, so a mask is the modulo, without a division.
static_assert((Limiter::kLookahead & (Limiter::kLookahead - 1)) == 0);
constexpr int Ring(long long i) { return static_cast<int>(i & (Limiter::kLookahead - 1)); }

}  // namespace

float Limiter::Curve(float peak) {
  if (peak <= kKnee) return peak;
  // A tanh shoulder: slope 1 at the knee, levelling off toward the ceiling.
  const float room = kCeiling - kKnee;
  return kKnee + room * std::tanh((peak - kKnee) / room);
}

// The frames are written through the references left and right, which clang-tidy 14 misses.
void Limiter::Process(float* stereo, int frames) {  // NOLINT(readability-non-const-parameter)
  for (int i = 0; i < frames; ++i, ++frame_) {
    float& left = stereo[2 * i];
    float& right = stereo[2 * i + 1];
    const float peak = std::max(std::fabs(left), std::fabs(right));
    const float wanted = peak > kKnee ? Curve(peak) / peak : 1.0f;

    // Sliding minimum of the wanted gains over the look-ahead: a frame's own wish lasts until
    // the frame leaves the delay line, so its gain is in place by the time it is played.
    while (minCount_ > 0 && minValue_[Ring(minHead_ + minCount_ - 1)] >= wanted) --minCount_;
    if (minCount_ > 0 && minFrame_[minHead_] <= frame_ - kLookahead) {
      minHead_ = Ring(minHead_ + 1);
      --minCount_;
    }
    const int tail = Ring(minHead_ + minCount_);
    minValue_[tail] = wanted;
    minFrame_[tail] = frame_;
    ++minCount_;
    const float lowest = minValue_[minHead_];

    // Slow recovery, then a moving average over the look-ahead: the gain ramps down smoothly
    // ahead of a peak instead of stepping, and never exceeds what any frame in reach asked for.
    // (Kept as the reduction, which shrinks toward 0, so that the gain comes back to exactly 1.)
    reduction_ = std::max(1.0f - lowest, reduction_ * kReleaseKeep);
    const float release = 1.0f - reduction_;
    const int slot = Ring(frame_);
    releasedSum_ += release - released_[slot];
    released_[slot] = release;
    if (slot == kLookahead - 1) {  // resum now and then so rounding never drifts
      releasedSum_ = 0;
      for (float g : released_) releasedSum_ += g;
    }
    const float gain = static_cast<float>(releasedSum_ / kLookahead);

    // The frame that entered kDelay frames ago leaves now, scaled.
    const int out = Ring(frame_ + 1);
    const float inLeft = left, inRight = right;
    left = delayed_[2 * out] * gain;
    right = delayed_[2 * out + 1] * gain;
    delayed_[2 * slot] = inLeft;
    delayed_[2 * slot + 1] = inRight;
  }
}
