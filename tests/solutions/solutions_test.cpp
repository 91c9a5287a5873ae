// Every recorded solution (solutions.txt, found by tools/solver) replayed from the start of its
// room with the real frame loop: the room is cleared, and the run moves on to the next room, or
// after the fifth ends with that room reached.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "levels/level_table.h"
#include "levels/solutions.h"
#include "room_case_name.h"
#include "room_player.h"

namespace {

struct Solution {
  int pack = 0, level = 0;
  std::string moves;  // for a room still open, why
};

// The file as the game reads its copy of it; `error` names the first damaged line.
SolutionTable Table(std::string& error) {
  return solver::ReadSolutions(std::string(GOBBLOX_SOURCE_DIR) + "/tests/solutions/solutions.txt",
                               error);
}

// The solved rooms, or with open set the rooms without a solution: shown to have none ("proof PACK
// LEVEL how") or not cleared by the solver ("open PACK LEVEL why").
std::vector<Solution> Solutions(bool open = false) {
  std::string error;
  const SolutionTable table = Table(error);
  std::vector<Solution> out;
  if (open) {
    for (const SolutionTable::Note& n : table.Notes())
      if (n.word == "open" || n.word == "proof") out.push_back({n.pack, n.level, n.text});
    return out;
  }
  for (const SolutionTable::Room& r : table.Rooms()) {
    Solution s{r.pack, r.level, {}};
    for (const std::string& m : r.moves) s.moves += " " + m;
    out.push_back(s);
  }
  return out;
}

class RecordedSolution : public ::testing::TestWithParam<Solution> {};

}  // namespace

TEST(RecordedSolutions, EveryLineReads) {
  std::string error;
  Table(error);
  EXPECT_EQ(error, "");
}

// A room is either solved or listed as open with the reason; none is forgotten or listed twice.
TEST(RecordedSolutions, EveryRoomIsSolvedOrListedOpen) {
  bool seen[kPacks + 1][kLevelsPerPack + 1] = {};
  auto all = Solutions();
  for (const Solution& s : Solutions(true)) {
    EXPECT_FALSE(s.moves.empty()) << "open room " << s.pack << " " << s.level
                                  << " without a reason";
    all.push_back(s);
  }
  for (const Solution& s : all) {
    ASSERT_TRUE(s.pack >= 1 && s.pack <= kPacks && s.level >= 1 && s.level <= kLevelsPerPack)
        << s.pack << " " << s.level;
    EXPECT_FALSE(seen[s.pack][s.level]) << "room " << s.pack << " " << s.level << " twice";
    seen[s.pack][s.level] = true;
  }
  for (int p = 1; p <= kPacks; ++p)
    for (int l = 1; l <= kLevelsPerPack; ++l)
      EXPECT_TRUE(seen[p][l]) << "no line for room " << p << " " << l;
}

TEST_P(RecordedSolution, ClearsTheRoom) {
  const Solution& s = GetParam();
  solver::RoomPlayer room;
  room.Start(s.pack, s.level);
  const auto moves = solver::SplitMoves(s.moves);
  ASSERT_FALSE(moves.empty());
  for (size_t i = 0; i < moves.size(); ++i) {
    const solver::Outcome o = room.Play(moves[i]);
    ASSERT_NE(o, solver::Outcome::kCapHit)
        << "move " << i + 1 << " (" << moves[i] << ") never settles";
    if (i + 1 < moves.size())
      ASSERT_EQ(o, solver::Outcome::kRest) << "cleared early, at move " << i + 1;
    else
      ASSERT_EQ(o, solver::Outcome::kCleared) << "blocks left after the last move";
  }
  room.FinishClear();
  if (s.level < kLevelsPerPack) {
    EXPECT_EQ(room.app->levelNumber, s.level + 1);
    EXPECT_EQ(room.app->levelReached, s.level);
    EXPECT_EQ(room.app->gameOver, 0);
  } else {
    EXPECT_EQ(room.app->gameOver, 1);
    EXPECT_EQ(room.app->levelReached, 5);
  }
}

// The same solutions played the other ways a player may play: eating and spitting hold-free (each
// "AL" pressed as A, then Left, once the creature can act), and with every key of the room rebound
// to one the game never bound.
class RecordedSolutionOtherwise : public ::testing::TestWithParam<Solution> {};

std::string PressThenDirection(const std::string& move) {
  std::string out;
  for (size_t i = 0; i < move.size(); ++i) {
    out += move[i];
    if (move[i] == 'A' && i + 1 < move.size() && move[i + 1] != '+') out += '+';
  }
  return out;
}

TEST(RecordedSolutionOtherwise, PressThenDirectionSplitsEveryEatAndSpit) {
  EXPECT_EQ(PressThenDirection("AL"), "A+L");
  EXPECT_EQ(PressThenDirection("J+AD"), "J+A+D");
  EXPECT_EQ(PressThenDirection("R"), "R");
}

TEST_P(RecordedSolutionOtherwise, ClearsTheRoomHoldFreeAndWithReboundKeys) {
  const Solution& s = GetParam();
  for (const bool holdFree : {true, false}) {
    SCOPED_TRACE(holdFree ? "hold-free" : "rebound keys");
    solver::RoomPlayer room;
    room.Start(s.pack, s.level);
    if (holdFree) {
      room.app->options[Option::HoldFree] = 1;
    } else {
      const std::pair<char, int> own[] = {
          {'L', Bind::Left}, {'R', Bind::Right}, {'D', Bind::Down}, {'A', Bind::A}, {'J', Bind::B}};
      const int keys[] = {Key::Digit0 + 4, Key::Digit0 + 6, Key::Digit0 + 5, Key::Tab, 'Q'};
      for (size_t i = 0; i < std::size(own); ++i) {
        room.app->bindings.BindKey(own[i].second, keys[i]);
        room.ownKeys[own[i].first] = keys[i];
      }
    }
    const auto moves = solver::SplitMoves(s.moves);
    for (size_t i = 0; i < moves.size(); ++i) {
      const std::string move = holdFree ? PressThenDirection(moves[i]) : moves[i];
      const solver::Outcome o = room.Play(move);
      ASSERT_NE(o, solver::Outcome::kCapHit) << "move " << i + 1 << " (" << move << ")";
      ASSERT_EQ(o, i + 1 < moves.size() ? solver::Outcome::kRest : solver::Outcome::kCleared)
          << "move " << i + 1 << " (" << move << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Rooms, RecordedSolution, ::testing::ValuesIn(Solutions()),
                         RoomCaseName<Solution>);
INSTANTIATE_TEST_SUITE_P(Rooms, RecordedSolutionOtherwise, ::testing::ValuesIn(Solutions()),
                         RoomCaseName<Solution>);
