// The jump, in the real game, the solver's room model and its reach alike: from one stand, facing
// right, J climbs a step one or two cells high, hops a one-cell gap onto a step or leaps it; with
// a block in the mouth only a one-cell step is climbed. Each case is a small room drawn around the
// creature; all three must land it on the same stand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "room_player.h"
#include "rules/room_geometry.h"
#include "solver/position.h"
#include "solver/room_model.h"
#include "solver/stand_moves.h"

namespace {

struct JumpCase {
  const char* name;
  std::vector<std::pair<int, int>> walls;  // grid cells (column, row) made wall
  std::vector<std::pair<int, int>> gaps;   // floor cells made open
  bool holding;
  int dx, dy;  // where the jump ends, from the start; 0, 0: no jump
};

// The creature starts on column 5 of row 15, on the floor of row 16; a fixed block far off keeps
// the room from being cleared.
constexpr int kStartCol = 5, kStartRow = 15;

std::string JumpRoom(const JumpCase& c) {
  std::string g(rules::kRoomCells, '0');
  auto put = [&g](int col, int row, char ch) {
    g[static_cast<size_t>(row * rules::kRoomCols + col)] = ch;
  };
  for (int col = 0; col < rules::kRoomCols; ++col)
    for (int row = 0; row < rules::kRoomRows; ++row)
      if (col == 0 || row == 0 || col == rules::kRoomCols - 1 || row >= kStartRow + 1)
        put(col, row, '1');
  for (const auto& [col, row] : c.walls) put(col, row, '1');
  for (const auto& [col, row] : c.gaps) put(col, row, '0');
  put(kStartCol, kStartRow, 'S');
  put(20, kStartRow, 'a');
  return g;
}

class JumpRule : public ::testing::TestWithParam<JumpCase> {};

const JumpCase kJumpCases[] = {
    {"ClimbOne", {{6, 15}}, {}, false, 1, -1},
    {"ClimbOneHolding", {{6, 15}}, {}, true, 1, -1},
    {"ClimbTwo", {{6, 15}, {6, 14}}, {}, false, 1, -2},
    {"ClimbTwoHoldingStays", {{6, 15}, {6, 14}}, {}, true, 0, 0},
    {"ThreeHighStays", {{6, 15}, {6, 14}, {6, 13}}, {}, false, 0, 0},
    {"HopOntoAStep", {{7, 15}}, {{6, 16}}, false, 2, -1},
    {"HopUnderALowCeilingStays", {{7, 15}, {6, 14}, {5, 13}}, {{6, 16}}, false, 0, 0},
    {"HopHoldingStays", {{7, 15}}, {{6, 16}}, true, 0, 0},
    {"LeapAGap", {}, {{6, 16}}, false, 2, 0},
    {"LeapHoldingStays", {}, {{6, 16}}, true, 0, 0},
    {"CeilingStopsTheClimb", {{6, 15}, {5, 14}}, {}, false, 0, 0},
    {"FlatFloorStays", {}, {}, false, 0, 0},
};

TEST_P(JumpRule, GameModelAndReachLandAlike) {
  const JumpCase& c = GetParam();
  solver::RoomPlayer rp;
  rp.Start(1, 1);
  rp.app->BuildLevel(JumpRoom(c));
  if (c.holding) rp.app->player[PlayerSlot::held] = 31.0f;
  ASSERT_EQ(rp.Settle(solver::RoomPlayer::kCap), solver::Outcome::kRest);
  solver::Position start;
  ASSERT_TRUE(rp.Position(start));
  const int x0 = rules::kRoomLeft + kStartCol, y0 = rules::kRoomTop + kStartRow;
  ASSERT_EQ(start.x, x0);
  ASSERT_EQ(start.y, y0);
  const int want = solver::StandId(x0 + c.dx, y0 + c.dy, 1);

  const int before = rp.frames;
  ASSERT_EQ(rp.Play("J"), solver::Outcome::kRest);
  solver::Position game;
  ASSERT_TRUE(rp.Position(game));
  EXPECT_EQ(solver::StandId(game.x, game.y, game.facing), want) << "game";

  solver::RoomModel m;
  m.Load(start.tiles.data(), start.x, start.y, start.facing, start.held);
  ASSERT_TRUE(m.Play("J", solver::RoomPlayer::kCap));
  EXPECT_EQ(solver::StandId(m.Px(), m.Py(), 1), want) << "model";
  EXPECT_EQ(m.frames, rp.frames - before) << "model frames";

  EXPECT_EQ(solver::WalkStep(start.tiles.data(), c.holding, solver::StandId(x0, y0, 1), 2), want)
      << "reach";
}

INSTANTIATE_TEST_SUITE_P(Cases, JumpRule, ::testing::ValuesIn(kJumpCases),
                         [](const ::testing::TestParamInfo<JumpCase>& i) { return i.param.name; });

}  // namespace
