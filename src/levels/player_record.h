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
