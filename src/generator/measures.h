// What a room's clear says of the room: how long it is, how often it turns to another block, how
// many of its steps offer a move that leaves the room unclearable, and what the search spent.
#pragma once

#include <string>
#include <vector>

#include "solver/position.h"
#include "solver/room_model.h"

namespace gen {

struct Measures {
  long par = 0;       // moves of the clear, walks and turns included
  long switches = 0;  // eats of a block other than the one last put down
  long traps = 0;     // rooms at rest along the clear with a move that leaves them unclearable
  long effort = 0;    // positions the search tried before it found a clear
};

// The model's tiles of a room's grid (walls, blocks, the rest empty) with the player standing at
// its start, not yet landed.
solver::Position GridPosition(const std::string& grid);

// The room at rest once the player has landed and any group has popped; false when it never rests.
bool Settle(const solver::Position& built, solver::Position& out);

// par, switches and traps of the clear `moves` from `from` (effort is the search's), worked out in
// pieces: Begin, then Step until it says it is done, each step playing a few moves of the clear
// (the traps of a move cost a few milliseconds at most), so a frame can take one.
class MeasureRun {
 public:
  void Begin(const solver::Position& from, const std::vector<std::string>& moves);
  bool Step(int maxMoves);  // true once the whole clear is measured
  const Measures& Result() const { return out_; }

 private:
  solver::RoomModel m_;
  std::vector<std::string> moves_;
  size_t next_ = 0;
  int lastPut_ = -1;  // model index where the block last spat came to rest
  bool firstEat_ = true;
  bool done_ = true;
  Measures out_;
};

// The whole of MeasureRun's work at once.
Measures Measure(const solver::Position& from, const std::vector<std::string>& moves);

}  // namespace gen
