/*
 * Checks both halves of drawing: Rect, Oval and DrawImg append fixed-size records of floats to
 * drawList, and OnRender replays them as platform calls scaled to the device. Colour, alpha,
 * scale, rotation and blend are copied into a record as it is added, so a later setter leaves it
 * alone, while CLS2D empties the list and resets that state. The tests set state, draw, render
 * through the fixture and read the fake's call log, where the clearing comes before the list.
 */
#include <cmath>

#include "app_on_fake.h"

namespace {

class DrawListTest : public AppOnFake {
 protected:
  // Clearing the log after the resize leaves only what this OnRender sends.
  void Render(int w, int h) {
    Resize(w, h);
    fake.ClearCalls();
    app->OnRender();
  }
  std::vector<FakePlatform::Call> Draws(const char* name) { return fake.CallsNamed(name); }
};

// A record takes 15 floats, so a full list has drawCount 2499 * 15 = 37485. Each rectangle's x is
// its own index and 640x480 gives scale 1, so a last x of 2498 shows that the 101 surplus calls
// were dropped, not written over the last record.
TEST_F(DrawListTest, HoldsAtMost2499RecordsPerPicture) {
  app->CLS2D(0, 0, 0, 1);
  for (int i = 0; i < 2600; ++i) app->Rect(float(i), 0, 1, 1);
  EXPECT_EQ(app->drawCount, 37485);
  Render(640, 480);
  auto rects = Draws("DrawRect");
  ASSERT_EQ(rects.size(), 1u + 2499u);  // the clearing rectangle, then the list
  EXPECT_FLOAT_EQ(rects.back().args[0], 2498.0f);
  app->CLS2D();
  EXPECT_EQ(app->drawCount, 0);
}

// kNoValue acts differently in each call: SetCol keeps the alpha already set, SetSize copies the x
// scale to y, and CLS2D leaves the clear colour and its alpha as they were.
TEST_F(DrawListTest, SettersAndNoValue) {
  app->SetCol(1, 2, 3, 0.5f);
  app->SetCol(10, 20, 30, MyApp::kNoValue);
  EXPECT_EQ(app->drawRed, 10);
  EXPECT_EQ(app->drawBlue, 30);
  EXPECT_EQ(app->drawAlpha, 0.5f);
  app->SetSize(2, MyApp::kNoValue);
  EXPECT_EQ(app->drawScaleX, 2);
  EXPECT_EQ(app->drawScaleY, 2);
  app->SetSize(2, 3);
  EXPECT_EQ(app->drawScaleY, 3);
  app->SetRot(90);
  // The angle is stored negated, and goes into the records that way.
  EXPECT_EQ(app->drawRot, -90);

  app->CLS2D(40, 50, 60, 0.25f);
  app->Rect(0, 0, 1, 1);
  app->SetCol(1, 1, 1, 0.1f);
  app->CLS2D(MyApp::kNoValue, 0, 0, 0);  // keeps the clear colour, still resets and empties
  EXPECT_EQ(app->clsRed, 40);
  EXPECT_EQ(app->clsAlpha, 0.25f);
  EXPECT_EQ(app->drawCount, 0);
  EXPECT_EQ(app->drawAlpha, 1.0f);
  EXPECT_EQ(app->drawRed, 255);
  EXPECT_EQ(app->drawScaleX, 1);
  EXPECT_EQ(app->drawRot, 0);
  EXPECT_EQ(app->drawBlend, 1);
}

// Field 0 is the image slot or a negative shape code, 1 and 2 the position, 3 the rotation, 7 the
// alpha, 10 to 12 the colour and 13 the blend. Fields 4 and 5 hold the scale for an image but the
// radii for an oval, so SetSize leaves no trace in the oval's record.
TEST_F(DrawListTest, RecordLayout) {
  app->SetRot(30);
  app->SetSize(2, 3);
  app->SetCol(10, 20, 30, 0.5f);
  app->drawBlend = 3;
  app->DrawImg(7, 11, 12, 4.5f);
  app->Oval(5, 6, 7, 8);
  const float* r = app->drawList;
  const float image[] = {7, 11, 12, -30, 2, 3, 4.5f, 0.5f};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(r[i], image[i]) << i;
  EXPECT_EQ(r[10], 10);
  EXPECT_EQ(r[12], 30);
  EXPECT_EQ(r[13], 3);
  const float oval[] = {-3716, 5, 6, -30, 7, 8, 0, 0.5f};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(r[15 + i], oval[i]) << i;
}

// Device size, overscan -> scale, virtual size, landscape, picture origin.
struct ScreenCase {
  int w, h;
  float o;
  float scale, jw, jh;
  int landscape;
  float ox, oy;
};

// Overscan comes off both sides before scaling: 1280 wide with 32 gives (1280 - 64) / 640 = 1.9,
// and the picture starts at 32, 18, the margin keeping the screen's shape.
TEST_F(DrawListTest, VirtualScreenFollowsTheDevice) {
  const ScreenCase cases[] = {
      {640, 480, 0, 1, 640, 480, 1, 0, 0},         {800, 600, 0, 1.25f, 640, 480, 1, 0, 0},
      {1280, 720, 0, 2, 640, 360, 1, 0, 0},        {1920, 1080, 0, 3, 640, 360, 1, 0, 0},
      {480, 640, 0, 4.0f / 3, 360, 480, 0, 0, 0},  {1280, 720, 32, 1.9f, 640, 360, 1, 32, 18},
      {1024, 768, 16, 1.55f, 640, 480, 1, 16, 12},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " o=" << c.o);
    app->overscan = c.o;
    app->CLS2D(0, 0, 0, 1);
    app->Rect(10, 20, 30, 40);
    Render(c.w, c.h);
    EXPECT_FLOAT_EQ(app->scaleX, c.scale);
    EXPECT_FLOAT_EQ(app->scaleY, c.scale);
    EXPECT_FLOAT_EQ(app->jscrw, c.jw);
    EXPECT_FLOAT_EQ(app->jscrh, c.jh);
    EXPECT_EQ(app->landscape, c.landscape);
    auto rects = Draws("DrawRect");
    ASSERT_EQ(rects.size(), 2u);
    // The clearing ignores scale and overscan and reaches one pixel past each edge of the device.
    EXPECT_EQ(rects[0].args, (std::vector<float>{-1, -1, float(c.w + 2), float(c.h + 2)}));
    EXPECT_NEAR(rects[1].args[0], c.ox + 10 * c.scale, 1e-3);
    EXPECT_NEAR(rects[1].args[1], c.oy + 20 * c.scale, 1e-3);
    EXPECT_NEAR(rects[1].args[2], 30 * c.scale, 1e-3);
    EXPECT_NEAR(rects[1].args[3], 40 * c.scale, 1e-3);
  }
}

