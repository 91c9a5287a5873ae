// Layout of the level map (MyApp::levelMap): 66 x 66 cells of 10 floats, cell (x, y) at
// y * 1000 + x * 10.
#pragma once

#include "rules/room_geometry.h"

namespace Cell {
constexpr int tile = 0;
constexpr int slideX = 3;
constexpr int slideY = 4;
constexpr int popTimer = 6;
constexpr int holdTimer = 7;
constexpr int groupLabel = 8;
constexpr int workLabel = 9;
constexpr int kSize = 10;
constexpr int kRowStride = 1000;
constexpr int kCells = rules::kMapCells;

constexpr int Index(int x, int y) { return y * kRowStride + x * kSize; }

// A room's grid on the map (rules/room_geometry.h).
constexpr int kLevelLeft = rules::kRoomLeft;
constexpr int kLevelTop = rules::kRoomTop;
constexpr int kLevelRight = rules::kRoomRight;
constexpr int kLevelBottom = rules::kRoomBottom;

// Label of cells that take part in no group (moving, or nothing below).
constexpr int kNoGroup = 99999;

// Tile values (the tile slot); a block's colour is its value mod 10, so an edible block and a
// fixed one of the same colour match.
constexpr int kEmpty = 0;
constexpr int kWallSide = 5;       // 5 to 8: open beside or below, not above
constexpr int kWallTop = 10;       // 10 to 13: open above, a walkable top
constexpr int kWallEnclosed = 15;  // 15 to 18: walls all round, not drawn; the fill of a new map
constexpr int kEdible = 30;        // 30 to 39: falls when nothing holds it up
constexpr int kFixed = 40;         // 40 to 49: never moves, cannot be eaten

// "Open" for the wall shading: empty or a block.
constexpr bool IsOpenTile(float t) { return t < 5.0f || t > 20.0f; }
// The kinds below read a tile as the level map keeps it (a float) or as the solver does (a small
// int), each in its own type, with no conversion in the solver's loops.
template <class T>
constexpr bool IsWallTile(T t) {
  return t >= T(5) && t <= T(18);
}
template <class T>
constexpr bool IsBlockTile(T t) {
  return t > T(29) && t < T(50);
}
template <class T>
constexpr bool IsEdibleTile(T t) {
  return t > T(29) && t < T(40);
}
template <class T>
constexpr bool IsFixedTile(T t) {
  return t > T(39) && t < T(50);
}
constexpr bool IsEnclosedWall(float t) { return t > 14.0f && t < 20.0f; }
}  // namespace Cell
