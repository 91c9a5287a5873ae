#include "solver/stand_moves.h"

#include <algorithm>

#include "levels/player_record.h"
#include "rules/player_rules.h"

namespace solver {

namespace {

// The three walking moves from one stand, worked out with the cell read once: coordinates inside
// the model (0 to kModelW - 1, 0 to kModelH - 1), and outside it nothing is open.
struct Walker {
  const uint8_t* tiles;
  int x, y, f, i;
  Walker(const uint8_t* t, int from)
      : tiles(t), x(from / 2 % kModelW), y(from / 2 / kModelW), f(from % 2 ? 1 : -1), i(from / 2) {}
  bool open(int dx, int dy) const {
    const int nx = x + dx, ny = y + dy;
    return nx >= 0 && nx < kModelW && ny >= 0 && ny < kModelH && tiles[i + dy * kModelW + dx] == 0;
  }
  int stand(int dx, int dy, int facing) const {
    return (i + dy * kModelW + dx) * 2 + (facing > 0 ? 1 : 0);
  }
  // L (0) or R (1): turn, or walk a cell and drop to what is under it.
  int Walk(int move, int from) const {
    const int dir = move == 0 ? -1 : 1;
    if (f != dir) return stand(0, 0, dir);
    if (!open(dir, 0)) return from;
    int dy = 0;
    while (open(dir, dy + 1)) ++dy;
    return stand(dir, dy, f);
  }
  // The game's jump, and where it ends (blocks at rest, so the step stands).
  int Jump(bool holding, int from) const {
    const int jump = rules::JumpAction([this](int dx, int dy) { return open(dx, dy); }, f, holding);
    if (jump == Action::Standing) return from;
    const rules::Offset to = rules::JumpLanding(jump, f);
    return stand(to.dx, to.dy, f);
  }
};

}  // namespace

int WalkStep(const uint8_t* tiles, bool holding, int from, int move) {
  const Walker w(tiles, from);
  return move < 2 ? w.Walk(move, from) : w.Jump(holding, from);
}

void Reach::From(const uint8_t* tiles, bool holding, int start) {
  stands.clear();
  if (mark_.size() != static_cast<size_t>(kStands)) {
    mark_.assign(kStands, 0);
    via.assign(kStands, -1);
    steps.assign(kStands, 0);
  }
  // A new generation marks what this call reaches, without clearing the arrays.
  if (++gen_ == 0) {
    std::fill(mark_.begin(), mark_.end(), 0);
    gen_ = 1;
  }
  mark_[start] = gen_;
  via[start] = start * 4 + 3;
  steps[start] = 0;
  stands.push_back(start);
  for (size_t i = 0; i < stands.size(); ++i) {
    const Walker w(tiles, stands[i]);
    for (int m = 0; m < 3; ++m) {
      const int to = m < 2 ? w.Walk(m, stands[i]) : w.Jump(holding, stands[i]);
      if (mark_[to] == gen_) continue;
      mark_[to] = gen_;
      via[to] = stands[i] * 4 + m;
      steps[to] = steps[stands[i]] + 1;
      stands.push_back(to);
    }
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
