// Rooms of one's own as text: the share code "GBX1:" + packed grid + ":" + CRC-32 of the packed
// grid, the level table's packed form (spaces allowed), or a grid of 18 lines of 25 characters.
// Packs of five rooms: a name line and five room lines, "#" comments.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "rules/room_geometry.h"

namespace room {

constexpr int kCols = rules::kRoomCols, kRows = rules::kRoomRows, kCells = rules::kRoomCells;
constexpr std::string_view kCodePrefix = "GBX1:";
// Far above any real room text (a code is at most about 900 characters).
constexpr size_t kMaxText = 4096;
constexpr int kPackRooms = 5;
constexpr size_t kMaxPackBytes = 64 * 1024;
constexpr size_t kMaxNameLength = 40;

// The tile characters a room may hold.
bool IsTileChar(char c);

// The standard CRC-32 (the one of zlib and PNG).
uint32_t Crc32(std::string_view bytes);

// The grid packed as the level table packs it: runs of up to 52 of one character, each a count
// letter ("A".."Z" 1 to 26, "a".."z" 27 to 52) and the character.
std::string Pack(std::string_view grid);

// "GBX1:" + Pack(grid) + ":" + the CRC-32 of the packed string in 8 lowercase hex digits.
std::string ShareCode(std::string_view grid);

// A room read from text. `grid` is 450 tile characters; `notes` says what is odd yet playable
// (no start cell, a colour that can never pop).
struct Room {
  std::string grid;
  std::vector<std::string> notes;
};

// Reads a share code, a packed string or a grid. False with a one-line message naming the
// problem and where it is when the text is no room (damaged, cut short, too long, a wrong
// character, an open frame, two start cells).
bool ReadRoom(std::string_view text, Room& out, std::string& error);

// What a grid has that plays oddly: no start cell (then the first open cell column by column
// is the start, as the game chooses), a colour of fewer than three blocks. Empty when none.
std::vector<std::string> RoomNotes(std::string_view grid);

// A room of floor and frame, the player starting at its bottom left.
std::string EmptyRoom();

// The cell the game starts the player in (StartCellOf, the rule the game builds rooms by), for a
// grid of a whole room; -1 when it has no start and no empty cell, or is not a room's size.
int StartCell(std::string_view grid);

struct RoomPack {
  std::string name;
  std::array<std::string, kPackRooms> rooms;  // grids
  std::vector<std::string> notes;             // "LINE: note"
};

// Reads a pack file's text. `source` names it in the messages ("FILE:LINE: ...").
bool ReadPack(std::string_view text, const std::string& source, RoomPack& out, std::string& error);

// The text of a pack file: its name line and the five codes.
std::string PackText(const RoomPack& pack);
// The text of a pack (one ReadPack reads) with room `index` (0 to 4) replaced by `grid`'s share
// code: its name, comments, blank lines and other rooms stay as they were written.
std::string ReplaceRoom(std::string_view text, int index, const std::string& grid);

// A room with no block to clear (a fresh one, or a slot never filled): it would count as cleared
// the moment it starts.
bool Blockless(std::string_view grid);

// The rooms of a pack a run plays: those with blocks, in order. `leftOut` says which are left
// out ("rooms 2, 3 and 5 are empty"), empty when none is.
std::vector<std::string> PlayedRooms(const RoomPack& pack, std::string& leftOut);

}  // namespace room
