/*
 * Checks the drifting star field: ResetStars scatters the stars at random, and DoStars moves,
 * turns, wraps and draws them. A star's depth scales its drift and serves as its alpha. One that
 * leaves the screen by more than a margin of 16 re-enters on the opposite side with fresh values.
 * Queued numbers in fake.rnds fix the draws where their order matters.
 */
#include <gtest/gtest.h>

#include "app_on_fake.h"

namespace {

// A star is ten floats, with frame at 0, x, y and depth at 1 to 3, rotation at 5 and spin at 6.
// Place leaves frame, rotation and spin as they were. Stars run from 0 to starCount inclusive, so
// a count of 0 still means one star.
class StarsTest : public AppOnFake {
 protected:
  float* Star(int i) { return app->stars + 10 * i; }
  void Place(int i, float x, float y, float depth) {
    Star(i)[1] = x;
    Star(i)[2] = y;
    Star(i)[3] = depth;
  }
};

}  // namespace

TEST_F(StarsTest, ResetScattersOverTheScreenAndKeepsTheCountWhenOutOfRange) {
  app->ResetStars(100);
  for (int i = 0; i <= 100; ++i) {
    const float* s = Star(i);
    EXPECT_GE(s[1], -8.0f);
    EXPECT_LT(s[1], 648.0f);
    EXPECT_GE(s[2], -8.0f);
    EXPECT_LT(s[2], 488.0f);
    EXPECT_GE(s[3], 0.2f);
    EXPECT_LT(s[3], 0.8f);
    EXPECT_GE(s[6], -0.5f);
    EXPECT_LT(s[6], 0.5f);
  }
  const float x0 = Star(0)[1];
  app->ResetStars(0);
  EXPECT_EQ(app->starCount, 100);
  EXPECT_NE(Star(0)[1], x0);  // scattered again
}

TEST_F(StarsTest, DriftMovesByDepthAndWrapsAtTheBottomWithAFreshDepth) {
  app->starCount = 1;
  Place(0, 100, 200, 0.8f);
  Place(1, 100, 200, 0.2f);
  app->CLS2D();
  app->DoStars(0.0f, 0.2f);
  EXPECT_NEAR(Star(0)[2] - 200.0f, 0.16f, 1e-4f);  // four times as far as the shallow one
  EXPECT_NEAR(Star(1)[2] - 200.0f, 0.04f, 1e-4f);
  ASSERT_EQ(app->drawCount, 30);
  EXPECT_FLOAT_EQ(app->drawList[7], 0.8f);  // alpha is the depth
  EXPECT_FLOAT_EQ(app->drawList[22], 0.2f);

  const float m = 16.0f;  // no overscan
  // A drift of 0.2 x 0.5 = 0.1 carries it 0.09 past the margin. Taking off 480 + 32 = 512 brings
  // it to about -15.91, so the overshoot is kept.
  Place(0, 100, 480 + m - 0.01f, 0.5f);
  app->DoStars(0.0f, 0.2f);
  EXPECT_LT(Star(0)[2], 0.0f);  // re-entered at the top
  EXPECT_NEAR(Star(0)[2], 480 + m + 0.09f - (480 + 2 * m), 1e-3f);
  EXPECT_NE(Star(0)[1], 100.0f);
  EXPECT_NE(Star(0)[3], 0.5f);
}

TEST_F(StarsTest, AStarExactlyOnTheMarginDoesNotWrap) {
  app->starCount = 0;
  Place(0, -16.0f, 100, 0.5f);
  app->DoStars(0.0f, 0.0f);
  EXPECT_EQ(Star(0)[1], -16.0f);
  EXPECT_EQ(Star(0)[2], 100.0f);
  // Depth 0.5 halves the drift: -16 - 0.1 + 672 = 655.9.
  app->DoStars(-0.2f, 0.0f);  // now past it
  EXPECT_GT(Star(0)[1], 600.0f);
}

TEST_F(StarsTest, RotationTurnsBySpinAndStaysBelow360) {
  app->starCount = 0;
  Place(0, 100, 100, 0.5f);
  Star(0)[5] = 359.0f;
  Star(0)[6] = 0.5f;
  app->DoStars(0.0f, 0.0f);
  // A frame turns the star by three times its spin: 359 + 1.5 = 360.5, which leaves 0.5.
  EXPECT_FLOAT_EQ(Star(0)[5], 0.5f);
  Star(0)[5] = 1.0f;
  Star(0)[6] = -0.5f;
  app->DoStars(0.0f, 0.0f);
  EXPECT_FLOAT_EQ(Star(0)[5], -0.5f);  // the remainder keeps the sign
}

// Distinct draws show which field takes which, as a star is scattered and as it wraps.
TEST_F(StarsTest, ScatteringAndWrappingTakeTheirDrawsInOrder) {
  app->starCount = 0;
  fake.rnds = {0.5f, 0.25f, 0.75f, 0.5f, 0.125f, 0.875f};
  // -1 is out of range, so the count stays 0 and a single star takes all six draws.
  app->ResetStars(-1);
  const float* s = Star(0);
  EXPECT_EQ(s[0], 127.0f);        // frame
  EXPECT_FLOAT_EQ(s[1], 156.0f);  // x = 0.25 x 656 - 8
  EXPECT_FLOAT_EQ(s[2], 364.0f);  // y = 0.75 x 496 - 8
  EXPECT_FLOAT_EQ(s[3], 0.5f);    // depth
  EXPECT_FLOAT_EQ(s[5], 45.0f);   // rotation
  EXPECT_FLOAT_EQ(s[6], 0.375f);  // spin

  struct Case {
    const char* name;
    float x, y;
    float wantX, wantY;
  } cases[] = {
      {"off the left", -17.0f, 100.0f, -17.0f + 672.0f, 240.0f},
      {"off the right", 657.0f, 100.0f, 657.0f - 672.0f, 240.0f},
      {"off the top", 100.0f, -17.0f, 320.0f, -17.0f + 512.0f},
      {"off the bottom", 100.0f, 497.0f, 320.0f, 497.0f - 512.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Place(0, c.x, c.y, 0.5f);
    Star(0)[6] = 0.0f;
    // 0.5 gives x = 0.5 x 656 - 8 = 320 or y = 0.5 x 496 - 8 = 240, and 0.25 gives depth 0.2 +
    // 0.25 x 0.6 = 0.35. Rotation and spin take no draw on a wrap.
    fake.rnds = {0.5f, 0.25f, 0.75f};  // the other coordinate, then depth, then frame
    app->DoStars(0.0f, 0.0f);
    EXPECT_FLOAT_EQ(s[1], c.wantX);
    EXPECT_FLOAT_EQ(s[2], c.wantY);
    EXPECT_FLOAT_EQ(s[3], 0.35f);
    EXPECT_EQ(s[0], 191.0f);
    EXPECT_TRUE(fake.rnds.empty());
  }
}
