// The three cell queries on a raw level map, inline so that the block sweeps can call them per cell
// without a call across files. MyApp::isEmpty, isAt and isEdible are these on levelMap.
#pragma once

#include "levels/level_map.h"

namespace Cell {

inline bool InRange(int x, int y) { return x >= 0 && x < kCells && y >= 0 && y < kCells; }

// A block that slides, falls or pops is "busy": it reads as nothing, yet is not empty.
// Any cell read through its slots: a level map cell, the solver's model cell.
template <class CellT>
inline bool Busy(const CellT& c) {
  return c[slideX] != 0.0f || c[slideY] != 0.0f || c[popTimer] != 0.0f;
}

inline bool Empty(const float* map, int x, int y) {
  if (!InRange(x, y)) return false;
  const float* c = map + Index(x, y);
  return !Busy(c) && c[tile] == 0.0f;
}

inline int At(const float* map, int x, int y) {
  if (!InRange(x, y)) return 0;
  const float* c = map + Index(x, y);
  return Busy(c) ? 0 : static_cast<int>(c[tile]);
}

inline bool Edible(const float* map, int x, int y) {
  if (!InRange(x, y)) return false;
  const float* c = map + Index(x, y);
  return !Busy(c) && IsEdibleTile(c[tile]);
}

// A level map as the room the player's rules read (rules/player_rules.h).
struct MapRoom {
  const float* map;
  bool Empty(int x, int y) const { return Cell::Empty(map, x, y); }
  int At(int x, int y) const { return Cell::At(map, x, y); }
  bool Edible(int x, int y) const { return Cell::Edible(map, x, y); }
};

// The level map as the room's step reads it (rules/room_step.h): the cell queries, and the cell an
// eat or a spit works on (a spare one for a target off the map, never set so).
struct PlayMap : MapRoom {
  float* cells;
  float spare[kSize] = {};
  float* Target(int x, int y) { return InRange(x, y) ? cells + Index(x, y) : spare; }
};

}  // namespace Cell
