// STUB until wip/solver lands (delete this file at that merge): the rest test and the lonely
// colour check, and a search that never decides, so practice runs without the solver library.
#include <array>

#include "app/my_app.h"
#include "levels/level_map.h"
#include "levels/player_record.h"
#include "solver/position.h"
#include "solver/search.h"

namespace solver {

bool PositionOf(const MyApp& app, Position& out) {
  using namespace Cell;
  if (!app.PlayerReady() || !app.BlocksResting()) return false;
  // The whole level is scanned before out is written, so a refusal leaves the caller's position
  // untouched.
  for (int y = kLevelTop; y <= kLevelBottom; ++y)
    for (int x = kLevelLeft; x <= kLevelRight; ++x) {
      const float* c = app.levelMap + Index(x, y);
      const float t = c[tile];
      if (t > 29.0f && t < 40.0f && app.isEmpty(x, y + 1)) return false;  // about to fall
      const int label = static_cast<int>(c[groupLabel]);
      // A group of three or more bars the room even though nothing moves yet; kNoGroup marks cells
      // outside any group, so its count is not looked at.
      if (IsBlockTile(t) && label != kNoGroup && app.groupCount[label] >= 3) return false;
    }
  for (int y = kModelTop; y < kModelTop + kModelH; ++y)
    for (int x = kModelLeft; x < kModelLeft + kModelW; ++x)
      out.tiles[ModelIndex(x, y)] = static_cast<uint8_t>(app.levelMap[Index(x, y) + tile]);
  out.x = static_cast<int>(app.player[PlayerSlot::x]);
  out.y = static_cast<int>(app.player[PlayerSlot::y]);
  out.facing = app.player[PlayerSlot::facing] < 0.0f ? -1 : 1;
  out.held = static_cast<int>(app.player[PlayerSlot::held]);
  return true;
}

// Colour is the last digit, so 33 and 43 are both colour 3. With no 43 about, two 33s are lonely,
// but a held 33 makes three and passes. One fixed block of a colour is enough to keep that colour
// from being reported.
bool LonelyColour(const Position& p) {
  std::array<int, 10> edible{}, fixed{};
  for (uint8_t t : p.tiles) {
    if (t >= 30 && t < 40) edible[t % 10] += 1;
    if (t >= 40 && t < 50) fixed[t % 10] += 1;
  }
  if (p.held >= 30 && p.held < 40) edible[p.held % 10] += 1;
  for (int c = 0; c < 10; ++c)
    if (fixed[c] == 0 && (edible[c] == 1 || edible[c] == 2)) return true;
  return false;
}

void Search::Start(const Position&, long) {
  verdict_ = Verdict::Undecided;
  moves_.clear();
}
// The argument is ignored and the verdict stays as Start left it, so a caller's loop needs an end
// of its own.
Search::Verdict Search::Step(int) { return verdict_; }
Search::Verdict Search::verdict() const { return verdict_; }
const std::vector<std::string>& Search::moves() const { return moves_; }
long Search::positions() const { return 0; }

}  // namespace solver
