// The pace at which a recorded move is played, shared by the game's demonstration and the room
// solver: each part of the move has its keys held for one frame; a later part ("X+Y") is pressed
// on the first frame the player can act after the one before, while blocks may still move; after
// the last part, frames run until the room has rested a few frames in a row (a group that has
// just landed pops one frame after it is counted).
#pragma once

#include <string_view>

#include "rules/rule_numbers.h"

class MyApp;

class MoveSteps {
 public:
  static constexpr int kCap =
      rules::kMoveCap;  // frames a phase may take before the move is given up

  enum class Step {
    kPress,   // hold the keys of part() for the coming frame
    kRun,     // run the coming frame with no keys
    kDone,    // the move is over: the room rests (or, from Wait, the player can act)
    kCapHit,  // the room never came to rest
  };

  // A move of the solution; an empty one only lets the room come to rest.
  void Begin(std::string_view move, int cap = kCap);
  // Only waits until the player can act.
  void BeginWait(int cap = kCap);

  // Asked before each frame, with the room as the frames before left it.
  Step Next(const MyApp& app);
  std::string_view part() const { return part_; }

 private:
  enum class Phase { kPress, kWait, kRest };
  Step Press();

  Phase phase_ = Phase::kRest;
  std::string_view part_;
  std::string_view rest_;  // the parts after part_
  bool more_ = false;      // rest_ holds another part
  int still_ = 0, frames_ = 0, cap_ = kCap;
};
