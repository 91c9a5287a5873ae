// The solution demonstration on the fake platform: when H starts it, what the player's input does
// while it runs, and how it ends (cleared, or stopped by H or Back) with the room as it started.
#include <gtest/gtest.h>

#include <algorithm>

#include "levels/solutions.h"
#include "play_fixture.h"
#include "recorded_solutions.h"

namespace {

constexpr int kH = Key::LetterA + ('H' - 'A');
constexpr int kZ = Key::LetterA + ('Z' - 'A');

class SolutionDemo : public PlayTest {
 protected:
  SolutionDemo() {
    fake.texts["solutions.txt"] = RecordedSolutions();
    app->LoadSolutions();
  }

  // One update's worth of play: the key lock, the play frame and the pause button.
  void Update(int n = 1) {
    for (int i = 0; i < n; ++i) {
      app->UpdateLatches();
      app->Game();
      app->InGame();
      fake.ClearHits();
      if (fake.calls.size() > 20000) fake.ClearCalls();
    }
  }
  void Tap(int key) {
    fake.Press(key);
    Update();
    fake.Release(key);
  }

  // The room's tiles and the player's place, to compare a room with itself as it started.
  std::vector<float> Room() const {
    std::vector<float> r;
    for (int y = 0; y < ::Cell::kCells; ++y)
      for (int x = 0; x < ::Cell::kCells; ++x)
        r.push_back(app->levelMap[::Cell::Index(x, y) + ::Cell::tile]);
    r.push_back(app->player[PlayerSlot::x]);
    r.push_back(app->player[PlayerSlot::y]);
    r.push_back(app->player[PlayerSlot::held]);
    return r;
  }
};

struct RefusedCase {
  const char* name;
  int pack, level;
  void (*set)(MyApp&);
};

}  // namespace

TEST_F(SolutionDemo, HIsIgnoredWhenPausedOverClearingOrWithoutASolution) {
  const RefusedCase cases[] = {
      {"paused", 1, 2, [](MyApp& a) { a.pauseOpen = 1; }},
      {"run over", 1, 2, [](MyApp& a) { a.gameOver = 1; }},
      {"room clearing", 1, 2, [](MyApp& a) { a.player[PlayerSlot::clearTimer] = 5.0f; }},
      {"no solution (9-4)", 9, 4, [](MyApp&) {}},
      {"solutions missing", 1, 2,
       [](MyApp& a) {
         std::string error;
         a.solutions.Read("", "solutions.txt", error);
       }},
  };
  for (const RefusedCase& c : cases) {
    SCOPED_TRACE(c.name);
    app = std::make_unique<MyApp>(fake);
    app->LoadSolutions();
    Start(c.pack, c.level);
    Update(30);
    c.set(*app);
    Put(21, 21, 33);  // a mark a rebuilt room would lose
    Tap(kH);
    EXPECT_EQ(app->demoActive, 0);
    EXPECT_EQ(Tile(21, 21), 33.0f);
  }
}

TEST_F(SolutionDemo, TheCreaturePlaysAloneAndThePlayersKeysAndPointerAreIgnored) {
  Start(1, 2);
  Tap(kH);
  ASSERT_EQ(app->demoActive, 1);
  EXPECT_TRUE(Drew("Solution:move1of" + std::to_string(app->demoMoves) + "-Htostop"));

  // A second game, left alone, shows what the creature does by itself.
  FakePlatform quiet;
  quiet.texts = fake.texts;
  MyApp alone(quiet);
  alone.LoadSolutions();
  alone.selectedPack = 1;
  alone.LoadGame();
  alone.levelNumber = 2;
  alone.GetLevel(1, 2);
  quiet.Press(kH);
  alone.Game();
  alone.InGame();
  quiet.ClearHits();

  fake.keysDown = {Key::Left, Key::Up, kZ, Key::LetterA + ('X' - 'A')};
  fake.mouseX = fake.touchX[0] = 320;
  fake.mouseY = fake.touchY[0] = 240;
  fake.keysDown.insert(Key::Mouse);
  fake.keysDown.insert(Key::Touch0);
  for (int f = 0; f < 400; ++f) {
    app->CapturePointer();
    Update();
    alone.UpdateLatches();
    alone.Game();
    alone.InGame();
    if (quiet.calls.size() > 20000) quiet.ClearCalls();
    ASSERT_EQ(app->player[PlayerSlot::x], alone.player[PlayerSlot::x]) << "frame " << f;
    ASSERT_EQ(app->player[PlayerSlot::y], alone.player[PlayerSlot::y]) << "frame " << f;
    ASSERT_EQ(app->player[PlayerSlot::held], alone.player[PlayerSlot::held]) << "frame " << f;
  }
  EXPECT_GT(app->demoMove, 3);
  EXPECT_EQ(app->demoMove, alone.demoMove);
  EXPECT_EQ(app->pauseOpen, 0);
}

