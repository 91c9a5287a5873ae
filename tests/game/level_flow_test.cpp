/*
 * Plays whole runs on the fake platform, one game frame at a time, and checks how a room is built,
 * cleared, rebuilt and followed by the next. A test starts a run, sets the state it needs straight
 * in the app, steps frames and then reads fields, recorded calls or the draw list. Timing is
 * counted in frames from the start of the run or from the last block's removal, so an extra frame
 * anywhere shifts the later checks. Recorded calls pile up until they are cleared, which is why
 * tests clear them before listening for a sound.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "levels/level_table.h"
#include "play_fixture.h"

namespace {

// Adds to the fixture a room that is about to count as cleared, and a search for one sound among
// several.
class LevelFlow : public PlayTest {
 protected:
  // The room emptied of its parked block: cleared from the next frame on.
  void ClearedRoom(int level) {
    Start(1, level);
    EmptyRoom();
    // EmptyRoom starts the run again at level 1, so the level number has to be put back after it.
    // Without this line the last-room test would be played in room 1.
    app->levelNumber = level;
    Put(43, 35, 0);
    // Starting a run plays sound 7, which would otherwise turn up in the exact sound lists
    // compared later.
    fake.ClearCalls();
  }
  bool Has(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }
};

}  // namespace

TEST_F(LevelFlow, StartingARunBuildsTheFirstRoomOfThePack) {
  // These fields are given stale values first, so that the checks below show LoadGame resetting
  // them and not just a fresh app's defaults.
  app->selectedPack = 3;
  app->gameOver = 1;
  app->gameOverTimer = 50;
  app->pauseOpen = 1;
  app->particles[0] = 1.0f;
  app->LoadGame();
  EXPECT_EQ(app->screenMode, 10);
  EXPECT_EQ(app->packNumber, 3);
  EXPECT_EQ(app->levelNumber, 1);
  EXPECT_EQ(app->levelReached, 0);
  EXPECT_EQ(app->retries, 3);
  EXPECT_EQ(app->gameOver, 0);
  EXPECT_EQ(app->gameOverTimer, 0);
  EXPECT_EQ(app->pauseOpen, 0);
  EXPECT_EQ(app->particleCount, 250);
  EXPECT_EQ(app->particles[0], 0.0f);
  EXPECT_EQ(app->starCount, 100);
  EXPECT_EQ(app->levelString, LevelDat(3, 1));
  EXPECT_EQ(P(PlayerSlot::starDrift), 4.0f);
  auto music = fake.CallsNamed("PlayMusic");
  ASSERT_EQ(music.size(), 1u);
  EXPECT_EQ(music[0].text, "sfx/heroic.ogg");
  EXPECT_EQ(Sounds(), std::vector<int>{7});
}

TEST_F(LevelFlow, AClearedRoomShowsItsBannerThenBuildsTheNext) {
  ClearedRoom(4);
  Frame();
  EXPECT_EQ(P(PlayerSlot::clearTimer), 1.0f);
  EXPECT_TRUE(Drew("LEVEL"));
  EXPECT_TRUE(Drew("COMPLETE"));
  Frame();
  EXPECT_TRUE(Sounds().empty());
  Frame();
  EXPECT_EQ(Sounds(), std::vector<int>{6});  // on the third frame
  // One, one, one and 117 frames make 120, the last frame in which the cleared room is still the
  // current one.
  Frame(117);
  EXPECT_EQ(app->levelNumber, 4);
  EXPECT_TRUE(Drew("LEVEL"));
  fake.ClearCalls();
  Frame();  // the 121st
  EXPECT_EQ(app->levelNumber, 5);
  EXPECT_EQ(app->levelReached, 4);
  EXPECT_EQ(app->levelString, LevelDat(1, 5));
  EXPECT_EQ(P(PlayerSlot::clearTimer), 0.0f);
  EXPECT_TRUE(Has(Sounds(), 7));
  Frame();
  EXPECT_GT(app->blockCount, 0);
  EXPECT_FALSE(Drew("LEVEL"));
}

TEST_F(LevelFlow, TheLastRoomEndsTheRunWithItsOwnSoundAndStopsTheMusic) {
  ClearedRoom(5);
  // Set by hand so that its fall to 0 shows the clearing of the last room switching it off.
  app->tunePlaying = 1;
  Frame(3);
  EXPECT_EQ(Sounds(), std::vector<int>{12});
  EXPECT_EQ(fake.CountOf("StopMusic"), 1);
  EXPECT_EQ(app->tunePlaying, 0);
  Frame(118);
  EXPECT_EQ(app->gameOver, 1);
  EXPECT_EQ(app->levelReached, 5);
  // The timer goes back to 60 here, not to 0 as between rooms. The repeat therefore starts beyond
  // the early count at which the sound plays.
  EXPECT_EQ(P(PlayerSlot::clearTimer), 60.0f);
  fake.ClearCalls();
  Frame(200);  // the banner texts stay, the cycle repeats silently
  EXPECT_TRUE(Sounds().empty());
  EXPECT_TRUE(Drew("COMPLETE"));
  EXPECT_EQ(app->levelNumber, 5);
}

TEST_F(LevelFlow, HoldingTheLastBlockKeepsTheRoomOpen) {
  ClearedRoom(1);
  // No block is left in the cells, so the count of 1 expected below comes from the one in the
  // mouth.
  P(PlayerSlot::held) = 33;
  Frame(5);
  EXPECT_EQ(app->blockCount, 1);
  EXPECT_EQ(P(PlayerSlot::clearTimer), 0.0f);
  // Spitting it out: it is in no sweep's count in that frame, yet the room stays open.
  Press({'Z', Key::Right});
  // With the frame inside Press this makes twenty, by which time the mouth is empty and the block
  // is on its way to (26, 35).
  Frame(19);
  EXPECT_EQ(P(PlayerSlot::held), 0.0f);
  EXPECT_EQ(P(PlayerSlot::clearTimer), 0.0f);
  Frame(30);
  EXPECT_EQ(P(PlayerSlot::clearTimer), 0.0f);
  EXPECT_EQ(app->blockCount, 1);
}

TEST_F(LevelFlow, TheRoomIsClearedOnlyWhenTheLastPopHasFaded) {
  ClearedRoom(2);
  // Three equal blocks side by side on the floor pop without the player. The timer is still 0
  // after 30 frames and starts on the 31st.
  for (int x = 30; x <= 32; ++x) Put(x, 35, 36);
  Frame(29);
  EXPECT_EQ(P(PlayerSlot::clearTimer), 0.0f);
  Frame();
  EXPECT_EQ(P(PlayerSlot::clearTimer), 0.0f);
  Frame();
  EXPECT_EQ(P(PlayerSlot::clearTimer), 1.0f);
}

TEST_F(LevelFlow, ARestartRequestRebuildsTheRoom) {
  Start(1, 3);
  const std::string room = app->levelString;
  Frame();
  // Two cells are spoilt so that the comparison below can tell a rebuilt room from one left as it
  // was.
  Put(30, 30, 0);
  Put(29, 29, 35);
  P(PlayerSlot::restartRequest) = 1;
  Frame();
  EXPECT_EQ(P(PlayerSlot::restartRequest), 0.0f);
  EXPECT_EQ(app->levelNumber, 3);
  EXPECT_EQ(app->levelString, room);
  for (int c = 0; c < 25; ++c)
    for (int r = 0; r < 18; ++r) {
      // The level string holds 18 rows of 25 characters, and the room sits 20 cells in on both
      // axes. A 'C' in column 5 of row 2 is room[55] and must appear as tile 32 at (25, 22).
      const char ch = room[c + 25 * r];
      if (ch >= 'A' && ch <= 'J') {
        EXPECT_EQ(Tile(20 + c, 20 + r), 30 + (ch - 'A'));
      }
    }
}

TEST_F(LevelFlow, TheHeadsUpTextsFollowPackLevelAndRetries) {
  struct Case {
    int pack, level, retries;
    // Expected texts are written without spaces, because spaces leave no glyph to read back. An
    // empty list means that neither unlocking text may appear.
    std::vector<std::string> unlock;
  } cases[] = {
      {1, 1, 3, {"ReachLevel4tounlock", "thenextpack"}},
      {7, 3, 2, {"ReachLevel4tounlock", "thenextpack"}},
      {2, 4, 1, {"Nextpack", "unlocked"}},
      {8, 1, 0, {}},
      {9, 5, 3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pack * 10 + c.level);
    Start(c.pack, c.level);
    // Has to follow Start, which sets the retries back to 3.
    app->retries = c.retries;
    Frame();
    EXPECT_TRUE(Drew("Level" + std::to_string(c.level) + "/5"));
    EXPECT_TRUE(Drew("Retries:" + std::to_string(c.retries)));
    for (const std::string& t : c.unlock) EXPECT_TRUE(Drew(t)) << t;
    EXPECT_EQ(Drew("ReachLevel4tounlock") || Drew("Nextpack"), !c.unlock.empty());
    // "Retries" is the last text drawn; red when none are left.
    const float* last = app->drawList + app->drawCount - 15;
    // drawCount counts floats, fifteen to a draw, so this reads the red of the final one. Running
    // out of retries wins over the other choice: pack 8 with none left gives 255, while pack 9
    // with three gives 100.
    EXPECT_EQ(last[10], c.retries < 1 ? 255.0f : (c.unlock.empty() ? 100.0f : 128.0f));
  }
}

TEST_F(LevelFlow, WithTheHudHiddenOnlyTheRoomIsDrawnButBackStillPauses) {
  Start(1);
  app->hudHidden = 1;
  Frame();
  app->InGame();
  EXPECT_FALSE(Drew("Retries:3"));
  EXPECT_FALSE(Drew("Level1/5"));
  EXPECT_TRUE(ImagesOf(97).empty());
  fake.ClearCalls();
  Hold(Key::Escape);
  app->InGame();
  EXPECT_EQ(app->pauseOpen, 1);
  EXPECT_EQ(app->pauseDir, 1);
  EXPECT_EQ(app->keyLatch, 1);
  EXPECT_EQ(app->pauseCursor, 0);
  EXPECT_TRUE(Has(Sounds(), 98));
  auto volume = fake.CallsNamed("SetChannelVolume");
  ASSERT_FALSE(volume.empty());
  // The calls were cleared just before the key went down, so the first volume call belongs to the
  // opening of the panel.
  EXPECT_EQ(volume[0].args[1], 0.5f);
}

TEST_F(LevelFlow, BackDoesNothingWhileTheKeyLatchIsHeldAndThePauseButtonOpensThePanel) {
  Start(1);
  app->keyLatch = 1;
  Hold(Key::Escape);
  app->InGame();
  EXPECT_EQ(app->pauseOpen, 0);
  ReleaseAll();
  ASSERT_EQ(ImagesOf(97).size(), 1u);
  EXPECT_FLOAT_EQ(app->drawList[app->drawCount - 15 + 7], 0.2f);  // faint for the keyboard
  // imageDims keeps three entries per image, so image 97 begins at 291. The 32 by 32 size gives
  // the button an area that contains the touch at (20, 10).
  app->imageDims[3 * 97] = 32;
  app->imageDims[3 * 97 + 1] = 32;
  app->artScale = 1.0f;
  app->pointerDown = 1;
  app->touchX[0] = 20;
  app->touchY[0] = 10;
  app->InGame();
  EXPECT_EQ(app->pauseOpen, 1);
  EXPECT_EQ(app->pointerLatch, 1);
}

TEST_F(LevelFlow, TutorialHintsFollowThePlayerThroughTheFirstRoom) {
  Start(1);
  Frame();
  EXPECT_TRUE(Drew("Jump"));
  P(PlayerSlot::x) = 29;
  // Action 11 is the climb of two cells. Together with the new column it moves the tutorial from
  // jumping to eating.
  P(PlayerSlot::action) = 11;
  Frame();
  EXPECT_EQ(app->tutorialStep, 1);
  EXPECT_TRUE(Drew("Eat"));
  EXPECT_FALSE(Drew("Jump"));
  app->tutorialStep = 5;
  Frame();
  EXPECT_FALSE(Drew("Eat") || Drew("Spit") || Drew("Jump"));

  // Each pair breaks one condition of the hint: the first has the right pack but input method 2,
  // the second the keyboard but another pack.
  for (auto [pack, method] : {std::pair{1, 2}, {2, 0}}) {
    Start(pack);
    app->inputMethod = method;
    Frame();
    EXPECT_FALSE(Drew("Jump")) << pack << " " << method;
  }
}

TEST_F(LevelFlow, TheCameraClosesAnEighthOfTheWayOneFrameBehind) {
  Start(1);
  Frame();
  EXPECT_EQ(app->cameraX, 0.0f);  // no target yet
  // Cells are 32 pixels wide, so the target is 896 - 320 = 576, and the first step covers 72 of
  // it.
  const float target = 28 * 32 - 320.0f;
  EXPECT_EQ(app->cameraTargetX, target);
  Frame();
  EXPECT_FLOAT_EQ(app->cameraX, target / 8);
  EXPECT_FLOAT_EQ(P(PlayerSlot::starDrift), 4.0f - 2 * 0.025f);
  Frame(400);
  EXPECT_NEAR(app->cameraX, target, 0.01f);
  // The drift loses 0.025 a frame from 4.0, reaches 0.2 after 152 frames and stays there.
  EXPECT_FLOAT_EQ(P(PlayerSlot::starDrift), 0.2f);
}

TEST_F(LevelFlow, BackgroundEasesTowardItsTarget) {
  Start(1);
  app->backColour[0] = 0;
  app->backTarget[0] = 60;
  Frame();
  EXPECT_FLOAT_EQ(app->backColour[0], 1.0f);
  // The clear colour already carries the eased value in the same frame.
  EXPECT_FLOAT_EQ(app->clsRed, 1.0f);
}

TEST_F(LevelFlow, AWarpStartsTheRunWhenLoadingHasEndedThenJumpsToTheRoom) {
  app->Warp(3, 4);
  app->screenMode = 1;
  app->loadStep = 2;
  app->WarpStep();
  EXPECT_EQ(app->screenMode, 1);  // still loading
  app->loadStep = 0;
  app->inputMethod = 2;
  app->WarpStep();
  EXPECT_EQ(app->screenMode, 11);
  EXPECT_EQ(app->selectedPack, 3);
  EXPECT_EQ(app->inputMethod, 0);
  // The warp step only asks for the run. LoadGame builds room 1 of the pack, and the next warp
  // step can then move on to room 4.
  app->LoadGame();
  app->WarpStep();
  EXPECT_EQ(app->levelNumber, 4);
  EXPECT_EQ(app->levelString, LevelDat(3, 4));
  app->WarpStep();
  EXPECT_EQ(app->levelNumber, 4);
  EXPECT_EQ(app->warpPack, 0);
  EXPECT_EQ(app->warpLevel, 0);
}

TEST_F(LevelFlow, AWarpOutsideTheTableIsIgnored) {
  app->Warp(0, 1);
  EXPECT_EQ(app->warpPack, 0);
  app->Warp(10, 1);
  EXPECT_EQ(app->warpPack, 0);
  // An unknown level does not cancel the warp as an unknown pack does: the pack is kept and the
  // level becomes 1.
  app->Warp(2, 9);
  EXPECT_EQ(app->warpPack, 2);
  EXPECT_EQ(app->warpLevel, 1);
}
