// The solution demonstration in the real game, headless: H in room 4-3 plays its recorded
// solution at the room player's pace, so the room is empty exactly when the room player clears
// it; a moment later the room is back as it started, with the run's three retries and nothing
// saved.
#include <gtest/gtest.h>

#include <sstream>

#include "headless_run.h"
#include "recorded_solutions.h"
#include "room_player.h"

TEST(SolutionDemoE2e, HInRoom43ClearsItThenTheRoomIsBackAsItStarted) {
  const int frames = FramesToClear(4, 3);
  ASSERT_GT(frames, 0);
  constexpr int kH = 150;  // well after the warp has built the room and the player landed
  const int cleared = kH + frames - 1;  // the update of H builds the room and is its first frame
  constexpr int kHold = 90;             // the cleared room stays in view this long
  std::ostringstream script;
  script << kH - 1 << " dump before.txt\n"
         << kH << " tap H\n"
         << cleared - 1 << " dump last-block.txt\n"
         << cleared << " dump cleared.txt\n"
         << cleared << " shot cleared.png\n"
         << cleared + kHold + 60 << " dump after.txt\n";
  HeadlessRun run;
  ASSERT_EQ(run.Run(script.str(), {"--warp", "4", "3"}), 0) << run.stderrText;
  DumpMap before = run.Dump("before.txt"), last = run.Dump("last-block.txt"),
          empty = run.Dump("cleared.txt"), after = run.Dump("after.txt");

  EXPECT_EQ(before["demoActive"], "0");
  EXPECT_NE(last["blockCount"], "0");
  EXPECT_EQ(last["demoActive"], "1");
  EXPECT_EQ(empty["blockCount"], "0");
  EXPECT_EQ(empty["demoActive"], "1");
  EXPECT_EQ(empty["demoMove"], empty["demoMoves"]);
  EXPECT_EQ(empty["player.clearTimer"], "0");  // no completion sequence
  EXPECT_TRUE(FileExists(run.File("cleared.png")));

  EXPECT_EQ(after["demoActive"], "0");
  for (const char* field :
       {"levelNumber", "levelReached", "retries", "gameOver", "blockCount", "player.x", "player.y",
        "player.held", "player.clearTimer", "savedState"})
    EXPECT_EQ(after[field], before[field]) << field;
  EXPECT_EQ(after["retries"], "3");
  for (int y = 0; y < 66; ++y) {
    const std::string row = "tiles." + std::to_string(y);
    EXPECT_EQ(after[row], before[row]) << row;
  }
}
