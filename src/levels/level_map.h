// Layout of the level map (MyApp::levelMap): 66 x 66 cells of 10 floats, cell (x, y) at
// y * 1000 + x * 10.
#pragma once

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
constexpr int kCells = 66;

constexpr int Index(int x, int y) { return y * kRowStride + x * kSize; }

// A room's 25 x 18 grid sits with its top-left character on cell (20, 20).
constexpr int kLevelLeft = 20;
constexpr int kLevelTop = 20;
constexpr int kLevelRight = 44;   // last column
constexpr int kLevelBottom = 37;  // last row

// Label of cells that take part in no group (moving, or nothing below).
constexpr int kNoGroup = 99999;

// Tile values: 0 empty, 5..18 walls (15..18 unshaded), 30..39 edible, 40..49 fixed blocks.
constexpr bool IsOpenTile(float t) { return t < 5.0f || t > 20.0f; }
constexpr bool IsBlockTile(float t) { return t > 29.0f && t < 50.0f; }
}  // namespace Cell
