// The game's solver: from positions the player can reach (part of a room's solution, then random
// moves), the moves it finds clear the room in the real game; the quick dead check and a proof of
// no clear on small rooms; slices of any size give the answer of one long run; the eats and spits
// it works out without playing agree with the model that plays them.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "levels/solutions.h"
#include "room_case_name.h"
#include "room_player.h"
#include "solver/plain_act.h"
#include "solver/search.h"
#include "solver/stand_moves.h"

namespace {

using solver::Position;
using Verdict = solver::Search::Verdict;

SolutionTable Table() {
  std::string error;
  return solver::ReadSolutions(std::string(GOBBLOX_SOURCE_DIR) + "/tests/solutions/solutions.txt",
                               error);
}

struct RoomCase {
  int pack, level;
};

std::vector<RoomCase> SolvedRooms() {
  std::vector<RoomCase> out;
  const SolutionTable table = Table();
  for (const SolutionTable::Room& r : table.Rooms()) out.push_back({r.pack, r.level});
  return out;
}

class HintFrom : public ::testing::TestWithParam<RoomCase> {};

}  // namespace

// Part of the recorded solution, then a few random moves; the solver's answer from there is
// played in the real game: a clear at its last move, or (Dead) a room the search shows lost. The
// second trial follows the recording as hints do.
TEST_P(HintFrom, RandomPositionsOffTheSolution) {
  const RoomCase c = GetParam();
  const SolutionTable table = Table();
  const SolutionTable::Room* sol = table.Find(c.pack, c.level);
  ASSERT_NE(sol, nullptr);
  std::mt19937 rng(static_cast<unsigned>(c.pack * 100 + c.level));
  for (int trial = 0; trial < 2; ++trial) {
    solver::RoomPlayer room;
    room.Start(c.pack, c.level);
    if (!solver::WanderOff(room, sol->moves, rng)) continue;  // cleared on the way
    Position p;
    ASSERT_TRUE(room.Position(p));
    solver::Search search;
    if (trial == 1) {
      solver::RoomPlayer fresh;
      fresh.Start(c.pack, c.level);
      Position start;
      ASSERT_TRUE(fresh.Position(start));
      search.Follow(start, sol->moves);
    }
    search.Start(p, 20000000);
    while (search.Step(500) == Verdict::Searching) {
    }
    ASSERT_NE(search.verdict(), Verdict::Undecided) << "trial " << trial;
    if (search.verdict() == Verdict::Dead) continue;
    const std::vector<std::string>& hint = search.moves();
    ASSERT_FALSE(hint.empty());
    for (size_t i = 0; i < hint.size(); ++i) {
      const solver::Outcome o = room.Play(hint[i]);
      ASSERT_EQ(o, i + 1 == hint.size() ? solver::Outcome::kCleared : solver::Outcome::kRest)
          << "trial " << trial << " move " << i + 1 << " (" << hint[i] << ")";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Rooms, HintFrom, ::testing::ValuesIn(SolvedRooms()),
                         RoomCaseName<RoomCase>);

namespace {

// A small room drawn by hand: '#' wall, '.' empty, a digit d a block of colour d (tile 30 + d), a
// letter a..j a fixed block (40 + its place), 'P' the player facing right. The rows are placed at
// the room's top left; everything else is wall.
Position Drawn(const std::vector<std::string>& rows, int held = 0) {
  Position p;
  p.tiles.fill(5);
  for (size_t r = 0; r < rows.size(); ++r)
    for (size_t k = 0; k < rows[r].size(); ++k) {
      const char ch = rows[r][k];
      const int x = 20 + static_cast<int>(k), y = 20 + static_cast<int>(r);
      uint8_t& t = p.tiles[solver::ModelIndex(x, y)];
      t = ch == '#'                ? 5
          : ch >= '0' && ch <= '9' ? 30 + (ch - '0')
          : ch >= 'a' && ch <= 'j' ? 40 + (ch - 'a')
                                   : 0;
      if (ch == 'P') p.x = x, p.y = y;
    }
  p.held = held;
  return p;
}

}  // namespace

TEST(LonelyColour, CountsEveryBlockOfAColourAndTheHeldOne) {
  struct {
    const char* row;
    int held;
    bool lonely;
  } cases[] = {
      {"P..1.1.1..", 0, false},   // three of a colour
      {"P..1.1....", 0, true},    // two
      {"P..1.1....", 31, false},  // two and the held one
      {"P..1......", 0, true},    // one
      {"P..1.1.b..", 0, false},   // two and a fixed one of their colour
      {"P..b.b.b..", 0, true},    // fixed blocks only never move to meet
      {"P.........", 0, false},   // nothing left
      {"P..1.1.12.", 32, true},   // colour 2: one on the floor, one held
  };
  for (const auto& c : cases) {
    const Position p = Drawn({"#" + std::string(c.row) + "#", "############"}, c.held);
    EXPECT_EQ(solver::LonelyColour(p), c.lonely) << c.row << " held " << c.held;
  }
}

TEST(Search, ClearsASmallRoomAndProvesALostOne) {
  // Three blocks on one floor: carried together, they pop.
  const Position open = Drawn({"#P..1..1..1.#", "#############"});
  std::vector<std::string> moves;
  ASSERT_EQ(solver::Solve(open, 1000000, moves), Verdict::Clearable);
  solver::RoomModel m;
  m.Load(open.tiles.data(), open.x, open.y, open.facing, open.held);
  for (size_t i = 0; i < moves.size(); ++i) {
    ASSERT_TRUE(m.Play(moves[i], solver::RoomPlayer::kCap));
    EXPECT_EQ(m.cleared, i + 1 == moves.size()) << "move " << i + 1;
  }
  // The third block of the colour lies behind a wall: three of a kind, never together.
  const Position shut = Drawn({"#P..1..1.#1.#", "#############"});
  EXPECT_FALSE(solver::LonelyColour(shut));
  long positions = 0;
  EXPECT_EQ(solver::Solve(shut, 1000000, moves, &positions), Verdict::Dead);
  EXPECT_GT(positions, 0);
  // A budget too small to settle it says so.
  EXPECT_EQ(solver::Solve(shut, 3, moves), Verdict::Undecided);
}

// The search for the fewest moves proves its clear on a small room, no longer than the quick
// search's; following a recording from its start answers at once with the recording, and from a
// room on it with the rest of it.
TEST(Search, FewestMovesAndFollowingARecording) {
  const Position open = Drawn({"#P..1..1..1.#", "#############"});
  std::vector<std::string> quick;
  ASSERT_EQ(solver::Solve(open, 1000000, quick), Verdict::Clearable);
  solver::Search search;
  search.StartShortest(open, 1000000);
  while (search.Step(100) == Verdict::Searching) {
  }
  ASSERT_EQ(search.verdict(), Verdict::Clearable);
  const std::vector<std::string> fewest = search.moves();
  EXPECT_LE(fewest.size(), quick.size());
  solver::RoomModel m;
  m.Load(open.tiles.data(), open.x, open.y, open.facing, open.held);
  for (const std::string& move : fewest) ASSERT_TRUE(m.Play(move, solver::RoomPlayer::kCap));
  EXPECT_TRUE(m.cleared);

  search.Follow(open, quick);
  search.Start(open, 1000000);
  EXPECT_EQ(search.Step(1), Verdict::Clearable);
  EXPECT_EQ(search.moves(), quick);
  EXPECT_EQ(search.positions(), 0);
  // One act on: the recording from there, reached without a search of its own.
  m.Load(open.tiles.data(), open.x, open.y, open.facing, open.held);
  size_t i = 0;
  while (quick[i][0] != 'A') ASSERT_TRUE(m.Play(quick[i++], solver::RoomPlayer::kCap));
  ASSERT_TRUE(m.Play(quick[i++], solver::RoomPlayer::kCap));
  search.Start(solver::PositionOf(m), 1000000);
  EXPECT_EQ(search.Step(1000000), Verdict::Clearable);
  EXPECT_EQ(search.moves(),
            std::vector<std::string>(quick.begin() + static_cast<long>(i), quick.end()));
  // Forgotten, or a recording that clears nothing: the search runs from scratch.
  for (bool cleared : {true, false}) {
    search.Unfollow();
    if (!cleared) search.Follow(open, {"L", "R"});
    search.Start(open, 1000000);
    while (search.Step(1000) == Verdict::Searching) {
    }
    EXPECT_EQ(search.verdict(), Verdict::Clearable);
    EXPECT_GT(search.positions(), 0);
  }
}

// The turns of the search orders do not depend on the sizes of the slices.
TEST(Search, SlicesGiveTheAnswerOfOneRun) {
  for (const auto& room : {std::pair{4, 5}, {9, 3}, {9, 4}}) {
    solver::RoomPlayer rp;
    rp.Start(room.first, room.second);
    Position p;
    ASSERT_TRUE(rp.Position(p));
    std::vector<std::string> whole;
    long wholePositions = 0;
    const Verdict v = solver::Solve(p, 20000000, whole, &wholePositions);
    solver::Search search;
    search.Start(p, 20000000);
    int steps = 0;
    for (int slice = 1; search.Step(slice) == Verdict::Searching; slice = slice % 97 + 13) ++steps;
    EXPECT_GT(steps, 10);
    EXPECT_EQ(search.verdict(), v) << room.first << "-" << room.second;
    EXPECT_EQ(search.moves(), whole) << room.first << "-" << room.second;
    EXPECT_EQ(search.positions(), wholePositions) << room.first << "-" << room.second;
  }
}

// Every eat and spit the search works out without playing leaves the room the model leaves after
// playing it, from positions along random plays in rooms of every pack.
TEST(PlainAct, AgreesWithThePlayedModel) {
  int plain = 0;
  for (int pack = 1; pack <= 9; ++pack)
    for (int level = 1; level <= 5; level += 2) {
      solver::RoomPlayer rp;
      rp.Start(pack, level);
      std::mt19937 rng(static_cast<unsigned>(pack * 7 + level));
      for (int step = 0; step < 12; ++step) {
        Position p;
        ASSERT_TRUE(rp.Position(p));
        solver::Reach reach;
        reach.From(p.tiles.data(), p.held > 0, solver::StandId(p.x, p.y, p.facing));
        for (int s : reach.stands)
          for (int a = 0; a < 3; ++a)
            for (bool drops : {false, true}) {
              uint8_t out[solver::kModelCells];
              int held = -1, stand = -1;
              if (!solver::PlainAct(p.tiles.data(), p.held, s, a, drops, out, held, stand))
                continue;
              ++plain;
              solver::RoomModel m;
              m.Load(p.tiles.data(), solver::StandX(s), solver::StandY(s), solver::StandFacing(s),
                     p.held);
              ASSERT_TRUE(m.Play(a == 0 ? "AL" : a == 1 ? "AR" : "AD", solver::RoomPlayer::kCap));
              ASSERT_FALSE(m.cleared);
              for (int i = 0; i < solver::kModelCells; ++i)
                ASSERT_EQ(out[i], m.cells[i].tile) << pack << "-" << level << " cell " << i;
              ASSERT_EQ(held, m.player.held);
              ASSERT_EQ(stand, solver::StandId(m.Px(), m.Py(), m.player.facing > 0 ? 1 : -1));
            }
        std::vector<std::string> moves;
        if (!solver::RandomMove(p, rng, moves)) break;
        bool cleared = false;
        for (const std::string& mv : moves) cleared = rp.Play(mv) == solver::Outcome::kCleared;
        if (cleared) break;
      }
    }
  EXPECT_GT(plain, 1000);
}
