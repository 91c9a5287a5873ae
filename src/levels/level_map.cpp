// Building the live level map from a room of the table, and the cell queries.
#include "levels/level_map.h"
#include "app/my_app.h"
#include "levels/cell_queries.h"
#include "levels/level_table.h"
#include "levels/player_record.h"

namespace {

// Map value of one grid character; -1 keeps the wall fill.
int TileOf(char c) {
  if (c == '0' || c == 'S') return Cell::kEmpty;
  if (c >= 'A' && c <= 'J') return Cell::kEdible + (c - 'A');
  if (c >= 'a' && c <= 'j') return Cell::kFixed + (c - 'a');
  return -1;
}

bool IsWallChar(char c) { return TileOf(c) < 0; }

// True when every character on the grid's outer frame is a wall: then every cell outside the
// room stays an enclosed wall, which lets the block sweeps skip them.
bool Framed(const std::string& grid) {
  if (grid.size() < static_cast<size_t>(kLevelCols * kLevelRows)) return false;
  for (int c = 0; c < kLevelCols; ++c)
    if (!IsWallChar(grid[c]) || !IsWallChar(grid[c + kLevelCols * (kLevelRows - 1)])) return false;
  for (int r = 0; r < kLevelRows; ++r)
    if (!IsWallChar(grid[kLevelCols * r]) || !IsWallChar(grid[kLevelCols * r + kLevelCols - 1]))
      return false;
  return true;
}

}  // namespace

int MyApp::GetLevel(int pack, int level) { return BuildLevel(RoomText(pack, level)); }

int MyApp::BuildLevel(std::string_view grid) {
  levelString = grid;

  p().SetSeed(p().Millisecs());
  for (float& c : backTarget) c = static_cast<float>(Rand(0, 4) * 20);

  for (int y = 0; y < Cell::kCells; ++y)
    for (int x = 0; x < Cell::kCells; ++x) {
      float* cell = levelMap + Cell::Index(x, y);
      for (int s = 0; s < Cell::kSize; ++s) cell[s] = 0.0f;
      cell[Cell::tile] = static_cast<float>(Cell::kWallEnclosed + (x + 3 * y) % 4);
    }

  ResetPlayers();
  player[PlayerSlot::x] = -1.0f;
  player[PlayerSlot::y] = -1.0f;
  player[PlayerSlot::facing] = 1.0f;

  const int cells = static_cast<int>(levelString.size());
  for (int c = 0; c < kLevelCols; ++c)
    for (int r = 0; r < kLevelRows; ++r) {
      const int i = c + kLevelCols * r;
      if (i >= cells) continue;  // a short grid keeps the wall fill
      const int t = TileOf(levelString[i]);
      if (t < 0) continue;
      const int x = Cell::kLevelLeft + c, y = Cell::kLevelTop + r;
      levelMap[Cell::Index(x, y) + Cell::tile] = static_cast<float>(t);
    }
  const int start = StartCellOf(levelString);
  if (start >= 0) {
    const int col = start % kLevelCols, row = start / kLevelCols;
    player[PlayerSlot::x] = static_cast<float>(Cell::kLevelLeft + col);
    player[PlayerSlot::y] = static_cast<float>(Cell::kLevelTop + row);
  }

  // Shade the walls in one pass; walls shaded earlier in the pass count as closed for the ones
  // after them.
  auto open = [this](int x, int y) { return Cell::IsOpenTile(levelMap[Cell::Index(x, y)]); };
  for (int x = 1; x <= 64; ++x)
    for (int y = 1; y <= 64; ++y) {
      float& t = levelMap[Cell::Index(x, y) + Cell::tile];
      if (Cell::IsEnclosedWall(t)) {
        if (open(x, y - 1))
          t -= static_cast<float>(Cell::kWallEnclosed - Cell::kWallTop);
        else if (open(x + 1, y) || open(x - 1, y) || open(x, y + 1))
          t -= static_cast<float>(Cell::kWallEnclosed - Cell::kWallSide);
      }
    }

  sweepAll = true;
  roomFramed = Framed(levelString);
  PlaySFX(Sound::RoomBuilt, 1.0f, 1.0f, 0.0f);
  return 0;
}

int MyApp::ResetPlayers() {
  for (int i = 0; i < 500; ++i) player[i] = 0.0f;
  holdFreeReady = holdFreeBlocked = 0;  // nor is a fresh creature ready to eat
  return 0;
}
