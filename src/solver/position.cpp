/*
 * Turns the running game or a RoomModel into the same compact Position, and judges rooms by
 * counting their blocks. The casts to whole numbers drop any part-cell movement, so a Position
 * describes a room fully only at rest: the overload for the game checks that, the other two
 * readers leave it to the caller. The counting functions also take bare tiles and the held block,
 * so they need no Position.
 */
#include "solver/position.h"

#include "app/my_app.h"
#include "levels/level_map.h"
#include "levels/player_record.h"

namespace solver {

Position CurrentPosition(const MyApp& app) {
  Position p;
  for (int y = kModelTop; y < kModelTop + kModelH; ++y)
    for (int x = kModelLeft; x < kModelLeft + kModelW; ++x)
      p.tiles[ModelIndex(x, y)] =
          static_cast<uint8_t>(app.levelMap[Cell::Index(x, y) + Cell::tile]);
  const float* pl = app.player;
  p.x = static_cast<int>(pl[PlayerSlot::x]);
  p.y = static_cast<int>(pl[PlayerSlot::y]);
  p.facing = pl[PlayerSlot::facing] > 0.0f ? 1 : -1;
  p.held = static_cast<int>(pl[PlayerSlot::held]);
  return p;
}

bool PositionOf(const MyApp& app, Position& out) {
  if (!app.PlayerReady() || !app.BlocksResting()) return false;
  out = CurrentPosition(app);
  return true;
}

Position PositionOf(const RoomModel& m) {
  Position p;
  for (int k = 0; k < kModelCells; ++k) p.tiles[k] = static_cast<uint8_t>(m.cells[k].tile);
  p.x = m.Px();
  p.y = m.Py();
  p.facing = m.player.facing > 0.0f ? 1 : -1;
  p.held = static_cast<int>(m.player.held);
  return p;
}

// Three 43s are dead because loose stays 0; one 43 with two 33s passes, with count 3 and loose 2.
// A colour with no blocks left passes too.
bool LonelyColour(const uint8_t* tiles, int held) {
  int count[10] = {}, loose[10] = {};
  for (int i = 0; i < kModelCells; ++i)
    if (tiles[i] >= 30 && tiles[i] < 50) {
      ++count[tiles[i] % 10];
      if (tiles[i] < 40) ++loose[tiles[i] % 10];
    }
  if (held >= 30 && held < 50) ++count[held % 10], ++loose[held % 10];
  for (int c = 0; c < 10; ++c)
    if (count[c] == 1 || count[c] == 2 || (count[c] > 0 && loose[c] == 0)) return true;
  return false;
}

bool LonelyColour(const Position& p) { return LonelyColour(p.tiles.data(), p.held); }

int BlocksLeft(const uint8_t* tiles, int held) {
  int n = held >= 30;
  for (int i = 0; i < kModelCells; ++i) n += tiles[i] >= 30 && tiles[i] < 50;
  return n;
}

}  // namespace solver
