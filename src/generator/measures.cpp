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
      if (!m.Play(rules::kActParts[a], kMoveCap) || m.cleared) continue;
      if (LonelyColour(PositionOf(m))) return true;
    }
  return false;
}

}  // namespace

solver::Position GridPosition(const std::string& grid) {
  solver::Position p;
  p.tiles.fill(15);
  for (int r = 0; r < room::kRows; ++r)
    for (int c = 0; c < room::kCols; ++c)
      p.tiles[solver::ModelIndex(kRoomLeft + c, kRoomTop + r)] =
          static_cast<uint8_t>(TileOf(grid[static_cast<size_t>(r * room::kCols + c)]));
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

Measures Measure(const solver::Position& from, const std::vector<std::string>& moves) {
  Measures out;
  out.par = MoveCount(moves);
  solver::RoomModel m;
  m.Load(from.tiles.data(), from.x, from.y, from.facing, from.held);
  int lastPut = -1;  // model index where the block last spat came to rest
  bool firstEat = true;
  for (size_t i = 0; i < moves.size(); ++i) {
    const std::string& move = moves[i];
    const bool acts = move[0] == 'A';
    solver::Position before = solver::PositionOf(m);
    if (acts && HasTrap(before)) ++out.traps;
    const bool holding = m.player.held > 0.0f;
    if (!m.Play(move, kMoveCap)) break;
    if (!acts) continue;
    const int tx = static_cast<int>(m.player.targetX), ty = static_cast<int>(m.player.targetY);
    const int target = solver::ModelIndex(tx, ty);
    if (!holding) {
      if (!firstEat && target != lastPut) ++out.switches;
      firstEat = false;
    } else {
      // The spat block falls down its column to the last open cell.
      int y = ty;
      while (before.tiles[solver::ModelIndex(tx, y + 1)] == 0 &&
             solver::ModelIndex(tx, y + 1) != solver::ModelIndex(before.x, before.y))
        ++y;
      lastPut = move == "AD" ? target : solver::ModelIndex(tx, y);
    }
    if (m.cleared) break;
  }
  return out;
}

}  // namespace gen
