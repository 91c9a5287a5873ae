#include "solver/stand_moves.h"

#include <algorithm>

namespace solver {

namespace {

bool Open(const uint8_t* tiles, int x, int y) {
  if (x < kModelLeft || x >= kModelLeft + kModelW || y < kModelTop || y >= kModelTop + kModelH)
    return false;
  return tiles[ModelIndex(x, y)] == 0;
}

// Down to the first cell with something under it.
int Land(const uint8_t* tiles, int x, int y, int f) {
  while (Open(tiles, x, y + 1)) ++y;
  return StandId(x, y, f);
}

}  // namespace

int WalkStep(const uint8_t* tiles, bool holding, int from, int move) {
  const int x = StandX(from), y = StandY(from), f = StandFacing(from);
  auto open = [&](int dx, int dy) { return Open(tiles, x + dx, y + dy); };
  if (move == 0 || move == 1) {
    const int dir = move == 0 ? -1 : 1;
    if (f != dir) return StandId(x, y, dir);
    return open(dir, 0) ? Land(tiles, x + dir, y, f) : from;
  }
  const bool climbOne = open(0, -1) && open(f, -1) && !open(f, 0);
  if (holding) return climbOne ? StandId(x + f, y - 1, f) : from;
  if (open(0, -1) && open(0, -2) && open(f, -2) && !open(f, -1)) return StandId(x + f, y - 2, f);
  if (climbOne) return StandId(x + f, y - 1, f);
  if (open(f, 1) && open(f, 0) && !open(2 * f, 0) && open(2 * f, -1) && open(f, -1))
    return StandId(x + 2 * f, y - 1, f);
  if (open(f, 1) && open(f, 0) && open(2 * f, 0) && !open(2 * f, 1))
    return StandId(x + 2 * f, y, f);
  return from;
}

void Reach::From(const uint8_t* tiles, bool holding, int start) {
  stands.clear();
  via.assign(kStands, -1);
  steps.resize(kStands);
  via[start] = start * 4 + 3;
  steps[start] = 0;
  stands.push_back(start);
  for (size_t i = 0; i < stands.size(); ++i)
    for (int m = 0; m < 3; ++m) {
      const int to = WalkStep(tiles, holding, stands[i], m);
      if (via[to] >= 0) continue;
      via[to] = stands[i] * 4 + m;
      steps[to] = steps[stands[i]] + 1;
      stands.push_back(to);
    }
}

std::vector<int> Reach::PathTo(int to) const {
  std::vector<int> moves;
  while (via[to] % 4 != 3) {
    moves.push_back(via[to] % 4);
    to = via[to] / 4;
  }
  std::reverse(moves.begin(), moves.end());
  return moves;
}

}  // namespace solver
