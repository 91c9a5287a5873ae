// Where the walking moves L, R and J take a standing player while every block rests: the
// player's reach without touching a block, worked out on the tiles alone.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/move_words.h"
#include "solver/room_model.h"

namespace solver {

// A standing place: the cell and the facing, as one number (model index * 2, plus 1 facing right).
inline int StandId(int x, int y, int facing) { return ModelIndex(x, y) * 2 + (facing > 0 ? 1 : 0); }
inline int StandX(int id) { return id / 2 % kModelW + kModelLeft; }
inline int StandY(int id) { return id / 2 / kModelW + kModelTop; }
inline int StandFacing(int id) { return id % 2 ? 1 : -1; }
constexpr int kStands = kModelCells * 2;

constexpr const char* const* kWalkMoves = rules::kWalkParts;

// The stand a walking move leads to (the same stand when it does nothing). tiles by model index.
int WalkStep(const uint8_t* tiles, bool holding, int from, int move);

// Whether eating or spitting (a: 0 left, 1 right, 2 down) from stand `s` changes the room: an
// edible block there to eat, or room for the held block to go.
inline bool ActsFrom(const uint8_t* tiles, int held, int s, int a) {
  const int x = StandX(s) + (a == 0 ? -1 : a == 1 ? 1 : 0);
  const int y = StandY(s) + (a == 2 ? 1 : 0);
  const int t = tiles[ModelIndex(x, y)];
  const bool roomAbove = tiles[ModelIndex(StandX(s), StandY(s) - 1)] == 0;
  return held == 0 ? (t >= 30 && t < 40) : a < 2 ? t == 0 : roomAbove;
}

// Every stand the player reaches from `from` by walking moves, in the order found; with `via`,
// for each stand reached the stand it was reached from and the move (via[id] = from * 4 + move).
struct Reach {
  std::vector<int> stands;
  std::vector<int> via;    // kStands entries, good where Reached
  std::vector<int> steps;  // walking moves to each stand reached
  void From(const uint8_t* tiles, bool holding, int start);
  bool Reached(int s) const { return mark_[s] == gen_; }
  // The walking moves from the start to `to`.
  std::vector<int> PathTo(int to) const;
  int Steps(int to) const { return steps[to]; }

 private:
  std::vector<uint32_t> mark_;  // the generation that reached each stand
  uint32_t gen_ = 0;
};

}  // namespace solver
