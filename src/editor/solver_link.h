// The solver as the editor and --check-room use it.
#pragma once

#include "editor/solver_stub.h"

namespace room {
// Positions a check may search before it gives up undecided.
constexpr long kCheckBudget = 1000000;
}  // namespace room
