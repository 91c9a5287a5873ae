// Games side by side in one program, as tools/solver runs them: each has its own settings, and
// solutions replayed on several threads at once clear their rooms in the updates a lone replay
// takes.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "room_player.h"

namespace {

TEST(SideBySide, EachGameHasItsOwnSettings) {
  FakePlatform f1, f2;
  MyApp a(f1), b(f2);
  a.jscrw = 320.0f;
  a.DebugMode = 1;
  a.iCadeControls = 1;
  a.OnScreenControls = 1;
  a.CreditText[1] = "changed";
  const std::string dump = b.DumpState();
  for (const char* line :
       {"jscrw=640\n", "DebugMode=0\n", "iCadeControls=0\n", "OnScreenControls=0\n"})
    EXPECT_NE(dump.find(line), std::string::npos) << line;
  EXPECT_EQ(b.CreditText[1], "A Game by");
}

// The updates a room's recorded solution takes on the real game, or -1 when it does not clear.
int ReplayUpdates(const SolutionTable::Room& r) {
  solver::RoomPlayer rp;
  rp.Start(r.pack, r.level);
  for (size_t i = 0; i < r.moves.size(); ++i) {
    const solver::Outcome o = rp.Play(r.moves[i]);
    if ((o == solver::Outcome::kCleared) != (i + 1 == r.moves.size()) ||
        o == solver::Outcome::kCapHit)
      return -1;
  }
  return rp.frames;
}

TEST(SideBySide, ReplaysOnThreadsMatchLoneReplays) {
  std::string error;
  const SolutionTable table = solver::ReadSolutions(
      std::string(GOBBLOX_SOURCE_DIR) + "/tests/solutions/solutions.txt", error);
  ASSERT_EQ(error, "");
  const std::pair<int, int> rooms[] = {{1, 1}, {2, 3}, {4, 2}, {6, 5}};
  std::vector<const SolutionTable::Room*> picked;
  for (const auto& [pack, level] : rooms)
    if (const SolutionTable::Room* r = table.Find(pack, level)) picked.push_back(r);
  ASSERT_GE(picked.size(), 2u);
  std::vector<int> alone, together(picked.size(), 0);
  for (const SolutionTable::Room* r : picked) alone.push_back(ReplayUpdates(*r));
  std::vector<std::thread> threads;
  for (size_t k = 0; k < picked.size(); ++k)
    threads.emplace_back([&, k] { together[k] = ReplayUpdates(*picked[k]); });
  for (std::thread& t : threads) t.join();
  for (size_t k = 0; k < picked.size(); ++k) {
    EXPECT_GT(alone[k], 0) << picked[k]->pack << " " << picked[k]->level;
    EXPECT_EQ(together[k], alone[k]) << picked[k]->pack << " " << picked[k]->level;
  }
}

}  // namespace
