/*
 * Shrinks both sides by one factor, so that the longer becomes kMaxPictureSide.
 */
#include "platform/sdl/video/picture_size.h"

#include <algorithm>
#include <cmath>

PictureSize CappedPicture(int width, int height) {
  const int longest = std::max(width, height);
  if (longest <= kMaxPictureSide) return {width, height, false};
  const double f = static_cast<double>(kMaxPictureSide) / longest;
  auto side = [f](int v) {
    // For 16384 x 1, f is 0.25: the 1 rounds to 0 and is raised to 1.
    return std::clamp(static_cast<int>(std::lround(v * f)), 1, kMaxPictureSide);
  };
  return {side(width), side(height), true};
}
