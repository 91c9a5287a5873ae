// STUB until the solver library lands: the interface of solver/position.h and solver/search.h,
// with a search that decides nothing. Replaced by the real headers on merge.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/my_app.h"
#include "levels/level_map.h"
#include "levels/player_record.h"

namespace solver {

constexpr int kModelLeft = 19, kModelTop = 19;
constexpr int kModelW = 27, kModelH = 20;
constexpr int kModelCells = kModelW * kModelH;
// Row by row from the window's top left: (19,19) gives 0, (20,20) gives 27 + 1 = 28 and the last
// cell, (45,38), gives 539. Coordinates outside the window are not checked.
constexpr int ModelIndex(int x, int y) { return (y - kModelTop) * kModelW + (x - kModelLeft); }

struct Position {
  std::array<uint8_t, kModelCells> tiles{};
  int x = 0, y = 0, facing = 1, held = 0;
};

// Copies the window of the map and the player. The casts drop fractions, so the player should be
// at rest on whole cells. A facing of 0 counts as 1.
inline bool PositionOf(const MyApp& app, Position& out) {
  for (int y = kModelTop; y < kModelTop + kModelH; ++y)
    for (int x = kModelLeft; x < kModelLeft + kModelW; ++x)
      out.tiles[ModelIndex(x, y)] =
          static_cast<uint8_t>(app.levelMap[Cell::Index(x, y) + Cell::tile]);
  out.x = static_cast<int>(app.player[PlayerSlot::x]);
  out.y = static_cast<int>(app.player[PlayerSlot::y]);
  out.facing = app.player[PlayerSlot::facing] < 0.0f ? -1 : 1;
  out.held = static_cast<int>(app.player[PlayerSlot::held]);
  return true;
}

// The remainder by 10 counts both kinds of a colour together: 33 and 43 both go to count[3]. The
// held block is added because it is not among the tiles, and a colour with no blocks is fine.
inline bool LonelyColour(const Position& p) {
  int count[10] = {};
  for (uint8_t t : p.tiles)
    if (t >= 30 && t < 50) ++count[t % 10];
  if (p.held >= 30 && p.held < 50) ++count[p.held % 10];
  for (int c : count)
    if (c == 1 || c == 2) return true;
  return false;
}

class Search {
 public:
  enum class Verdict { Searching, Clearable, Dead, Undecided };
  void Start(const Position& from, long positionBudget) {
    (void)from, (void)positionBudget;
    verdict_ = Verdict::Searching;
  }
  // Decides on the first call, so a check that reaches the search ends at the next EditorCheckStep
  // as undecided, with 0 positions and no moves.
  Verdict Step(int maxPositions) {
    (void)maxPositions;
    return verdict_ = Verdict::Undecided;
  }
  Verdict verdict() const { return verdict_; }
  const std::vector<std::string>& moves() const { return moves_; }
  long positions() const { return 0; }

 private:
  Verdict verdict_ = Verdict::Searching;
  std::vector<std::string> moves_;
};

}  // namespace solver
