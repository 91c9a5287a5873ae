/*
 * Checks the question shown in screen mode 4: what it draws and which input answers it. Tests
 * either call OuyaQuit directly or run whole updates through Tick. The latches start set, as if
 * the input that opened the question were still held, so a test that wants its first press to
 * count clears them.
 */
#include <string>
#include <vector>

#include "overlay_fixture.h"

namespace {

class QuitBoxTest : public OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    app->screenMode = 4;
    app->keyLatch = app->pointerLatch = 1;  // as the menu leaves them when it asks
  }
};

TEST_F(QuitBoxTest, TheQuestionReplacesThePicture) {
  // Drawn first so that its absence from the records below proves that the question discards what
  // was already in the list.
  app->Rect(0, 0, 10, 10);
  app->OuyaQuit();
  const auto records = Records();
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records[0].kind, 91);
  EXPECT_FLOAT_EQ(records[0].x, 320);
  EXPECT_FLOAT_EQ(records[0].y, 240);
  EXPECT_FLOAT_EQ(records[0].sx, 3);
  EXPECT_TRUE(RecordsOf(-3717).empty());
  EXPECT_FLOAT_EQ(app->clsRed, 180);
  EXPECT_FLOAT_EQ(app->clsAlpha, -1);

  // Eight centred lines in a column on x = 416.
  std::vector<float> rows;
  // Glyphs on one line share y, so a row is added only when y changes.
  for (const auto& r : records)
    if (int(r.kind) == app->fontSlot && (rows.empty() || r.y != rows.back())) rows.push_back(r.y);
  EXPECT_EQ(rows, (std::vector<float>{144, 176, 212, 232, 260, 298, 336, 356}));
  // "¬K" is the keycap of K (frame 113) while the keyboard is in use.
  EXPECT_TRUE(Drew(std::string("Press") + char(113 + 32) + "toQuit"));
}

TEST_F(QuitBoxTest, BackHeldFromTheMenuWaitsForARelease) {
  Hold(Key::Escape);
  // The latch blocks the held key through all ten updates. The update after the release is needed,
  // because it lets the next press count.
  Tick(10);
  EXPECT_EQ(fake.exitRequests, 0);
  Let(Key::Escape);
  Tick();
  Hold(Key::Escape);
  Tick();
  EXPECT_EQ(fake.exitRequests, 1);
}

TEST_F(QuitBoxTest, AReturnsToTheMenuAndAWithBStillQuits) {
  app->keyLatch = app->pointerLatch = 0;
  Hold(Key::Space);
  app->OuyaQuit();
  EXPECT_EQ(app->screenMode, 1);
  EXPECT_EQ(fake.exitRequests, 0);

  app->screenMode = 4;
  app->keyLatch = app->pointerLatch = 0;
  Hold(Key::Control);
  app->OuyaQuit();
  EXPECT_EQ(app->screenMode, 1);
  EXPECT_EQ(fake.exitRequests, 1);
}

TEST_F(QuitBoxTest, APointerIsNeverAnAnswer) {
  // An update with nothing held comes first, so the latch from SetUp cannot be what stops the
  // pointer.
  Tick();
  PointerDown(320, 240);
  Tick(5);
  EXPECT_EQ(app->screenMode, 4);
  EXPECT_EQ(fake.exitRequests, 0);
  // Still 0 with the pointer down: the press was not even latched.
  EXPECT_EQ(app->pointerLatch, 0);
}

}  // namespace