// Oval takes a centre and radii. At scale 2 the centre is 200, 200 and the radii 20 and 10, so the
// box starts at 180, 190 and measures 40 by 20.
TEST_F(DrawListTest, OvalIsReplayedAsItsBoundingBox) {
  app->Oval(100, 100, 10, 5);
  Render(1280, 720);
  auto ovals = Draws("DrawOval");
  ASSERT_EQ(ovals.size(), 1u);
  EXPECT_EQ(ovals[0].args, (std::vector<float>{180, 190, 40, 20}));
}

TEST_F(DrawListTest, ClearsThenReplaysEachRecordsColourAndBlend) {
  app->CLS2D(1, 2, 3, 0.5f);
  app->SetCol(10, 20, 30, 0.25f);
  app->Rect(0, 0, 1, 1);
  app->drawBlend = 3;
  app->Rect(0, 0, 1, 1);
  Render(640, 480);
  std::vector<std::string> names;
  for (const auto& c : fake.calls) names.push_back(c.name);
  const std::vector<std::string> expected = {
      "SetColor", "SetAlpha", "DrawRect", "SetColor", "SetAlpha",   // clearing
      "SetAlpha", "SetColor", "SetBlend", "DrawRect",               // alpha blended
      "SetAlpha", "SetColor", "SetBlend", "SetBlend", "DrawRect"};  // additive
  EXPECT_EQ(names, expected);
  EXPECT_EQ(fake.calls[0].args, (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(fake.calls[1].args[0], 0.5f);
  EXPECT_EQ(fake.calls[3].args, (std::vector<float>{255, 255, 255}));
  EXPECT_EQ(fake.calls[5].args[0], 0.25f);
  EXPECT_EQ(fake.calls[6].args, (std::vector<float>{10, 20, 30}));
  // A drawBlend of 1 sends one SetBlend; 3 sends two, and the second, at index 12, is the one in
  // force for the draw.
  EXPECT_EQ(fake.calls[7].args[0], 0);
  EXPECT_EQ(fake.calls[12].args[0], 1);
}

// The image's scale is its own times the screen's times artScale: 2 * 2 * 0.5 = 2 across and 3 * 2
// * 0.5 = 3 down. Frame 2.9 is cut to 2.
TEST_F(DrawListTest, ImagesCarryRotationArtScaleAndWholeFrames) {
  PlatformImage sheet{"x.png", 64, 64, 16, 1};
  app->images[5] = &sheet;
  app->artScale = 0.5f;
  app->SetRot(90);
  app->SetSize(2, 3);
  app->DrawImg(5, 100, 50, 2.9f);
  app->DrawImg(6, 0, 0, 0);  // empty slot: skipped
  app->ResetDraw();
  app->drawList[app->drawCount] = -100;  // neither a shape nor a slot: skipped
  app->drawCount += MyApp::kDrawRecord;
  app->Rect(0, 0, 1, 1);  // rectangles are never rotated
  Render(1280, 720);
  auto images = Draws("DrawImage");
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].handle, &sheet);
  EXPECT_EQ(images[0].args, (std::vector<float>{200, 100, -90, 2, 3, 2}));
  // The clearing and the last Rect: a skipped record doesn't end the replay.
  EXPECT_EQ(Draws("DrawRect").size(), 2u);
  // The sheet is local to this test, so its slot is emptied before it goes.
  app->images[5] = nullptr;
}

