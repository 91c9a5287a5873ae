// STUB until wip/solver lands: the interface the practice mode codes against. Replaced by the
// solver library's own header at the merge; see src/practice/solver_stub.cpp.
#pragma once

#include <string>
#include <vector>

#include "solver/position.h"

namespace solver {

class Search {
 public:
  enum class Verdict { Searching, Clearable, Dead, Undecided };
  void Start(const Position& from, long positionBudget);
  Verdict Step(int maxPositions);  // one slice; call a few each frame; never blocks
  Verdict verdict() const;
  const std::vector<std::string>& moves() const;  // L R J AL AR AD words, when Clearable
  long positions() const;

 private:
  Verdict verdict_ = Verdict::Undecided;
  std::vector<std::string> moves_;
};

}  // namespace solver
