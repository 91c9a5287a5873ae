// A window presents a frame when it shows something new: never a frame that draws what the last
// presented one drew, every third one of frames that only step their animations, and at once
// any other change.
#include <string>
#include <vector>

#include "offscreen_device.h"

namespace {

DrawCall Image(float x, int frame) {
  static int sheet = 0;  // any address: the calls are only compared
  DrawCall c{DrawCall::kImage, reinterpret_cast<PlatformImage*>(&sheet), x, 20, 0, 1, 1, frame};
  c.red = c.green = c.blue = c.alpha = 255;
  c.blend = SDL_BLENDMODE_BLEND;
  return c;
}

DrawCall Rect(float x, Uint8 alpha) {
  return DrawCall{DrawCall::kRect, nullptr, x, 0, 0, 10, 10, 0, 255, 0, 0, alpha};
}

TEST(FramePresenting, FramesDifferByStepsOnlyWhenNothingElseChanged) {
  const std::vector<DrawCall> rest = {Rect(0, 255), Image(5, 0), Image(40, 2)};
  std::vector<DrawCall> stepped = rest, moved = rest, faded = rest, more = rest, rectFrame = rest;
  stepped[2].frame = 3;
  moved[1].x = 6;
  moved[2].frame = 3;  // a step beside a move is still a change
  faded[1].alpha = 128;
  more.push_back(Image(60, 0));
  rectFrame[0].frame = 1;  // only images have frames to step
  const struct {
    const std::vector<DrawCall>& now;
    FrameChange change;
  } cases[] = {{rest, FrameChange::kNone},   {stepped, FrameChange::kSteps},
               {moved, FrameChange::kOther}, {faded, FrameChange::kOther},
               {more, FrameChange::kOther},  {rectFrame, FrameChange::kOther}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(CompareFrames(cases[i].now, rest), cases[i].change);
  }
  EXPECT_EQ(CompareFrames({}, {}), FrameChange::kNone);
}

// A small window drawn by SDL's software renderer, as a page on a CPU-only WebGL is.
class WindowFrames : public OffscreenVideo {
 protected:
  static bool OpenWindow(GraphicsDevice& device) {
    SDL_setenv("GOBBLOX_RENDERER", "software", 1);
    std::string error;
    const bool open = device.Open(false, 160, 120, error);
    unsetenv("GOBBLOX_RENDERER");
    EXPECT_TRUE(open) << error;
    return open;
  }
  // One frame: the backdrop over all of it (which the frame cache takes), a scaled and blended
  // title, a rectangle, and the creature at x in its frame.
  static void Calls(GraphicsDevice& device, float x, int frame, float titleAlpha = 0.6f) {
    PlatformImage* backdrop =
        device.LoadImage(std::string(GOBBLOX_DATA) + "/menu.png", 256, 256, 4, 1);
    PlatformImage* title =
        device.LoadImage(std::string(GOBBLOX_DATA) + "/logo.png", 256, 128, 1, 1);
    PlatformImage* creature =
        device.LoadImage(std::string(GOBBLOX_DATA) + "/gobbo.png", 48, 48, 100, 1);
    ASSERT_TRUE(backdrop != nullptr && title != nullptr && creature != nullptr);
    device.BeginFrame();
    device.SetColor(0, 0, 80);
    device.SetAlpha(1);
    device.DrawRect(-1, -1, 162, 122);
    device.SetColor(255, 255, 255);
    device.DrawImage(backdrop, 80, 60, 0, 1, 1, 0);
    device.SetAlpha(titleAlpha);
    device.DrawImage(title, 80, 40, 0, 0.55f, 0.45f, 0);
    device.SetAlpha(1);
    device.SetColor(200, 40, 40);
    device.DrawRect(100, 90, 30, 12);
    device.SetColor(255, 255, 255);
    device.DrawImage(creature, x, 70, 0, 0.8f, 0.8f, frame);
  }
  void SetUp() override { ASSERT_TRUE(OpenWindow(device_)); }
  void Calls(float x, int frame) { Calls(device_, x, frame); }
  GraphicsDevice device_;
};

TEST_F(WindowFrames, OnlyFramesThatShowSomethingNewArePresented) {
  const struct {
    float x;
    int frame;
    bool presented;
  } frames[] = {
      {40, 0, true},                                   // the first
      {40, 0, false}, {40, 0, false},                  // the same again
      {40, 1, true},  {40, 2, false}, {40, 3, false},  // steps: every third frame
      {40, 2, true},  {40, 1, false}, {40, 1, false},  // and one held back
      {40, 1, true},                                   // comes in its turn
      {40, 2, false}, {50, 2, true},  {60, 3, true},   // a move at once, a step with it too
      {60, 3, false},
  };
  for (size_t i = 0; i < std::size(frames); ++i) {
    SCOPED_TRACE(i);
    const int before = device_.Presented();
    Calls(frames[i].x, frames[i].frame);
    device_.EndFrame();
    EXPECT_EQ(device_.Presented() - before, frames[i].presented ? 1 : 0);
  }
  // Uncovered, or read by a screenshot, the same frame is drawn and presented again.
  device_.Exposed();
  int before = device_.Presented();
  Calls(60, 2);
  device_.EndFrame();
  EXPECT_EQ(device_.Presented() - before, 1) << "uncovered";
  before = device_.Presented();
  Calls(60, 2);
  const ImagePixels shot = Shot(device_);
  EXPECT_EQ(device_.Presented() - before, 1) << "read by a screenshot";
  EXPECT_EQ(shot.width, 160);
}

// A frame that changed only here and there is drawn again only around its changes, over the
// picture the window kept: every picture is still the one its calls draw from nothing.
TEST_F(WindowFrames, AFrameDrawnOnlyWhereItChangedIsTheWholePicture) {
  const struct {
    float x;
    int frame;
    float titleAlpha;
  } frames[] = {{40, 0, 0.6f}, {40, 1, 0.6f}, {40, 2, 0.6f}, {44.5f, 2, 0.6f}, {90, 3, 0.6f},
                {90, 3, 0.3f}, {20, 1, 0.3f}, {20, 2, 0.3f}, {20, 1, 0.3f},    {100, 0, 0.3f}};
  int presented = 0;
  for (size_t i = 0; i < std::size(frames); ++i) {
    SCOPED_TRACE(i);
    const int before = device_.Presented();
    Calls(device_, frames[i].x, frames[i].frame, frames[i].titleAlpha);
    device_.EndFrame();
    if (device_.Presented() == before) continue;  // the last picture stays
    ++presented;
    const ImagePixels shown = Picture(device_);
    GraphicsDevice fresh;
    ASSERT_TRUE(OpenWindow(fresh));
    Calls(fresh, frames[i].x, frames[i].frame, frames[i].titleAlpha);
    const ImagePixels want = Shot(fresh);
    ASSERT_EQ(shown.width, want.width);
    EXPECT_TRUE(shown.rgba == want.rgba);
  }
  EXPECT_GE(presented, 5);  // most of them, each drawn over the last
}

}  // namespace
