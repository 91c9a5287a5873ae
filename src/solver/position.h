// STUB until wip/solver lands: the interface the practice mode codes against. Replaced by the
// solver library's own header at the merge; see src/practice/solver_stub.cpp.
#pragma once

#include <array>
#include <cstdint>

#include "../../tools/solver/room_model.h"  // STUB: the model's cells, where they are today

class MyApp;

namespace solver {

struct Position {
  std::array<uint8_t, kModelCells> tiles{};
  int x = 0, y = 0, facing = 1, held = 0;
};
bool PositionOf(const MyApp& app, Position& out);  // false when not at rest
bool LonelyColour(
    const Position& p);  // a colour with one or two blocks left and no fixed block of it

}  // namespace solver
