#include "solver/plain_act.h"

#include <cstring>

#include "levels/level_map.h"
#include "rules/block_sweeps.h"
#include "solver/room_model.h"
#include "solver/stand_moves.h"

namespace solver {

namespace {

// The model's tiles of a room at rest, as the rules read a room: nothing busy, the ring around it
// solid.
struct RestingRoom {
  const uint8_t* tiles;
  static bool Inside(int x, int y) {
    return x >= kModelLeft && x < kModelLeft + kModelW && y >= kModelTop && y < kModelTop + kModelH;
  }
  int At(int x, int y) const { return Inside(x, y) ? tiles[ModelIndex(x, y)] : 0; }
  bool Empty(int x, int y) const { return Inside(x, y) && tiles[ModelIndex(x, y)] == 0; }
};

// A block that falls when nothing holds it up.
bool Loose(int t) { return Cell::IsEdibleTile(t); }

bool Open(const uint8_t* tiles, int x, int y) { return RestingRoom{tiles}.Empty(x, y); }

bool Pops(const uint8_t* tiles, int x, int y) {
  return rules::InPoppingGroup(RestingRoom{tiles}, x, y);
}

}  // namespace

bool PlainAct(const uint8_t* tiles, int held, int q, int a, bool drops, uint8_t* out, int& outHeld,
              int& outStand) {
  const int x = StandX(q), y = StandY(q), f = StandFacing(q);
  const int dir = a == 0 ? -1 : 1;
  std::memcpy(out, tiles, kModelCells);
  if (held == 0) {
    if (a < 2) {
      const int tx = x + dir;
      if (!Loose(out[ModelIndex(tx, y)])) return false;
      outHeld = out[ModelIndex(tx, y)];
      out[ModelIndex(tx, y)] = 0;
      outStand = StandId(x, y, dir);
      // The loose blocks stacked on it drop one cell onto what bore it.
      int top = y;
      while (Loose(out[ModelIndex(tx, top - 1)])) --top;
      if (top == y) return true;
      if (!drops) return false;
      for (int cy = y; cy > top; --cy) out[ModelIndex(tx, cy)] = out[ModelIndex(tx, cy - 1)];
      out[ModelIndex(tx, top)] = 0;
      for (int cy = y; cy > top; --cy)
        if (Pops(out, tx, cy)) return false;
      return true;
    }
    if (!Loose(out[ModelIndex(x, y + 1)])) return false;
    // Eating downward the player takes the block's cell, then falls to what is under it.
    outHeld = out[ModelIndex(x, y + 1)];
    out[ModelIndex(x, y + 1)] = 0;
    int land = y + 1;
    while (Open(out, x, land + 1)) ++land;
    if (land != y + 1 && !drops) return false;
    outStand = StandId(x, land, f);
    return true;
  }
  outHeld = 0;
  if (a == 2) {
    // Spitting downward the block takes the player's cell and the player stands on it.
    if (!Open(out, x, y) || !Open(out, x, y - 1)) return false;
    out[ModelIndex(x, y)] = static_cast<uint8_t>(held);
    outStand = StandId(x, y - 1, f);
    return !Pops(out, x, y);
  }
  const int tx = x + dir;
  if (!Open(out, tx, y)) return false;
  int land = y;
  while (Open(out, tx, land + 1)) ++land;
  if (land != y && !drops) return false;
  out[ModelIndex(tx, land)] = static_cast<uint8_t>(held);
  outStand = StandId(x, y, dir);
  return !Pops(out, tx, land);
}

}  // namespace solver
