// A room at rest as the solver sees it, read off the game, and the quick test of a room that can no
// longer be cleared.
#pragma once

#include <string>

#include <array>
#include <cstdint>

#include "solver/room_model.h"

class MyApp;

namespace solver {

// A room at rest: the model's tiles (walls included, by ModelIndex) and the standing player.
struct Position {
  std::array<uint8_t, kModelCells> tiles{};
  int x = 0, y = 0, facing = 1, held = 0;
};

// The position on the screen, read from the game's level map and player record; false when the
// room is not at rest (the player unable to act or a block moving).
bool PositionOf(const MyApp& app, Position& out);
// The room and the player as they are now, at rest or not.
Position CurrentPosition(const MyApp& app);

// The position the model stands at (at rest, as after RoomModel::Play).
Position PositionOf(const RoomModel& m);

// The quick dead check: some colour has one or two blocks left (the held one counts), or only
// fixed blocks, which never move and so never meet a third.
bool LonelyColour(const Position& p);
bool LonelyColour(const uint8_t* tiles, int held);
// Why the quick check finds the room dead, as a player reads it ("colour B has 2 blocks left:
// they can never pop"); empty when it does not.
std::string LonelyColourReason(const Position& p);

// Blocks left in the room, the held one included.
int BlocksLeft(const uint8_t* tiles, int held);

}  // namespace solver
