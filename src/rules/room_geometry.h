// Where a room lies: its 25 x 18 grid on the level map, the frame of wall round it, and the cell's
// size on the screen. Every part that walks a room's cells (the level table, the level map, the
// editor, practice, the solver) reads these.
#pragma once

namespace rules {

// The grid of a room, as the level table packs it and the editor draws it.
constexpr int kRoomCols = 25;
constexpr int kRoomRows = 18;
constexpr int kRoomCells = kRoomCols * kRoomRows;

// The level map is 66 x 66 cells; a room's top-left character sits on cell (20, 20).
constexpr int kMapCells = 66;
constexpr int kRoomLeft = 20;
constexpr int kRoomTop = 20;
constexpr int kRoomRight = kRoomLeft + kRoomCols - 1;  // last column
constexpr int kRoomBottom = kRoomTop + kRoomRows - 1;  // last row

// The room with a ring of wall round it, so that every neighbour of a room cell is inside: the
// solver's cells.
constexpr int kFrameLeft = kRoomLeft - 1;
constexpr int kFrameTop = kRoomTop - 1;
constexpr int kFrameCols = kRoomCols + 2;
constexpr int kFrameRows = kRoomRows + 2;

// A cell is 32 world pixels square.
constexpr int kCellPixels = 32;
constexpr float kCellSize = 32.0f;
// Cells are drawn while any part of them may show: up to two cells beyond each screen edge.
constexpr float kDrawMargin = 2.0f * kCellSize;

}  // namespace rules
