/*
 * Checks the badge texts, the pop-up rows and the scrolling badge box. A row is live while its
 * timer is not 0; a drawn update ages it by one, and the timer falls back to 0 when the row has
 * slid out. The tests mostly call the drawing methods directly and reset drawCount first, so that
 * the records they read belong to the last call alone.
 */
#include <vector>

#include "overlay_fixture.h"

namespace {

class BadgesTest : public OverlayTest {
 protected:
  void Announce(int row, int badge) {
    app->badgeQueueId[row] = badge;
    // 1 is the first age of a live row; 0 would leave it idle.
    app->badgeQueueTimer[row] = 1;
  }
  void Show() {
    app->drawCount = 0;
    app->ShowBadges();
  }
};

TEST_F(BadgesTest, OnlyTheTestBadgeHasAText) {
  EXPECT_EQ(app->BadgeID(0), "Test Badge|This is a Test Badge which has no purpose.");
  EXPECT_EQ(app->BadgeName(0), "Test Badge");
  EXPECT_EQ(app->BadgeDetail(0), "This is a Test Badge which has no purpose.");
  for (int n : {1, 63, 200, 255, -1, 256}) {
    EXPECT_EQ(app->BadgeID(n), "") << n;
    EXPECT_EQ(app->BadgeName(n), "") << n;
    EXPECT_EQ(app->BadgeDetail(n), "") << n;
  }
}

TEST_F(BadgesTest, ARowSlidesInRestsAndSlidesOutAtItsAges) {
  Announce(0, 0);
  struct Age {
    int age;
    // The slide is 16 a step: 16 * (2 - 10) = -128 at age 2, at rest from 10 to 230, then -16 *
    // (241 - 230) = -176 at the last age.
    float x;
  } ages[] = {{2, -128}, {9, -16}, {10, 0}, {230, 0}, {231, -16}, {240, -160}, {241, -176}};
  // Kept in step with the row's timer, which goes up before the row is drawn: the first Show draws
  // age 2.
  int age = 1;
  for (const auto& a : ages) {
    while (age < a.age) {
      Show();
      ++age;
    }
    const auto panels = RecordsOf(-3717);
    ASSERT_EQ(panels.size(), 1u) << a.age;
    EXPECT_FLOAT_EQ(panels[0].x, a.x) << a.age;
    EXPECT_FLOAT_EQ(panels[0].y, 480 - 34);
    EXPECT_FLOAT_EQ(panels[0].sx, 160);
    EXPECT_FLOAT_EQ(panels[0].alpha, 0.8f);
  }
  EXPECT_EQ(app->badgeQueueTimer[0], 0);
  Show();
  EXPECT_TRUE(Records().empty());
}

TEST_F(BadgesTest, RowsStackUpwardAndOnlyTheFirst64HaveIcons) {
  Announce(0, 0);
  Announce(2, 70);
  for (int i = 0; i < 20; ++i) Show();
  const auto panels = RecordsOf(-3717);
  ASSERT_EQ(panels.size(), 2u);
  // Row 2 keeps the third place from the bottom although row 1 is empty.
  EXPECT_FLOAT_EQ(panels[1].y, 480 - 34 * 3);
  const auto icons = RecordsOf(80);
  ASSERT_EQ(icons.size(), 1u);
  EXPECT_FLOAT_EQ(icons[0].x, 144);
  EXPECT_FLOAT_EQ(icons[0].y, 480 - 34 + 16);
  EXPECT_FLOAT_EQ(icons[0].sx, 0.5f);
  EXPECT_TRUE(Drew("TestBadge"));
}

TEST_F(BadgesTest, PopUpsAgeOnceAnUpdateWhateverTheMode) {
  app->loadStep = 0;
  Announce(0, 0);
  app->screenMode = 0;
  Tick(3);
  EXPECT_EQ(app->badgeQueueTimer[0], 4);
}

TEST_F(BadgesTest, HeldKeysScrollTheBoxAndItEasesOntoTheTarget) {
  auto box = [&](int n) {
    for (int i = 0; i < n; ++i) {
      app->drawCount = 0;
      app->BadgesBox();
    }
  };
  Hold(Key::Down);
  box(10);
  // 16 for each update with the key held. The 30 updates of Up below would overshoot the top, but
  // the target stops at 0.
  EXPECT_FLOAT_EQ(app->badgeScrollTarget, -160);
  Let(Key::Down);
  box(60);
  EXPECT_FLOAT_EQ(app->badgeScroll, -160);
  Hold(Key::Up);
  box(30);
  EXPECT_FLOAT_EQ(app->badgeScrollTarget, 0);
  const auto rects = RecordsOf(-3717);
  ASSERT_EQ(rects.size(), 2u);
  EXPECT_FLOAT_EQ(rects[0].x, 64);
  EXPECT_FLOAT_EQ(rects[1].sx, 640 * 0.76f);
}

TEST_F(BadgesTest, DraggingInsideTheBoxScrollsOneAndAHalfTimesTheMove) {
  app->mouseWasDown = 1;
  app->mouseX = 300;
  app->prevMouseY = 200;
  app->mouseY = 180;
  app->BadgesBox();
  // The pointer moved 180 - 200 = -20, and one and a half times that is -30.
  EXPECT_FLOAT_EQ(app->badgeScrollTarget, -30);
  app->mouseX = 70;  // left of the box's inner panel
  app->BadgesBox();
  EXPECT_FLOAT_EQ(app->badgeScrollTarget, -30);
}

}  // namespace