TEST_F(SolutionDemo, HOrBackStopsItAndTheRoomIsAsItStarted) {
  for (int stopKey : {kH, Key::Escape}) {
    SCOPED_TRACE(stopKey);
    app = std::make_unique<MyApp>(fake);
    app->LoadSolutions();
    Start(1, 3);
    const std::vector<float> fresh = Room();
    Update(20);
    Tap(kH);
    Update(300);
    ASSERT_EQ(app->demoActive, 1);
    ASSERT_NE(Room(), fresh);  // the creature has been at work
    fake.Press(stopKey);
    Update();
    EXPECT_EQ(app->demoActive, 0);
    EXPECT_EQ(Room(), fresh);
    EXPECT_EQ(app->pauseOpen, 0);  // Back stopped the demonstration without pausing
    Update(5);                     // still held: the key lock keeps Back from pausing now
    EXPECT_EQ(app->pauseOpen, 0);
    fake.Release(stopKey);
    EXPECT_EQ(app->retries, 3);
    EXPECT_FALSE(fake.hasSaved);
  }
}

TEST_F(SolutionDemo, LosingFocusEndsItUnderThePausePanel) {
  Start(1, 3);
  const std::vector<float> fresh = Room();
  Tap(kH);
  Update(300);
  ASSERT_EQ(app->demoActive, 1);
  app->OnSuspend();
  Update();
  EXPECT_EQ(app->demoActive, 0);
  EXPECT_EQ(Room(), fresh);
  EXPECT_EQ(app->pauseOpen, 1);
}

TEST_F(SolutionDemo, ClearingTheRoomShowsItEmptyThenBuildsItAgainWithNothingCounted) {
  Start(1, 1);
  const std::vector<float> fresh = Room();
  app->tutorialStep = 3;  // the tutorial starts again from its first hint
  Tap(kH);
  ASSERT_EQ(app->demoActive, 1);
  EXPECT_EQ(app->tutorialStep, 0);
  fake.ClearCalls();
  int emptyFrames = 0, maxTutorial = 0;
  std::vector<int> sounds;
  for (int f = 0; f < 20000 && app->demoActive == 1; ++f) {
    Update();
    if (app->blockCount == 0) ++emptyFrames;
    if (app->tutorialStep > maxTutorial) maxTutorial = app->tutorialStep;
    ASSERT_EQ(app->player[PlayerSlot::clearTimer], 0.0f) << "a completion began at frame " << f;
    for (int s : Sounds()) sounds.push_back(s);
    fake.ClearCalls();
  }
  EXPECT_EQ(app->demoActive, 0);
  EXPECT_GT(emptyFrames, 60);  // the cleared room stays in view a moment
  EXPECT_GT(maxTutorial, 0);   // the hints followed the creature
  EXPECT_EQ(app->tutorialStep, 0);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 6), 0);  // no completion fanfare
  EXPECT_EQ(Room(), fresh);
  EXPECT_EQ(app->levelNumber, 1);
  EXPECT_EQ(app->levelReached, 0);
  EXPECT_EQ(app->retries, 3);
  EXPECT_EQ(app->gameOver, 0);
  EXPECT_FALSE(fake.hasSaved);
}

TEST_F(SolutionDemo, ADamagedSolutionsFileIsReportedInOneLineAndItsGoodRoomsStillPlay) {
  fake.texts["solutions.txt"] = "1 2 L L AL\n1 3 L Q\n";
  fake.printed.clear();
  app->LoadSolutions();
  ASSERT_EQ(fake.printed.size(), 1u);
  EXPECT_EQ(fake.printed[0], "solutions.txt:2: 'Q' is not a move (L R J AL AR AD, or X+Y)");
  Start(1, 3);
  Tap(kH);
  EXPECT_EQ(app->demoActive, 0);
  Start(1, 2);
  Tap(kH);
  EXPECT_EQ(app->demoActive, 1);
  EXPECT_EQ(app->demoMoves, 3);
}