// Fourteen floats are one short of a record, so nothing is replayed, just as with an empty list.
TEST_F(DrawListTest, ShortListDrawsOnlyTheClearing) {
  for (int count : {0, 14}) {
    app->CLS2D();
    app->Rect(1, 1, 1, 1);
    app->drawCount = count;
    Render(640, 480);
    EXPECT_EQ(Draws("DrawRect").size(), 1u) << count;
    EXPECT_EQ(Draws("SetBlend").size(), 0u) << count;
  }
}

// loadStep is zeroed after the first render, so it shows whether a later one restarted the loader:
// the same size leaves it at 0, a new one sets it to 1.
TEST_F(DrawListTest, NewDeviceSizeRestartsTheLoader) {
  Render(640, 480);
  app->loadStep = 0;
  Render(640, 480);
  EXPECT_EQ(app->loadStep, 0);
  Render(1280, 720);
  EXPECT_EQ(app->loadStep, 1);
  EXPECT_EQ(app->lastDevWidth, 1280);
  EXPECT_EQ(app->lastDevHeight, 720);
  EXPECT_FLOAT_EQ(app->jscrh, 360);
  EXPECT_EQ(app->landscape, 1);
}

TEST_F(DrawListTest, ZeroSizedDeviceKeepsTheLastScreen) {
  Render(1280, 720);
  app->loadStep = 0;
  Render(0, 0);
  EXPECT_EQ(app->loadStep, 0);
  EXPECT_FLOAT_EQ(app->jscrw, 640);
  EXPECT_FLOAT_EQ(app->jscrh, 360);
  EXPECT_FLOAT_EQ(app->scaleX, 2);
}

TEST_F(DrawListTest, RenderRateMeter) {
  // clock at the frame, then previous rate, smoothed rate -> new rate and smoothed rate
  struct Case {
    int clock, now, avg;
  };
  // The rate is 1000 / elapsed ms, and the smoothed one (9 * old + rate) / 10, cut to a whole
  // number: (9 * 5 + 50) / 10 gives 9. The repeated clock of 40 has no elapsed time to divide by,
  // so the rate stays 50 while the smoothing moves on to 13.
  const Case frames[] = {{20, 50, 5}, {40, 50, 9}, {40, 50, 13}, {140, 10, 12}};
  for (const auto& f : frames) {
    fake.clock = f.clock;
    app->OnRender();
    EXPECT_EQ(app->renderFpsNow, f.now) << f.clock;
    EXPECT_EQ(app->renderFps, f.avg) << f.clock;
    EXPECT_EQ(app->renderLastMs, f.clock);
  }
}

}  // namespace
