#include "solver/plain_act.h"

#include <cstring>

#include "solver/stand_moves.h"

namespace solver {

namespace {

bool Loose(int t) { return t >= 30 && t <= 39; }

// Free to fall into, as RoomModel::Empty reads a room at rest (the ring around it is solid).
bool Open(const uint8_t* tiles, int x, int y) {
  return x >= kModelLeft && x < kModelLeft + kModelW && y >= kModelTop && y < kModelTop + kModelH &&
         tiles[ModelIndex(x, y)] == 0;
}

// Whether the block at (x, y) is joined to two more of its colour.
bool InThree(const uint8_t* tiles, int x, int y) {
  int seen[3] = {ModelIndex(x, y), -1, -1}, n = 1;
  const int colour = tiles[seen[0]] % 10;
  for (int k = 0; k < n; ++k) {
    const int cx = seen[k] % kModelW + kModelLeft, cy = seen[k] / kModelW + kModelTop;
    const int next[4][2] = {{cx - 1, cy}, {cx + 1, cy}, {cx, cy - 1}, {cx, cy + 1}};
    for (const auto& nb : next) {
      if (nb[0] < kModelLeft || nb[0] >= kModelLeft + kModelW || nb[1] < kModelTop ||
          nb[1] >= kModelTop + kModelH)
        continue;
      const int j = ModelIndex(nb[0], nb[1]), t = tiles[j];
      if (t < 30 || t >= 50 || t % 10 != colour || j == seen[0] || j == seen[1]) continue;
      if (n == 2) return true;
      seen[n++] = j;
    }
  }
  return false;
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
        if (InThree(out, tx, cy)) return false;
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
    return !InThree(out, x, y);
  }
  const int tx = x + dir;
  if (!Open(out, tx, y)) return false;
  int land = y;
  while (Open(out, tx, land + 1)) ++land;
  if (land != y && !drops) return false;
  out[ModelIndex(tx, land)] = static_cast<uint8_t>(held);
  outStand = StandId(x, y, dir);
  return !InThree(out, tx, land);
}

}  // namespace solver
