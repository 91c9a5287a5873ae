// Eats and spits whose outcome is plain: nothing pops, so the room at rest after them follows
// from the tiles alone (the eaten block's column drops one cell, a spat block drops to what is
// under it, the player drops after eating downward) without playing their frames. Most acts of a
// search are such; the others (a group of three or more forms) are played on RoomModel.
#pragma once

#include <cstdint>

namespace solver {

// The room at rest after act a (0 AL, 1 AR, 2 AD) from stand q, when the act eats or spits and no
// group of three forms: fills out (tiles), outHeld and outStand. False when it must be played.
// drops: whether blocks may fall (a search with quick moves plays those, as the player can act
// again while they still fall).
bool PlainAct(const uint8_t* tiles, int held, int q, int a, bool drops, uint8_t* out, int& outHeld,
              int& outStand);

}  // namespace solver
