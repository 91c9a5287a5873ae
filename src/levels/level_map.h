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
}  // namespace Cell
