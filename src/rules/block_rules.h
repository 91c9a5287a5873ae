// A block's fall, written once for the game's block sweep and the solver's room model: a block
// drops a whole cell and eases in from one cell above; the mouth's hold keeps it in place. Both
// read the cell through its slots (cell[Cell::slideY] ...) and the room through room.At and
// room.Empty, as the player's rules do.
#pragma once

#include "levels/level_map.h"
#include "rules/rule_numbers.h"

namespace rules {

// One update of a cell's hold timer and of the ease of a block that has just dropped into it;
// true when the ease comes to rest in this update.
template <class CellT>
bool EaseFall(CellT& c) {
  if (c[Cell::holdTimer] > 0.0f) c[Cell::holdTimer] -= 1.0f;
  if (c[Cell::slideY] < 0.0f && c[Cell::holdTimer] < 1.0f) {
    c[Cell::slideY] += kBlockFallStep;
    if (c[Cell::slideY] > -kEaseSnap) {
      c[Cell::slideY] = 0.0f;
      return true;
    }
  }
  return false;
}

// Whether the block in (x, y) drops a cell in this update: an edible block at rest that the mouth
// does not hold, over an empty cell. The sweep then moves it down and sets its ease to -1.
template <class Room, class CellT>
bool Drops(const Room& room, const CellT& c, int x, int y) {
  return c[Cell::holdTimer] < 1.0f && Cell::IsEdibleTile(static_cast<float>(room.At(x, y))) &&
         room.Empty(x, y + 1);
}

}  // namespace rules
