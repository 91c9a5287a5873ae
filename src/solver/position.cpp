/*
 * Copies a model's room into a Position and judges from tile values alone whether some colour can
 * no longer be popped. The yes-or-no check and the worded reason share one count and one search,
 * so they agree on every room.
 */
#include "solver/position.h"

#include <string>

#include "levels/level_map.h"
#include "rules/rule_numbers.h"

namespace solver {

Position PositionOf(const RoomModel& m) {
  Position p;
  // Slides and timers are not copied, so a room still in motion would lose them.
  for (int k = 0; k < kModelCells; ++k) p.tiles[k] = static_cast<uint8_t>(m.cells[k].tile);
  p.x = m.Px();
  p.y = m.Py();
  p.facing = m.player.facing > 0.0f ? 1 : -1;
  p.held = static_cast<int>(m.player.held);
  return p;
}

namespace {

struct ColourCounts {
  int count[10] = {}, loose[10] = {};
};

ColourCounts CountColours(const uint8_t* tiles, int held) {
  ColourCounts c;
  for (int i = 0; i < kModelCells; ++i)
    if (Cell::IsBlockTile(tiles[i])) {
      ++c.count[tiles[i] % 10];
      if (Cell::IsEdibleTile(tiles[i])) ++c.loose[tiles[i] % 10];
    }
  // The held block counts as loose: two fixed blocks plus a held one of their colour give count 3,
  // loose 1, which is not dead.
  if (Cell::IsBlockTile(held)) ++c.count[held % 10], ++c.loose[held % 10];
  return c;
}

// The first colour the quick check finds dead, or -1.
int LonelyColourIndex(const ColourCounts& c) {
  // A colour with count 0 is already cleared, so it is skipped.
  for (int k = 0; k < 10; ++k)
    if (c.count[k] > 0 && (c.count[k] < rules::kPopGroup || c.loose[k] == 0)) return k;
  return -1;
}

}  // namespace

bool LonelyColour(const uint8_t* tiles, int held) {
  return LonelyColourIndex(CountColours(tiles, held)) >= 0;
}

bool LonelyColour(const Position& p) { return LonelyColour(p.tiles.data(), p.held); }

std::string LonelyColourReason(const Position& p) {
  const ColourCounts c = CountColours(p.tiles.data(), p.held);
  const int k = LonelyColourIndex(c);
  if (k < 0) return {};
  const std::string colour = "colour " + std::string(1, static_cast<char>('A' + k));
  // Tested before the count, so two fixed blocks with no loose one get this text.
  if (c.loose[k] == 0)
    return colour + " has only fixed blocks left, which never move to meet a third";
  return colour + " has " + std::to_string(c.count[k]) +
         (c.count[k] == 1 ? " block left: it can never pop" : " blocks left: they can never pop");
}

int BlocksLeft(const uint8_t* tiles, int held) {
  int n = Cell::IsBlockTile(held);
  for (int i = 0; i < kModelCells; ++i) n += Cell::IsBlockTile(tiles[i]);
  return n;
}

}  // namespace solver
