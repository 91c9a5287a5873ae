// The packed level table and its run-length decoder.
#pragma once

#include <string>
#include <string_view>

#include "rules/room_geometry.h"

constexpr int kPacks = 9;
constexpr int kLevelsPerPack = 5;
constexpr int kLevelCols = rules::kRoomCols;
constexpr int kLevelRows = rules::kRoomRows;

// Decodes runs of (count letter, tile character); characters outside 'A'..'z' in a count position
// are skipped.
std::string Fizzcrunch(std::string_view packed);

// The packed string of a room; out-of-range packs or levels give pack 1 level 1.
std::string_view PackedLevel(int pack, int level);

// The decoded 450-character grid of a room.
std::string LevelDat(int pack, int level);

// The room of the table whose grid this is, as pack and level; false for any other grid. A room
// shared by its code is that room, with its par and recorded clear, wherever it is played.
bool TableRoomOf(std::string_view grid, int& pack, int& level);

// Where the player starts in a grid, as c + kLevelCols * r: its start cell 'S' (the last one,
// column by column from the top left, should there be more), else the first empty cell '0' in that
// order; -1 when there is neither. A grid shorter than the room is wall where it ends.
int StartCellOf(std::string_view grid);
