// Rooms made from a band and a seed: drawn (layout.h), proven clearable by the solver, given the
// par of the shortest clear a search finds within a budget, measured (measures.h) and kept when
// the measures fall in the band's ranges. The same band and seed give the same room everywhere.
//
// The work runs in slices (Step), so that a frame of the game can give it a few milliseconds;
// Generate runs it to its end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "generator/band.h"
#include "generator/measures.h"
#include "generator/random.h"
#include "solver/search.h"

namespace gen {

// Positions the check for a clear may try before a candidate is given up.
constexpr long kCheckBudget = 20000;
// Positions the search for the shortest clear may try: the par is the shortest found within it.
constexpr long kParBudget = 20000;
// Moves of a clear measured in one slice.
constexpr int kMeasureMoves = 4;
// Candidates drawn before the one nearest the band's ranges is taken.
constexpr int kMaxCandidates = 60;

struct MadeRoom {
  Band band = Band::Easy;
  uint64_t seed = 0;
  std::string grid;                // 450 tile characters
  std::string code;                // its share code
  std::vector<std::string> moves;  // the par clear, from the room's start
  bool shortest = false;           // the search proved no clear is shorter
  Measures measures;
  int candidates = 0;   // drawn before this one was kept
  bool inBand = false;  // false: no candidate fell in the ranges; the nearest was taken
};

class RoomMaker {
 public:
  void Begin(Band band, uint64_t seed);
  // One slice: at most about maxPositions positions of search. True once the room is made.
  bool Step(int maxPositions);
  bool Done() const { return phase_ == Phase::Done; }
  const MadeRoom& Made() const { return made_; }

 private:
  enum class Phase { Draw, Check, Par, Measure, Done };
  void Draw();
  void Judge();
  void Keep();

  Phase phase_ = Phase::Done;
  Band band_ = Band::Easy;
  uint64_t seed_ = 0;
  SplitMix64 rng_{0};
  solver::Search search_;
  std::string grid_;
  solver::Position from_;
  std::vector<std::string> clear_;
  long effort_ = 0;
  int candidates_ = 0;
  MeasureRun measure_;
  MadeRoom made_, nearest_, judged_;
  long nearestMiss_ = -1;
};

// The whole of RoomMaker's work at once.
MadeRoom Generate(Band band, uint64_t seed);

}  // namespace gen
