/*
 * Drives the spark pool through the app on a fake platform and reads the raw floats it leaves
 * behind. ResetParticles sets the size of the pool, ThrowParticle fills a record that FreeParticle
 * finds, and DoParticles moves, ages and draws the live ones. The tests write record fields
 * directly where a throw would give a random value, or queue numbers in fake.rnds to fix the
 * draws. The colour palette and the whole-number random function are checked here too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "app_on_fake.h"

namespace {

// A record is ten floats: kind, x, y, speed across, speed down, rotation, spin, life, colour and
// frame. Kind 0 marks it free. Records run from 0 to particleCount inclusive, so a count of 250
// means 251 records.
class ParticlesTest : public AppOnFake {
 protected:
  float* Record(int i) { return app->particles + 10 * i; }
  void FillPool() {
    for (int i = 0; i <= app->particleCount; ++i) Record(i)[0] = 1.0f;
  }
};

}  // namespace

TEST_F(ParticlesTest, AFullPoolDropsNewSparks) {
  app->ResetParticles(250);
  FillPool();
  // 5100 floats are 510 records, well past the 251 in use, so a write beyond the pool would show
  // as well.
  const std::vector<float> before(app->particles, app->particles + 5100);
  EXPECT_EQ(app->FreeParticle(), -1);
  app->ThrowParticle(10, 10, 1, 3, 0, 5);
  EXPECT_EQ(std::vector<float>(app->particles, app->particles + 5100), before);
}

TEST_F(ParticlesTest, TheHighestFreeRecordIsUsedFirst) {
  app->ResetParticles(250);
  // FreeParticle returns an offset in floats, not a record number: record 250 starts at 2500. The
  // search runs downwards, so the next one is 2490.
  EXPECT_EQ(app->FreeParticle(), 2500);
  app->ThrowParticle(100, 200, 2, 4, 0, 5);
  EXPECT_EQ(Record(250)[0], 2.0f);
  EXPECT_EQ(app->FreeParticle(), 2490);
  Record(3)[0] = 0.0f;
  FillPool();
  Record(3)[0] = 0.0f;
  EXPECT_EQ(app->FreeParticle(), 30);
}

TEST_F(ParticlesTest, ResetOutsideTheRangeKeepsTheCountAndFreesItsRecords) {
  app->ResetParticles(120);
  for (int bad : {0, 500, -4}) {
    FillPool();
    // FillPool stops at record 120, so the one after it is marked by hand to show that the reset
    // leaves it alone.
    Record(121)[0] = 1.0f;
    app->ResetParticles(bad);
    EXPECT_EQ(app->particleCount, 120);
    EXPECT_EQ(Record(0)[0], 0.0f);
    EXPECT_EQ(Record(120)[0], 0.0f);
    EXPECT_EQ(Record(121)[0], 1.0f);  // beyond the pool in use
  }
  // With a count of -1 not even record 0 belongs to the pool, so a throw must write nothing.
  app->particleCount = -1;
  EXPECT_EQ(app->FreeParticle(), -1);
  app->ThrowParticle(0, 0, 1, 1, 0, 1);
  EXPECT_EQ(Record(0)[0], 0.0f);
}

TEST_F(ParticlesTest, ThrownSparkFliesAlongItsAngle) {
  app->ResetParticles(10);
  // Angles turn clockwise from straight up: across is speed x sin, down is -speed x cos. At 90
  // degrees and speed 4 that gives 4 and 0.
  app->ThrowParticle(50, 60, 1, 2, 90.0f, 4.0f);  // 90 degrees: to the right
  const float* s = Record(10);
  EXPECT_EQ(s[1], 50.0f);
  EXPECT_EQ(s[2], 60.0f);
  EXPECT_FLOAT_EQ(s[3], 4.0f);
  EXPECT_NEAR(s[4], 0.0f, 1e-6f);
  EXPECT_GE(s[7], 0.7f);  // life
  EXPECT_LT(s[7], 1.3f);
  EXPECT_GE(s[6], -8.0f);  // spin
  EXPECT_LT(s[6], 8.0f);
  EXPECT_GE(s[9], 0.0f);  // frame
  EXPECT_LE(s[9], 255.0f);
  app->ThrowParticle(0, 0, 1, 2, 0.0f, 4.0f);  // 0 degrees: straight up
  EXPECT_NEAR(Record(9)[3], 0.0f, 1e-6f);
  EXPECT_FLOAT_EQ(Record(9)[4], -4.0f);
}

TEST_F(ParticlesTest, MissingAngleAndSpeedAreDrawn) {
  app->ResetParticles(10);
  for (int i = 0; i < 10; ++i) app->ThrowParticle(0, 0, 1, 1);
  // Ten throws fill records 10 down to 1 and leave record 0 free, so the check starts at 1.
  for (int i = 1; i <= 10; ++i) {
    const float* s = Record(i);
    const float speed = std::sqrt(s[3] * s[3] + s[4] * s[4]);
    EXPECT_GE(speed, 3.0f - 1e-4f);
    EXPECT_LT(speed, 8.0f + 1e-4f);
  }
}

TEST_F(ParticlesTest, AFallingSparkRisesAbout25FramesThenFallsAndFades) {
  app->ResetParticles(5);
  app->ThrowParticle(0, 500, 2, 1, 0.0f, 5.0f);
  float* s = Record(5);
  s[7] = 0.05f;  // short life, to see it retire
  int rising = 0;
  float lastY = s[2];
  for (int f = 0; f < 40 && s[0] != 0.0f; ++f) {
    app->DoParticles();
    if (s[2] < lastY) ++rising;
    lastY = s[2];
  }
  EXPECT_EQ(s[0], 0.0f);  // life below 0 frees the record
  // The retired record is revived by hand, because a new throw would draw a random life.
  s[0] = 2.0f;
  s[1] = 0.0f;
  s[2] = 500.0f;
  s[3] = 0.0f;
  s[4] = -5.0f;
  // Life drops by 0.01 a frame, so 60 frames use 0.6 of it and the spark outlives the loop.
  s[7] = 1.0f;
  rising = 0;
  lastY = s[2];
  for (int f = 0; f < 60; ++f) {
    app->DoParticles();
    if (s[2] < lastY) ++rising;
    lastY = s[2];
  }
  // Starting at 5 upwards and turning after about 25 frames means a pull of about 0.2 a frame.
  EXPECT_NEAR(rising, 25, 1);
}

TEST_F(ParticlesTest, InkPalette) {
  // The channels are fractions of 255 and are not rounded: 76.5 is 0.3 x 255 and 25.5 is 0.1 x
  // 255. Colour 12 gives the same grey as colour 0, and brightness 0 gives black.
  struct Case {
    int colour, brightness;
    float r, g, b;
  } cases[] = {
      {0, 1, 76.5f, 76.5f, 76.5f}, {12, 1, 76.5f, 76.5f, 76.5f}, {3, 0, 0, 0, 0},
      {1, 1, 255, 25.5f, 25.5f},   {7, 1, 127.5f, 25.5f, 255},   {9, 2, 255, 255, 255},
  };
  for (const Case& c : cases) {
    app->Ink(c.colour, c.brightness);
    EXPECT_FLOAT_EQ(app->drawRed, c.r) << c.colour;
    EXPECT_FLOAT_EQ(app->drawGreen, c.g) << c.colour;
    EXPECT_FLOAT_EQ(app->drawBlue, c.b) << c.colour;
  }
}

TEST_F(ParticlesTest, SparksAreDrawnWithTheirLifeAsAlphaAndNumbersAsText) {
  app->ResetParticles(3);
  app->cameraX = 100;
  app->cameraY = 50;
  float* s = Record(3);
  s[0] = 1;
  s[1] = 300;
  s[2] = 200;
  s[3] = 2;
  s[5] = 10;
  s[6] = 5;
  s[7] = 1.2f;
  s[8] = 4;
  s[9] = 17;
  app->CLS2D();
  app->DoParticles();
  // drawCount counts floats, and one drawn image takes 15 of them.
  ASSERT_EQ(app->drawCount, 15);
  const float* r = app->drawList;
  EXPECT_EQ(r[0], 96.0f);
  // 300 + 2 for the move - 100 for the camera = 202. The stored rotation below is 10 + 5, negated.
  EXPECT_EQ(r[1], 202.0f);  // moved, then placed against the camera
  EXPECT_EQ(r[2], 150.0f);
  EXPECT_EQ(r[3], -15.0f);  // rotation as SetRot stores it
  EXPECT_EQ(r[6], 17.0f);
  EXPECT_EQ(r[7], 1.0f);  // alpha capped at 1
  EXPECT_FLOAT_EQ(s[7], 1.19f);
  EXPECT_EQ(app->drawAlpha, 1.0f);  // the draw state is reset afterwards

  app->imageDims[3 * app->fontSlot] = 7;
  app->imageDims[3 * app->fontSlot + 1] = 10;
  // Kind 99 is drawn as text, with the frame field holding the number to show.
  s[0] = 99;
  s[9] = 42;
  app->CLS2D();
  app->DoParticles();
  EXPECT_EQ(app->drawCount, 30);  // "42", two glyphs, unrotated
  EXPECT_EQ(app->drawList[3], 0.0f);
}

TEST(RandTest, CoversEachWholeNumberOfTheRange) {
  FakePlatform fake;
  MyApp app(fake);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int v = app.Rand(0, 4);
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 4);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 5u);
  seen.clear();
  for (int i = 0; i < 2000; ++i) seen.insert(app.Rand(6, 8));
  // Comparing whole sets also proves that nothing outside 6 to 8 was drawn.
  EXPECT_EQ(seen, (std::set<int>{6, 7, 8}));
}

// Distinct draws show which field takes which: angle and speed when left open, then rotation,
// spin, life and frame.
TEST_F(ParticlesTest, AThrowTakesItsRandomDrawsInOrder) {
  app->ResetParticles(10);
  // In order: 0.25 x 360 = 90 degrees, 3 + 0.5 x 5 = 5.5 speed, 0.1 x 360 = 36 rotation, 0.75 x 16
  // - 8 = 4 spin, 0.7 + 0.5 x 0.6 = 1 life, and 0.5 x 255.99 cut to frame 127.
  fake.rnds = {0.25f, 0.5f, 0.1f, 0.75f, 0.5f, 0.5f};
  app->ThrowParticle(0, 0, 1, 1, MyApp::kNoValue, MyApp::kNoValue);
  const float* s = Record(10);
  EXPECT_NEAR(s[3], 5.5f, 1e-5f);  // angle 90 degrees, speed 5.5: all of it to the right
  EXPECT_NEAR(s[4], 0.0f, 1e-5f);
  EXPECT_FLOAT_EQ(s[5], 36.0f);
  EXPECT_FLOAT_EQ(s[6], 4.0f);
  EXPECT_FLOAT_EQ(s[7], 1.0f);
  EXPECT_EQ(s[9], 127.0f);

  fake.rnds = {0.0f, 0.5f, 0.25f, 0.999f};  // angle and speed given: no draws for them
  app->ThrowParticle(0, 0, 1, 1, 0.0f, 3.0f);
  EXPECT_EQ(Record(9)[5], 0.0f);
  EXPECT_FLOAT_EQ(Record(9)[6], 0.0f);
  EXPECT_FLOAT_EQ(Record(9)[7], 0.85f);
  EXPECT_EQ(Record(9)[9], 255.0f);
  // A leftover number would mean that the throw skipped a draw.
  EXPECT_TRUE(fake.rnds.empty());
}
