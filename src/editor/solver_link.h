// The solver as the editor and --check-room use it.
#pragma once

#include "solver/position.h"
#include "solver/search.h"

class MyApp;

namespace room {

// Positions a check may search before it gives up undecided.
constexpr long kCheckBudget = 5000000;

// The room just built in the game's map, once its player has landed and its blocks rest, played
// out on the solver's model. False when it never comes to rest.
bool SettledPosition(const MyApp& app, solver::Position& out);

}  // namespace room
