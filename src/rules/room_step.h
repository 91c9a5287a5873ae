// One update of a room, in the order the game plays it and the solver's model follows: the block
// sweeps, then the player: the standing player's choice from the update's intent, or one update
// of the action under way. Written once for the game's play frame and the model's frame.
//   before()       the block sweeps (rules/block_sweeps.h) as the caller runs them, and what it
//                  does before the player moves: the game draws each cell and then reads every
//                  device (the pointer's eat target is the block drawn under it); the model may
//                  skip the sweeps of an update that changes no label
//   intentOf()     what every device asks of the standing player this update (asked only then)
//   room           the cell queries (room.Empty, room.At, room.Edible) and room.Target(x, y), the
//                  cell an eat or a spit works on (a spare one off the map)
//   hooks          the player's hooks (rules/player_rules.h)
// Returns what the update did, for the game to turn into sounds and pictures and for the model's
// shortcuts.
#pragma once

#include "levels/player_record.h"
#include "rules/block_sweeps.h"
#include "rules/player_rules.h"

namespace rules {

struct RoomEvents {
  SweepOutcome sweeps;  // its blocks count the one in the mouth too
  bool stood = false;   // the player stood and chose its next action
  // No block is left anywhere, in the mouth neither: the room is cleared.
  bool Cleared() const { return sweeps.blocks == 0; }
};

template <class Room, class Body, class Before, class IntentOf, class Hooks>
RoomEvents StepRoom(Room& room, Body& pl, Before&& before, IntentOf&& intentOf, Hooks& hooks) {
  using namespace PlayerSlot;
  RoomEvents ev;
  ev.sweeps = before();
  // Counted before the player acts: a block spat out this update was not in the sweeps' count.
  if (pl[held] > 0.0f) ev.sweeps.blocks += 1;
  if (Is(pl, Action::Standing)) {
    const Intent in = intentOf();
    if (in.still) {
      pl[actionTimer] = 0.0f;
    } else {
      Stand(pl, room, in, hooks);
      ev.stood = true;
    }
  } else {
    auto&& target = room.Target(static_cast<int>(pl[targetX]), static_cast<int>(pl[targetY]));
    Act(pl, target, room, hooks);
  }
  return ev;
}

}  // namespace rules
