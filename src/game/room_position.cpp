// The room on the screen as the solver sees it (solver/position.h): read off the game's level map
// and player record, so that the solver itself knows nothing of MyApp.
#include "app/my_app.h"
#include "levels/level_map.h"
#include "levels/player_record.h"
#include "solver/position.h"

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

}  // namespace solver
