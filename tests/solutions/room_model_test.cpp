// The solver's lean room model against the real game: the same moves, quick ones included, leave
// the same tiles, player and held block after the same number of frames, in rooms of every pack.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "room_case_name.h"
#include "room_player.h"
#include "solver/room_model.h"
#include "solver/stand_moves.h"

namespace {

using solver::kModelCells;

// Copies the model's window of the real game's level map into the model's own cell order, so index
// i means the same cell in this array and in RoomModel::cells. Only the tile field of each map
// cell is taken.
void Tiles(const solver::RoomPlayer& rp, uint8_t* tiles) {
  for (int y = solver::kModelTop; y < solver::kModelTop + solver::kModelH; ++y)
    for (int x = solver::kModelLeft; x < solver::kModelLeft + solver::kModelW; ++x)
      tiles[solver::ModelIndex(x, y)] =
          static_cast<uint8_t>(rp.app->levelMap[Cell::Index(x, y) + Cell::tile]);
}

// Returns an empty string when both sides agree; otherwise it names every mismatch, so comparing
// against "" makes one failed assertion print them all. The frame count is compared too, so a
// model that ends in the right place at the wrong time still fails.
std::string Differences(const solver::RoomPlayer& rp, const solver::RoomModel& m) {
  uint8_t tiles[kModelCells];
  Tiles(rp, tiles);
  std::string out;
  for (int i = 0; i < kModelCells; ++i)
    if (tiles[i] != m.cells[i].tile) out += " cell " + std::to_string(i);
  const float* pl = rp.app->player;
  if (pl[PlayerSlot::x] != m.player.x || pl[PlayerSlot::y] != m.player.y) out += " player cell";
  if (pl[PlayerSlot::facing] != m.player.facing) out += " facing";
  if (pl[PlayerSlot::held] != m.player.held) out += " held";
  if (rp.frames != m.frames)
    out += " frames " + std::to_string(rp.frames) + " vs " + std::to_string(m.frames);
  return out;
}

struct Case {
  int pack, level;
  unsigned seed;
};

class ModelAgrees : public ::testing::TestWithParam<Case> {};

// The seed is unique to each room because levels stay below 10: pack 3 level 4 gives 34. A failing
// room therefore repeats the same plays on every run.
std::vector<Case> EveryRoom() {
  std::vector<Case> cases;
  for (int p = 1; p <= 9; ++p)
    for (int l = 1; l <= 5; ++l) cases.push_back({p, l, static_cast<unsigned>(p * 10 + l)});
  return cases;
}

}  // namespace

// Random plays: walk to a random stand where an eat or spit does something, and do it, one time in
// four with a quick move after it; a few walks and turns that go nowhere in between.
TEST_P(ModelAgrees, MoveForMove) {
  const Case c = GetParam();
  solver::RoomPlayer rp;
  rp.Start(c.pack, c.level);
  uint8_t tiles[kModelCells];
  Tiles(rp, tiles);
  solver::RoomModel m;
  const float* pl = rp.app->player;
  auto stand = [&] {
    return solver::StandId(static_cast<int>(pl[PlayerSlot::x]), static_cast<int>(pl[PlayerSlot::y]),
                           pl[PlayerSlot::facing] > 0 ? 1 : -1);
  };
  m.Load(tiles, solver::StandX(stand()), solver::StandY(stand()), solver::StandFacing(stand()), 0);
  // Differences compares running totals, so the model has to begin at the count the real room has
  // already reached.
  m.frames = rp.frames;
  std::mt19937 rng(c.seed);
  const char* acts[] = {"AL", "AR", "AD"};
  solver::Reach reach;
  for (int i = 0; i < 60; ++i) {
    Tiles(rp, tiles);
    const int held = static_cast<int>(pl[PlayerSlot::held]);
    // Eats and spits change the tiles, so the reachable stands are worked out afresh before each
    // play.
    reach.From(tiles, held > 0, stand());
    std::vector<std::pair<int, int>> options;
    for (int s : reach.stands)
      for (int a = 0; a < 3; ++a) {
        const int x = solver::StandX(s) + (a == 0   ? -1
                                           : a == 1 ? 1
                                                    : 0),
                  y = solver::StandY(s) + (a == 2);
        const int t = tiles[solver::ModelIndex(x, y)];
        const bool roomAbove =
            tiles[solver::ModelIndex(solver::StandX(s), solver::StandY(s) - 1)] == 0;
        // With empty hands, the target cell must hold a tile from 30 to 39. With a block held, a
        // sideways spit needs an empty target, while a downward one needs the cell above the stand
        // empty, whatever lies below.
        if (held == 0 ? (t >= 30 && t < 40) : a < 2 ? t == 0 : roomAbove) options.push_back({s, a});
      }
    if (options.empty()) return;
    const auto [to, a] = options[rng() % options.size()];
    std::vector<std::string> moves;
    for (int mv : reach.PathTo(to)) moves.push_back(solver::kWalkMoves[mv]);
    // This extra step can leave the player away from the chosen stand, so the act may do nothing
    // there. Both sides get the same string and must still agree.
    if (rng() % 3 == 0) moves.push_back(solver::kWalkMoves[rng() % 3]);
    moves.push_back(acts[a]);
    if (rng() % 4 == 0)
      moves.back() += std::string("+") + solver::kMoves[rng() % solver::kMoveCount];
    for (const std::string& move : moves) {
      const solver::Outcome o = rp.Play(move);
      const bool settled = m.Play(move, solver::RoomPlayer::kCap);
      // The clear is compared first because it ends the case. After that both sides must agree on
      // whether the move settled within the cap, and only then are the rooms compared.
      ASSERT_EQ(o == solver::Outcome::kCleared, m.cleared) << "play " << i << " " << move;
      if (o == solver::Outcome::kCleared) return;
      ASSERT_EQ(o == solver::Outcome::kRest, settled) << "play " << i << " " << move;
      ASSERT_EQ(Differences(rp, m), "") << "after play " << i << " " << move;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Rooms, ModelAgrees, ::testing::ValuesIn(EveryRoom()), RoomCaseName<Case>);

// Every stand the walking moves reach on the tiles is where the model's player stands after the
// same moves.
TEST(StandMoves, MatchTheModel) {
  for (const auto& room : {std::pair{1, 1}, {4, 3}, {7, 2}, {8, 5}, {9, 4}}) {
    solver::RoomPlayer rp;
    rp.Start(room.first, room.second);
    uint8_t tiles[kModelCells];
    Tiles(rp, tiles);
    const float* pl = rp.app->player;
    const int start = solver::StandId(static_cast<int>(pl[PlayerSlot::x]),
                                      static_cast<int>(pl[PlayerSlot::y]), 1);
    solver::Reach reach;
    // False stands for empty hands, matching the 0 that Load gets as the held block below.
    reach.From(tiles, false, start);
    for (int s : reach.stands)
      for (int mv = 0; mv < 3; ++mv) {
        // A fresh model for each pair of stand and move keeps one step from affecting the next.
        solver::RoomModel m;
        m.Load(tiles, solver::StandX(s), solver::StandY(s), solver::StandFacing(s), 0);
        ASSERT_TRUE(m.Play(solver::kWalkMoves[mv], solver::RoomPlayer::kCap));
        EXPECT_EQ(solver::StandId(m.Px(), m.Py(), m.player.facing > 0 ? 1 : -1),
                  solver::WalkStep(tiles, false, s, mv))
            << "room " << room.first << "-" << room.second << " stand " << s << " move " << mv;
      }
  }
}
