// Named slots of the player record (MyApp::player).
#pragma once

namespace PlayerSlot {
constexpr int x = 1;
constexpr int y = 2;
constexpr int offsetX = 3;
constexpr int offsetY = 4;
constexpr int facing = 5;
constexpr int action = 6;
constexpr int actionTimer = 7;
constexpr int frame = 8;
constexpr int held = 9;
constexpr int starDrift = 12;
constexpr int targetX = 18;
constexpr int targetY = 19;
constexpr int targetTile = 20;
constexpr int dragged = 21;
constexpr int clearTimer = 75;
constexpr int restartRequest = 95;
}  // namespace PlayerSlot

// Values of the action slot. Only a standing player reads input and picks the next one.
namespace Action {
constexpr int Standing = 0;
constexpr int Settle = 1;     // after a turn, an eat or a spit
constexpr int Walk = 2;       // one cell along the facing
constexpr int EatSide = 3;    // the block beside
constexpr int EatDown = 4;    // the block under, then drop into its cell
constexpr int SpitSide = 5;   // into the cell beside
constexpr int SpitDown = 6;   // into the player's own cell, then pop up onto it
constexpr int ClimbTwo = 11;  // a step two cells high, then a walk onto it
constexpr int ClimbOne = 12;  // a step one cell high, then a walk onto it
constexpr int HopClimb = 13;  // one cell over a gap, then ClimbOne
constexpr int Leap = 14;      // two cells, over a one-cell gap
constexpr int Fall = 15;      // one cell, again while nothing is below
}  // namespace Action

// The action slot holds the number as a float.
constexpr float ActionValue(int action) { return static_cast<float>(action); }
inline void SetAction(float* player, int action) {
  player[PlayerSlot::action] = ActionValue(action);
}
inline bool ActionIs(const float* player, int action) {
  return player[PlayerSlot::action] == ActionValue(action);
}

struct NamedSlot {
  const char* name;
  int slot;
};

// Every named slot, for state dumps.
constexpr NamedSlot kPlayerSlots[] = {
    {"x", PlayerSlot::x},
    {"y", PlayerSlot::y},
    {"offsetX", PlayerSlot::offsetX},
    {"offsetY", PlayerSlot::offsetY},
    {"facing", PlayerSlot::facing},
    {"action", PlayerSlot::action},
    {"actionTimer", PlayerSlot::actionTimer},
    {"frame", PlayerSlot::frame},
    {"held", PlayerSlot::held},
    {"starDrift", PlayerSlot::starDrift},
    {"targetX", PlayerSlot::targetX},
    {"targetY", PlayerSlot::targetY},
    {"targetTile", PlayerSlot::targetTile},
    {"dragged", PlayerSlot::dragged},
    {"clearTimer", PlayerSlot::clearTimer},
    {"restartRequest", PlayerSlot::restartRequest},
};
