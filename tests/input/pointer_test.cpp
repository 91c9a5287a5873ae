#include <limits>

#include "app_on_fake.h"

namespace {

class PointerTest : public AppOnFake {
 protected:
  // The virtual screen of a device, as the first frame leaves it.
  void Device(int w, int h) {
    Resize(w, h);
    app->OnRender();
  }
  void TouchAt(int i, float x, float y) {
    fake.keysDown.insert(Key::Touch0 + i);
    fake.touchX[i] = x;
    fake.touchY[i] = y;
    if (i == 0) {
      fake.keysDown.insert(Key::Mouse);
      fake.mouseX = x;
      fake.mouseY = y;
    }
  }
  void AllUp() { fake.keysDown.clear(); }
  // A 32 x 32 virtual frame in slot 97 at art factor 2.
  void IconSheet() {
    app->artScale = 0.5f;
    app->imageDims[291] = 64;
    app->imageDims[292] = 64;
  }
};

TEST_F(PointerTest, CaptureInVirtualPixels) {
  app->overscan = 32;
  Device(1280, 720);  // scale 1.9, border 32 across and 18 down
  fake.mouseX = 32 + 1.9f * 100.5f;
  fake.mouseY = 18 + 1.9f * 50.5f;
  app->CapturePointer();
  EXPECT_EQ(app->mouseX, 100);
  EXPECT_EQ(app->mouseY, 50);
  EXPECT_EQ(app->pointerDown, 0);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(app->touchDown[i], 0);
    EXPECT_EQ(app->touchX[i], -3717);
    EXPECT_EQ(app->touchY[i], -3717);
  }
  TouchAt(3, 32 + 19, 18 + 38);
  app->CapturePointer();
  EXPECT_EQ(app->touchDown[3], 1);
  EXPECT_EQ(app->touchX[3], 10);
  EXPECT_EQ(app->touchY[3], 20);
  EXPECT_EQ(app->pointerDown, 1);
}

TEST_F(PointerTest, MouseHistoryAndPointerLatch) {
  Device(640, 480);
  fake.mouseX = 10;
  app->CapturePointer();
  fake.mouseX = 30;
  app->CapturePointer();
  EXPECT_EQ(app->prevMouseX, 10);  // moving with the button up shows the movement
  app->pointerLatch = 2;
  TouchAt(0, 50, 5);
  fake.keyHits[Key::Mouse] = 1;
  app->CapturePointer();
  EXPECT_EQ(app->prevMouseX, 50);  // the first update of a press shows none
  EXPECT_EQ(app->mouseHit, 1);
  EXPECT_EQ(app->mouseWasDown, 1);
  EXPECT_EQ(app->pointerLatch, 2);
  fake.mouseX = 70;
  app->CapturePointer();
  EXPECT_EQ(app->prevMouseX, 50);
  EXPECT_EQ(app->mouseX, 70);
  AllUp();
  app->CapturePointer();
  EXPECT_EQ(app->pointerLatch, 0);
  EXPECT_EQ(app->mouseWasDown, 0);
}

TEST_F(PointerTest, CaptureBeforeTheFirstFrameStaysDefined) {
  TouchAt(0, 0, 100);
  app->CapturePointer();  // scale still 0: 0/0 and 100/0
  EXPECT_EQ(app->touchX[0], 0);
  EXPECT_EQ(app->touchY[0], 1000000);
}

// Touch and tablet input come as any float: far positions are held where two of them still
// subtract without overflow, as the drags do.
TEST_F(PointerTest, FarPositionsAreHeldWithinReach) {
  Device(640, 480);
  const float big = std::numeric_limits<float>::max();
  const struct {
    float device;
    int seen;
  } cases[] = {{1e30f, 1000000}, {-1e30f, -1000000},  {big, 1000000},
               {-big, -1000000}, {999999.5f, 999999}, {-3e9f, -1000000}};
  for (const auto& c : cases) {
    TouchAt(0, c.device, -c.device);
    app->CapturePointer();
    EXPECT_EQ(app->mouseX, c.seen) << c.device;
    EXPECT_EQ(app->touchY[0], -c.seen) << c.device;
    EXPECT_EQ(app->mouseX - app->mouseY, 2 * c.seen) << c.device;
  }
}

