/*
 * Turns a room's grid into a solver position, lets it come to rest, and replays a clear on the
 * room model to measure it. GridPosition comes first, then Settle, and the position at rest goes
 * to MeasureRun with the moves. MeasureRun keeps its model and its place in the clear between
 * Steps, so the replay can pause between two moves.
 */
#include "generator/measures.h"

#include "editor/room_code.h"
#include "levels/solutions.h"
#include "rules/move_words.h"
#include "rules/room_geometry.h"
#include "rules/rule_numbers.h"
#include "solver/stand_moves.h"

namespace gen {

namespace {

constexpr int kMoveCap = 600;                 // frames a move may take to come to rest
constexpr int kRoomLeft = 20, kRoomTop = 20;  // where the level map puts the grid's first cell

// Colours keep their letter's place: 'C' gives 32 and the fixed 'c' gives 42.
int TileOf(char c) {
  if (c == '0' || c == 'S') return 0;
  if (c >= 'A' && c <= 'J') return 30 + (c - 'A');
  if (c >= 'a' && c <= 'j') return 40 + (c - 'a');
  return 15;  // a wall (the model needs no shading)
}

// True when some eat or spit from a stand the player reaches leaves the room with a colour that can
// never pop again (the quick dead check).
bool HasTrap(const solver::Position& p) {
  using namespace solver;
  Reach reach;
  reach.From(p.tiles.data(), p.held > 0, StandId(p.x, p.y, p.facing));
  for (int s : reach.stands)
    for (int a = 0; a < 3; ++a) {
      if (!ActsFrom(p.tiles.data(), p.held, s, a)) continue;
      RoomModel m;
      m.Load(p.tiles.data(), StandX(s), StandY(s), StandFacing(s), p.held);
      // Each try has its own freshly loaded model, since Play changes it. A move that fails to
      // play or clears the room is no trap.
      if (!m.Play(rules::kActParts[a], kMoveCap) || m.cleared) continue;
      if (LonelyColour(PositionOf(m))) return true;
    }
  return false;
}

}  // namespace

solver::Position GridPosition(const std::string& grid) {
  solver::Position p;
  // Cells outside the grid stay walls, which closes the room on every side.
  p.tiles.fill(15);
  for (int r = 0; r < room::kRows; ++r)
    for (int c = 0; c < room::kCols; ++c)
      p.tiles[solver::ModelIndex(kRoomLeft + c, kRoomTop + r)] =
          static_cast<uint8_t>(TileOf(grid[static_cast<size_t>(r * room::kCols + c)]));
  // A grid without a start puts the player on its first cell.
  const int start = room::StartCell(grid);
  p.x = kRoomLeft + (start < 0 ? 0 : start % room::kCols);
  p.y = kRoomTop + (start < 0 ? 0 : start / room::kCols);
  p.facing = 1;
  return p;
}

bool Settle(const solver::Position& built, solver::Position& out) {
  solver::RoomModel m;
  m.Load(built.tiles.data(), built.x, built.y, built.facing, built.held);
  if (!m.Settle(60 * 60) || !m.AtRest()) return false;
  out = solver::PositionOf(m);
  return true;
}

void MeasureRun::Begin(const solver::Position& from, const std::vector<std::string>& moves) {
  out_ = Measures{};
  out_.par = MoveCount(moves);
  m_.Load(from.tiles.data(), from.x, from.y, from.facing, from.held);
  moves_ = moves;
  next_ = 0;
  lastPut_ = -1;
  firstEat_ = true;
  done_ = false;
}

bool MeasureRun::Step(int maxMoves) {
  for (int n = 0; n < maxMoves && !done_; ++n) {
    if (next_ >= moves_.size()) {
      done_ = true;
      break;
    }
    const std::string& move = moves_[next_++];
    const bool acts = move[0] == 'A';
    // Taken before Play changes the model: the trap test and the fall below both need the room as
    // it stood.
    const solver::Position before = solver::PositionOf(m_);
    if (acts && HasTrap(before)) ++out_.traps;
    const bool holding = m_.player.held > 0.0f;
    if (!m_.Play(move, kMoveCap)) {
      done_ = true;
      break;
    }
    if (acts) {
      const int tx = static_cast<int>(m_.player.targetX), ty = static_cast<int>(m_.player.targetY);
      const int target = solver::ModelIndex(tx, ty);
      // holding was read before the move, so it tells an eat from a spit. The first eat is no
      // switch, and neither is eating the block just put down.
      if (!holding) {
        if (!firstEat_ && target != lastPut_) ++out_.switches;
        firstEat_ = false;
      } else {
        // The spat block falls down its column to the last open cell.
        int y = ty;
        // The player's own cell stops the fall too, though its tile may be empty. From ty 5, with
        // 6 and 7 open and 8 filled, y ends at 7.
        while (before.tiles[solver::ModelIndex(tx, y + 1)] == 0 &&
               solver::ModelIndex(tx, y + 1) != solver::ModelIndex(before.x, before.y))
          ++y;
        lastPut_ = move == "AD" ? target : solver::ModelIndex(tx, y);
      }
    }
    if (m_.cleared) done_ = true;
  }
  return done_;
}

Measures Measure(const solver::Position& from, const std::vector<std::string>& moves) {
  MeasureRun run;
  run.Begin(from, moves);
  while (!run.Step(1 << 20)) {
  }
  return run.Result();
}

}  // namespace gen
