/*
 * Drives the pause panel directly on the fake platform and checks its slide, its highlight, what
 * its entries do and the hint below it. The panel starts open but above the screen; Step runs
 * single updates and Rest brings it to pauseY 248, where the button positions used here hold. A
 * test then sets pauseCursor or places the pointer, steps, and reads the app's state, the recorded
 * sounds or the last draw list. In pauseCursor, -2 is quit, -1 retry and 1 the options cog, with 0
 * as the starting place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/player_record.h"
#include "menu_fixture.h"

namespace {

class PauseMenuTest : public MenuFixture {
 protected:
  PauseMenuTest() {
    app->screenMode = 10;
    app->retries = 3;
    app->pauseOpen = 1;
    app->pauseDir = 1;
    app->pauseCursor = 0;
  }

  // One update of the panel with the input steps around it, as the play screen runs it.
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      app->CapturePointer();
      app->UpdateLatches();
      app->CLS2D(0, 0, 0, 1);
      // Once closed, the panel is no longer run, so pauseY keeps the value it closed with however
      // many steps follow.
      if (app->pauseOpen == 1) app->PauseMenu();
      app->ClearOneShotButtons();
      fake.ClearHits();
    }
  }
  void Press(int key) {
    fake.Press(key);
    Step();
    fake.Release(key);
    Step();
  }
  // From -64 the panel needs 13 updates to reach 248, so 14 leave one to spare.
  void Rest() { Step(14); }
};

// The panel moves 24 an update: 12 updates give -64 + 288 = 224, the 13th gives 248, and there it
// stops.
TEST_F(PauseMenuTest, SlidesInToRestBelowTheMiddle) {
  app->pauseY = -64;
  Step(12);
  EXPECT_EQ(app->pauseY, 224);
  Step();
  EXPECT_EQ(app->pauseY, 248);
  Step(5);
  EXPECT_EQ(app->pauseY, 248);
  const auto rects = Rects();
  ASSERT_GE(rects.size(), 4u);
  EXPECT_NEAR(rects[0].a, 248.0f / 384.0f, 1e-6);  // the veil darkens with the panel's depth
  EXPECT_EQ(rects[2].x, 180);                      // the orange middle, 280 wide
  EXPECT_EQ(rects[2].y, 196);
}

TEST_F(PauseMenuTest, KeysMoveTheRingBetweenEntries) {
  struct Case {
    int from;
    int key;
    int to;
    float rate;  // of the tick, 0 when none
  };
  // The highlight does not wrap: at -2 and 1 the outward keys leave it in place without a tick.
  // Down leads back towards 0, so from 1 it steps left. The tick is higher, 1.2, just for the move
  // from 0 to 1.
  const Case cases[] = {
      {0, Key::Right, 1, 1.2f},  {0, Key::Down, 0, 0},      {0, Key::Left, -1, 0.8f},
      {0, Key::Up, -1, 0.8f},    {-1, Key::Left, -2, 0.8f}, {-1, Key::Up, -2, 0.8f},
      {-1, Key::Right, 0, 0.8f}, {-1, Key::Down, 0, 0.8f},  {-2, Key::Right, -1, 0.8f},
      {-2, Key::Down, -1, 0.8f}, {-2, Key::Left, -2, 0},    {-2, Key::Up, -2, 0},
      {1, Key::Left, 0, 0.8f},   {1, Key::Down, 0, 0.8f},   {1, Key::Right, 1, 0},
      {1, Key::Up, 1, 0},
  };
  app->pauseY = 248;
  for (const Case& c : cases) {
    app->pauseCursor = c.from;
    fake.ClearCalls();
    Press(c.key);
    EXPECT_EQ(app->pauseCursor, c.to) << "from " << c.from << " key " << c.key;
    const auto sounds = Sounds();
    if (c.rate == 0) {
      EXPECT_TRUE(sounds.empty()) << "from " << c.from << " key " << c.key;
    } else {
      ASSERT_EQ(sounds.size(), 1u) << "from " << c.from << " key " << c.key;
      EXPECT_EQ(sounds[0].first, "sfx/098.wav");
      EXPECT_FLOAT_EQ(sounds[0].second, c.rate);
    }
  }
}

TEST_F(PauseMenuTest, QuitEndsTheRunAndTheRingSitsOnTheHighlight) {
  Rest();
  app->pauseCursor = -2;
  Step();
  const auto rings = ImagesOf(97);
  bool ringOnQuit = false;
  // The ring is frame 6 of image 97; its y of 184 is 64 above the resting panel's 248.
  for (const auto& g : rings) ringOnQuit = ringOnQuit || (g.frame == 6 && g.x == 80 && g.y == 184);
  EXPECT_TRUE(ringOnQuit);
  fake.Press(Key::Space);
  Step();
  EXPECT_EQ(app->gameOver, 1);
  EXPECT_EQ(app->pauseOpen, 0);
  // Choosing quit puts the panel back at its starting height in the same update, with no slide
  // out.
  EXPECT_EQ(app->pauseY, -64);
}

TEST_F(PauseMenuTest, RetrySpendsOneRetryAndRestartsTheLevel) {
  Rest();
  app->pauseCursor = -1;
  fake.Press(Key::Space);
  Step();
  EXPECT_EQ(app->retries, 2);
  EXPECT_EQ(app->player[PlayerSlot::restartRequest], 1.0f);
  EXPECT_EQ(app->pauseOpen, 0);
  EXPECT_EQ(app->pauseY, -64);
}

TEST_F(PauseMenuTest, NoRetriesLeftRefusesTheRetryAndShowsIt) {
  app->retries = 0;
  Rest();
  Step();
  bool faded = false;
  for (int i = 0; i < app->drawCount; i += MyApp::kDrawRecord) {
    const float* r = app->drawList + i;
    // Frame 2 of image 97 is the retry button; refused, it is drawn at half alpha with a reddish
    // tint. The last such record decides.
    if (r[0] == 97 && r[6] == 2) faded = r[7] == 0.5f && r[10] == 255 && r[11] == 100;
  }
  EXPECT_TRUE(faded);
  EXPECT_FALSE(ImagesOf(90).empty());  // its number, 0
  app->pauseCursor = -1;
  fake.Press(Key::Space);
  Step();
  // The same refusal by pointer, on the retry button itself.
  PointerAt(180, 184);
  Step();
  EXPECT_EQ(app->retries, 0);
  EXPECT_EQ(app->player[PlayerSlot::restartRequest], 0.0f);
  EXPECT_EQ(app->pauseOpen, 1);
}

TEST_F(PauseMenuTest, ResumeAndBackSlideThePanelOut) {
  Rest();
  fake.Press(Key::Escape);
  Step();
  EXPECT_EQ(app->pauseDir, -1);
  fake.Release(Key::Escape);
  Step();
  fake.ClearCalls();
  fake.Press(Key::Escape);  // again while sliding out: only the sound
  Step();
  EXPECT_EQ(Played("sfx/098.wav"), 1);
  EXPECT_EQ(app->pauseDir, -1);
  // Enough updates for the slide to finish; pauseOpen stays 1 until then.
  Step(20);
  EXPECT_EQ(app->pauseOpen, 0);

  // Reopened by hand at its resting height, so the resume button is under the pointer without
  // another slide in.
  app->pauseOpen = 1;
  app->pauseDir = 1;
  app->pauseY = 248;
  fake.Release(Key::Escape);
  PointerAt(320, 248);  // the resume button
  Step();
  EXPECT_EQ(app->pauseDir, -1);
}

TEST_F(PauseMenuTest, TheCogOpensTheOptionsByTapAndByKey) {
  Rest();
  PointerAt(460, 184);
  Step();
  EXPECT_EQ(app->optionsOpen, 1);
  EXPECT_EQ(Played("sfx/099.wav"), 1);

  // Step does not run the options box, so the test closes it by hand. Lifting the pointer leaves
  // the key as the sole cause of the second opening.
  app->optionsOpen = 0;
  PointerUp();
  Step();
  const float spin = app->buttonSpin;
  Step();
  EXPECT_FLOAT_EQ(app->buttonSpin, spin + 0.2f);
  app->pauseCursor = 1;
  fake.Press(Key::Space);
  Step();
  EXPECT_EQ(app->optionsOpen, 1);
}

TEST_F(PauseMenuTest, PortraitPutsTheSmallButtonsHigher) {
  app->jscrw = 360;
  app->jscrh = 480;
  app->landscape = 0;
  Rest();
  Step();
  std::vector<std::pair<float, float>> at;
  // Frame 6, the ring, is left out, which leaves resume, quit and retry in drawing order. The
  // small buttons sit 96 above the panel's centre here, against 64 in landscape.
  for (const auto& g : ImagesOf(97))
    if (g.frame != 6) at.emplace_back(g.x, g.y);
  const std::vector<std::pair<float, float>> expected = {{180, 248}, {36, 152}, {180, 152}};
  EXPECT_EQ(at, expected);
  EXPECT_EQ(FramesAt(276, 152), (std::vector<float>{8, 9, 10}));
}

TEST_F(PauseMenuTest, BelowThePanelAStuckPlayerLearnsOfHWhereTheRoomHasASolution) {
  std::string error;
  // One solution, for pack 1 level 2, so level 3 of the same pack must show no hint.
  app->solutions.Read("1 2 R\n", "solutions.txt", error);
  ASSERT_EQ(error, "");
  struct Case {
    int pack, level;
    bool portrait, hint;
  } cases[] = {{1, 2, false, true}, {1, 3, false, false}, {1, 2, true, true}};
  // The portrait size is not undone after a case, so that case has to come last.
  for (const Case& c : cases) {
    if (c.portrait) {  // in two lines, each centred
      app->jscrw = 360;
      app->jscrh = 480;
      app->landscape = 0;
    }
    app->packNumber = c.pack;
    app->levelNumber = c.level;
    Rest();
    Step();
    std::string below;  // the glyphs under the blue rim, in order
    float left = 1e9f, right = -1e9f;
    for (const auto& g : ImagesOf(app->fontSlot)) {
      if (g.y <= app->pauseY + (c.portrait ? 92 : 64)) continue;
      // Font frames count from the space character, 32 in ASCII. Spaces leave no glyph, hence the
      // expected text without them.
      below += static_cast<char>(g.frame + 32);
      left = std::min(left, g.x);
      right = std::max(right, g.x);
    }
    EXPECT_EQ(below, c.hint ? "Stuck?ResumeandpressHtoseeitsolved" : "") << c.level;
    if (c.hint) {
      EXPECT_NEAR((left + right) / 2, app->jscrw / 2, 8) << "centred";
      EXPECT_LT(right - left, app->jscrw - 32) << "within the screen";
    }
  }
}

}  // namespace