TEST_F(PointerTest, ButtonHitBoxHasStrictEdges) {
  Device(640, 480);
  IconSheet();
  // pointer x at scale 1 and at scale 2 -> hit (button at 100, 100: half width 16 or 32)
  struct Case {
    float scale;
    float x;
    int hit;
  };
  const Case cases[] = {{1, 84, 0}, {1, 85, 1}, {1, 115, 1}, {1, 116, 0},
                        {2, 68, 0}, {2, 69, 1}, {2, 131, 1}, {2, 132, 0}};
  for (const auto& c : cases) {
    app->SetSize(c.scale, c.scale);
    TouchAt(0, c.x, 100);
    app->CapturePointer();
    EXPECT_EQ(app->Button(97, 100, 100, 3), c.hit) << c.scale << " " << c.x;
    EXPECT_EQ(app->buttonHit, c.hit);
    TouchAt(0, 100, 100 + (c.x - 100));  // the same distance down
    app->CapturePointer();
    EXPECT_EQ(app->Button(100, 100, 3), c.hit) << "vertical " << c.x;
    AllUp();
  }
  // Hovering never hits: a pointer that is up sits far away.
  fake.mouseX = fake.mouseY = 100;
  app->CapturePointer();
  EXPECT_EQ(app->Button(97, 100, 100, 0), 0);
  auto images = ImagesOf(97);
  ASSERT_FALSE(images.empty());
  EXPECT_EQ(images.back().frame, 0);
}

TEST_F(PointerTest, Button0AnswersForTheFirstPointerOnly) {
  Device(640, 480);
  IconSheet();
  TouchAt(0, 300, 300);
  TouchAt(1, 100, 100);
  app->CapturePointer();
  app->buttonHit = 7;
  EXPECT_FALSE(app->Button0(97, 100, 100, 0));
  EXPECT_EQ(app->buttonHit, 7);
  EXPECT_TRUE(app->Button0(97, 300, 300, 0));
  EXPECT_EQ(app->Button(97, 100, 100, 0), 1);
  EXPECT_EQ(app->drawCount, 3 * MyApp::kDrawRecord);
}

TEST_F(PointerTest, TouchMarginsAndCentredTest) {
  Device(640, 480);
  // x of the touch -> inside Touch(10, 10, 100, 20)
  const std::pair<float, int> xs[] = {{121, 1}, {122, 0}, {5, 1}, {4, 0}};
  for (auto [x, in] : xs) {
    TouchAt(2, x, 20);
    app->CapturePointer();
    EXPECT_EQ(app->Touch(10, 10, 100, 20), in) << x;
    AllUp();
  }
  const std::pair<float, int> ys[] = {{41, 1}, {42, 0}, {5, 1}, {4, 0}};
  for (auto [y, in] : ys) {
    TouchAt(2, 50, y);
    app->CapturePointer();
    EXPECT_EQ(app->Touch(10, 10, 100, 20), in) << y;
    AllUp();
  }
  EXPECT_EQ(app->drawList[0], -3717);  // Touch draws its rectangle
  EXPECT_EQ(app->drawList[4], 100);

  // MouseIn_Centered draws nothing and tests a box centred on its point.
  app->CLS2D();
  const std::pair<float, int> centred[] = {{70, 0}, {71, 1}, {129, 1}, {130, 0}};
  for (auto [x, in] : centred) {
    TouchAt(4, x, 100);
    app->CapturePointer();
    EXPECT_EQ(app->MouseIn_Centered(100, 100, 60, 10), in) << x;
    AllUp();
  }
  EXPECT_EQ(app->drawCount, 0);
}

}  // namespace

namespace {

// A page's fingers come from touch 1 on (touch 0 is the mouse): with no mouse button down, the
// first finger moves the pointer as the mouse would, its first update without movement; a tap
// that went down and up between two updates is down for one update where it was.
TEST_F(PointerTest, AFingerIsThePointerAndAQuickTapIsSeen) {
  Device(640, 480);
  fake.mouseX = 5;
  fake.mouseY = 5;
  TouchAt(2, 100, 200);
  app->CapturePointer();
  EXPECT_EQ(app->mouseX, 100);
  EXPECT_EQ(app->mouseY, 200);
  EXPECT_EQ(app->prevMouseY, 200);  // no movement yet
  TouchAt(2, 100, 240);
  app->CapturePointer();
  EXPECT_EQ(app->mouseY - app->prevMouseY, 40);
  AllUp();
  app->CapturePointer();
  EXPECT_EQ(app->pointerDown, 0);

  fake.touchX[1] = 300;
  fake.touchY[1] = 100;
  fake.Press(Key::Touch0 + 1);
  fake.Release(Key::Touch0 + 1);  // both before the update came
  app->CapturePointer();
  EXPECT_EQ(app->touchDown[1], 1);
  EXPECT_EQ(app->touchX[1], 300);
  EXPECT_EQ(app->pointerDown, 1);
  fake.ClearHits();
  app->CapturePointer();
  EXPECT_EQ(app->touchDown[1], 0);
}

}  // namespace
