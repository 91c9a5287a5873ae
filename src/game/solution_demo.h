// The solution demonstration's state (key H): whether it runs, the move it plays and how far
// through, the frames the cleared room stays, and the recorded solutions it plays from.
// MyApp is a DemoState; its methods are in solution_demo.cpp.
#pragma once

#include <string>
#include <vector>

#include "app/scalar_list.h"
#include "game/solution_steps.h"
#include "levels/solutions.h"
#include "rules/move_words.h"

#define DEMO_SCALARS(X) \
  X(int, demoActive, 0) \
  X(int, demoMove, 0)   \
  X(int, demoMoves, 0)  \
  X(int, demoHold, 0)

struct DemoState {
  DEMO_SCALARS(SCALAR_DECLARE)
  SolutionTable solutions;
  MoveSteps demoSteps;
  const std::vector<std::string>* demoList = nullptr;  // the moves being shown
  rules::Keys demoKeys{};                              // what the demonstration holds this frame

  void DumpDemo(std::string& out) const { DEMO_SCALARS(SCALAR_DUMP) }
};
