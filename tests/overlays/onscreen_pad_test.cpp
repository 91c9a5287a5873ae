#include "overlay_fixture.h"

namespace {

class PadTest : public OverlayTest {
 protected:
  void Touches(std::initializer_list<std::pair<int, int>> points) {
    for (int i = 0; i < 10; ++i) fake.keysDown.erase(Key::Touch0 + i);
    int i = 0;
    for (auto [x, y] : points) {
      fake.touchX[i] = float(x);
      fake.touchY[i] = float(y);
      fake.keysDown.insert(Key::Touch0 + i);
      ++i;
    }
    app->CapturePointer();
  }
  void Pad() {
    app->drawCount = 0;
    app->OnScreenPad();
  }
};

TEST_F(PadTest, SettingsAreClampedToTheScreenAndTheSizeRange) {
  struct Case {
    int x, height, size;
    int wantX, wantHeight, wantSize;
  } cases[] = {{0, 0, 0, 32, 32, 8}, {1000, 1000, 40, 608, 448, 25}, {100, 90, 12, 100, 90, 12}};
  for (const auto& c : cases) {
    app->options[10] = c.x, app->options[11] = c.height, app->options[12] = c.size;
    Pad();
    EXPECT_EQ(app->options[10], c.wantX);
    EXPECT_EQ(app->options[11], c.wantHeight);
    EXPECT_EQ(app->options[12], c.wantSize);
    EXPECT_EQ(app->padX, c.wantX);
    EXPECT_EQ(app->padY, 480 - c.wantHeight);
    EXPECT_FLOAT_EQ(app->padScale, c.wantSize / 10.0f);
  }
  // A screen narrower than two margins: the upper bound is applied last and wins.
  app->jscrw = 50.5f;
  app->jscrh = 60.0f;
  app->options[10] = 0, app->options[11] = 100;
  Pad();
  EXPECT_EQ(app->options[10], 18);
  EXPECT_EQ(app->options[11], 28);
}

TEST_F(PadTest, ArrowsPressForOneUpdateWhetherOrNotPaused) {
  // Pad at (64, 416), scale 1: the left arrow is centred 32 to its left.
  Touches({{33, 416}});
  Pad();
  EXPECT_EQ(app->virtualButtons[3], 1);
  for (int s : {0, 5, 8, 10, 11}) EXPECT_EQ(app->virtualButtons[s], 0) << s;
  const auto arrows = RecordsOf(94);
  ASSERT_GE(arrows.size(), 5u);
  EXPECT_FLOAT_EQ(arrows[0].alpha, 0.6f);
  EXPECT_FLOAT_EQ(arrows[4].frame, 5);  // the centre, after the four arrows

  // Paused, the arrows walk the panel's highlight: the drag handle drawn over them takes only a
  // finger put down on the pad's middle.
  app->ClearOneShotButtons();
  Touches({});
  app->pauseOpen = 1;
  Touches({{64, 448}});  // the down arrow
  Pad();
  EXPECT_EQ(app->virtualButtons[8], 1);
  EXPECT_EQ(app->options[10], 64);  // and the pad stays where it is
  EXPECT_EQ(app->options[11], 64);
  // Slid from the arrow onto the middle, the finger still does not drag.
  Touches({{64, 416}});
  Pad();
  EXPECT_EQ(app->options[11], 64);
}

TEST_F(PadTest, ActionButtonsPressWhetherOrNotPaused) {
  // A at (640 - 64 + 24, 416 - 24), B at (640 - 64 - 24, 416 + 24).
  for (int paused : {0, 1}) {
    app->pauseOpen = paused;
    app->virtualButtons[10] = app->virtualButtons[11] = 0;
    Touches({{600, 392}});
    Pad();
    EXPECT_EQ(app->virtualButtons[10], 1);
    Touches({{552, 440}});
    Pad();
    EXPECT_EQ(app->virtualButtons[11], 1);
  }
}

TEST_F(PadTest, WhilePausedTheCentreDragsThePadAndTwoFingersResizeIt) {
  app->pauseOpen = 1;
  Touches({{70, 410}});  // put down on the pad's middle
  Pad();
  EXPECT_EQ(app->options[10], 70);
  EXPECT_EQ(app->options[11], 70);
  Touches({{80, 400}});  // the pad follows the finger
  Pad();
  EXPECT_EQ(app->options[10], 80);
  EXPECT_EQ(app->options[11], 80);

  // Fingers 32 apart, then 64, then 96: two tenths for every 32 pixels of spread.
  Touches({{80, 400}, {112, 400}});
  Pad();
  EXPECT_EQ(app->options[12], 10);
  EXPECT_EQ(app->options[10], 80);  // a second finger stops the drag
  Touches({{80, 400}, {144, 400}});
  Pad();
  EXPECT_EQ(app->options[12], 12);
  Touches({{80, 400}, {176, 400}});
  Pad();
  EXPECT_EQ(app->options[12], 14);

  // Lifting the second finger ends the pinch; a new pinch starts from its own distance.
  Touches({{80, 400}});
  Pad();
  Touches({{80, 400}, {400, 400}});
  Pad();
  EXPECT_EQ(app->options[12], 14);
  Touches({{80, 400}, {600, 400}});
  Pad();
  EXPECT_GT(app->options[12], 25);
  Pad();
  EXPECT_FLOAT_EQ(app->padScale, 2.5f);  // never drawn larger
}

TEST_F(PadTest, APagesFingerDragsThePadToo) {
  // A page's fingers start at touch 1 (touch 0 is its mouse).
  app->pauseOpen = 1;
  fake.touchX[1] = 64;
  fake.touchY[1] = 416;
  fake.keysDown.insert(Key::Touch0 + 1);
  app->CapturePointer();
  Pad();
  fake.touchX[1] = 200;
  fake.touchY[1] = 300;
  app->CapturePointer();
  Pad();
  EXPECT_EQ(app->options[10], 200);
  EXPECT_EQ(app->options[11], 180);
}

}  // namespace
