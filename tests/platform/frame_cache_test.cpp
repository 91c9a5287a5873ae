// Frames that open with the calls of the frame before are copied from the frame cache: every
// picture must be the one the calls draw on a device that has never seen them.
#include <string>
#include <vector>

#include "offscreen_device.h"

namespace {

// One frame's calls: a clear colour, the backdrop's place and alpha, and a small flicker frame.
struct Frame {
  float clear[3];
  float backdropY, backdropAlpha;
  int flicker;
  bool rect = false;  // a rectangle between the backdrop and the rest
  int width = 320, height = 240;
};

class FrameCache : public OffscreenVideo {
 protected:
  static ImagePixels Draw(GraphicsDevice& device, const Frame& f) {
    device.SetWindowMode(f.width, f.height, false);
    PlatformImage* sheet =
        device.LoadImage(std::string(GOBBLOX_DATA) + "/menu.png", 256, 256, 4, 1);
    PlatformImage* logo = device.LoadImage(std::string(GOBBLOX_DATA) + "/logo.png", 256, 128, 1, 1);
    PlatformImage* gobbo =
        device.LoadImage(std::string(GOBBLOX_DATA) + "/gobbo.png", 48, 48, 100, 1);
    EXPECT_TRUE(sheet != nullptr && logo != nullptr && gobbo != nullptr);
    device.BeginFrame();
    const float w = static_cast<float>(f.width), h = static_cast<float>(f.height);
    device.SetColor(f.clear[0], f.clear[1], f.clear[2]);
    device.SetAlpha(1);
    device.SetBlend(0);
    device.DrawRect(-1, -1, w + 2, h + 2);
    device.SetColor(255, 255, 255);
    device.SetAlpha(f.backdropAlpha);
    device.DrawImage(sheet, w / 2, h / 2 + f.backdropY, 0, 2, 2, 0);
    device.SetAlpha(0.6f);
    device.DrawImage(logo, w / 2, 60, 0.5f, 0.9f, 0.8f, 0);  // the title, turned and blended
    if (f.rect) {
      device.SetColor(200, 40, 40);
      device.DrawRect(10, 10, 50, 30);
      device.SetColor(255, 255, 255);
    }
    device.SetAlpha(1);
    device.SetBlend(1);
    device.DrawImage(gobbo, 80, 180, 0, 1.5f, 1.5f, f.flicker);
    device.SetBlend(0);
    return Shot(device);
  }
};

}  // namespace

TEST_F(FrameCache, EveryFrameIsThePictureItsCallsDraw) {
  const Frame rest{{0, 0, 80}, 0, 1, 2};
  Frame flicker = rest, moved = rest, faded = rest, withRect = rest, wide = rest;
  flicker.flicker = 3;
  moved.backdropY = 7.5f;
  faded.backdropAlpha = 0.5f;  // the backdrop blends: no cache
  withRect.rect = true;
  wide.width = 400;
  const std::vector<Frame> frames = {rest,  rest, rest,     flicker,  rest,     moved, moved,
                                     moved, rest, withRect, withRect, withRect, faded, faded,
                                     faded, wide, wide,     wide,     rest,     rest};
  GraphicsDevice device;
  std::string error;
  ASSERT_TRUE(device.Open(true, 320, 240, error)) << error;
  int fromCache = 0;
  for (size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE(i);
    const ImagePixels shot = Draw(device, frames[i]);
    fromCache += device.FrameFromCache() ? 1 : 0;
    GraphicsDevice fresh;
    ASSERT_TRUE(fresh.Open(true, 320, 240, error)) << error;
    const ImagePixels want = Draw(fresh, frames[i]);
    EXPECT_FALSE(fresh.FrameFromCache());
    ASSERT_EQ(shot.width, want.width);
    ASSERT_EQ(shot.height, want.height);
    EXPECT_TRUE(shot.rgba == want.rgba);
  }
  EXPECT_GE(fromCache, 5);
}

TEST_F(FrameCache, AnOpaqueLayerOverTheWholeOutputLeavesNoTraceOfTheClear) {
  GraphicsDevice red, blue;
  std::string error;
  ASSERT_TRUE(red.Open(true, 320, 240, error)) << error;
  ASSERT_TRUE(blue.Open(true, 320, 240, error)) << error;
  const ImagePixels a = Draw(red, Frame{{255, 0, 0}, 0, 1, 2});
  const ImagePixels b = Draw(blue, Frame{{0, 0, 255}, 0, 1, 2});
  EXPECT_TRUE(a.rgba == b.rgba);
  // Moved far enough that an edge shows, the clear's colour is seen there.
  const ImagePixels c = Draw(red, Frame{{255, 0, 0}, 200, 1, 2});
  const ImagePixels d = Draw(blue, Frame{{0, 0, 255}, 200, 1, 2});
  EXPECT_FALSE(c.rgba == d.rgba);
}
