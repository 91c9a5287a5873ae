// Pictures that the fixed screen layout needs to stay clear of something: the title must leave
// the pack row free on a wide screen, and the studio emblem must leave the loading screen's disc
// and ring of dots in view. Checked on every density the build writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "densities.h"
#include "platform/sdl/video/image_file.h"

namespace {

bool Visible(const ImagePixels& image, int x, int y) { return (image.At(x, y) & 0xFF) != 0; }

struct Extent {
  int top = -1, bottom = -1, left = -1, right = -1;  // rows and columns holding visible pixels
  double farthest = 0;                               // from the picture's centre, in its pixels
};

Extent Measure(const ImagePixels& image) {
  Extent e;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      if (!Visible(image, x, y)) continue;
      if (e.top < 0) e.top = y;
      e.bottom = y;
      e.left = e.left < 0 ? x : std::min(e.left, x);
      e.right = std::max(e.right, x);
      e.farthest = std::max(e.farthest,
                            std::hypot(x + 0.5 - image.width / 2.0, y + 0.5 - image.height / 2.0));
    }
  return e;
}

// The generated sheet at one density (256 pixels wide at density 1), measured.
template <typename Density>
Extent MeasureSheet(const std::string& name, const Density& d) {
  ImagePixels image;
  EXPECT_TRUE(ReadImageFile(std::string(GOBBLOX_DATA) + "/" + name + d.suffix + ".png", image));
  EXPECT_EQ(image.width, 256 * d.factor);
  return Measure(image);
}

TEST(ArtBounds, TheTitleKeepsToTheTopOfItsFrameAndStillFillsIt) {
  // Drawn at twice its size about screen row 128, the title's row 100 lands on screen row 200:
  // above the pack row of a 16:9 screen, which starts near row 205.
  for (const auto& d : kDensities) {
    SCOPED_TRACE(d.suffix);
    const Extent e = MeasureSheet("logo", d);
    EXPECT_LT(e.bottom, 100 * d.factor);
    // Still the whole width of the frame and the creature's head well above the letters.
    EXPECT_LT(e.top, 20 * d.factor);
    EXPECT_LT(e.left, 8 * d.factor);
    EXPECT_GT(e.right, 248 * d.factor);
  }
}

TEST(ArtBounds, TheStudioEmblemLeavesTheLoadingRingInView) {
  // The loading screen's ring of dots, 8 pixels thick, turns a quarter of the screen's short
  // side from its middle: 90 pixels on a 16:9 screen (120 at 4:3), centred 7 below the emblem.
  for (const auto& d : kDensities) {
    SCOPED_TRACE(d.suffix);
    const Extent e = MeasureSheet("common/ZentLogo", d);
    EXPECT_LE(e.farthest, 76.0 * d.factor);
    EXPECT_GE(e.farthest, 66.0 * d.factor) << "the emblem shrank more than it needs to";
  }
}

}  // namespace
