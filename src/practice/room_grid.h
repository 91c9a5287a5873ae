// A room as the level table writes it: 25 x 18 characters row by row ('0' empty, 'S' the start,
// 'A' to 'J' edible blocks, 'a' to 'j' fixed blocks, anything else wall). Practice plays any such
// grid: a room of the table, or one made in the editor.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "rules/room_geometry.h"

struct RoomGrid {
  static constexpr int kCols = rules::kRoomCols, kRows = rules::kRoomRows;
  static constexpr int kCells = rules::kRoomCells;
  std::array<char, kCells> cells{};

  // A text shorter than the grid leaves wall where it ends.
  static RoomGrid FromText(std::string_view text) {
    RoomGrid g;
    g.cells.fill('1');
    for (int i = 0; i < kCells && i < static_cast<int>(text.size()); ++i) g.cells[i] = text[i];
    return g;
  }
  static RoomGrid OfTable(int pack, int level);
  std::string Text() const { return std::string(cells.begin(), cells.end()); }
  char At(int col, int row) const { return cells[col + kCols * row]; }
};
