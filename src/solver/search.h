// The room solver: from a room at rest, moves that clear it, or the proof that none do. It runs
// in slices (Step), so that a frame of the game can give it a few milliseconds and never wait.
//
// The search runs over rooms at rest: from each one the player walks (L, R, J) to any stand it
// can reach, then eats or spits (AL, AR, AD), and with quick moves presses one more move the first
// frame it can act while blocks still fall or pop (X+Y). A room at rest is known by its tiles, the
// held block and the set of stands the player can reach, so one node stands for every place of
// that set. Several search orders run side by side, each with a store of its own, and the first
// to clear the room answers; one that runs out of rooms with quick moves allowed has tried every
// room at rest the moves reach, which proves the room cannot be cleared.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "solver/position.h"

namespace solver {

class Lane;

class Search {
 public:
  enum class Verdict { Searching, Clearable, Dead, Undecided };

  Search();
  ~Search();
  Search(const Search&) = delete;
  Search& operator=(const Search&) = delete;

  // Begins a search from `from`; positionBudget: positions it may try before it gives up
  // (Undecided). The memory of an earlier search is kept for this one.
  void Start(const Position& from, long positionBudget);
  // A recorded clear of the room (its start and moves, as solutions.txt has them, or a position
  // and the moves a search found from it): the rooms at rest along it become goals of every
  // later search, which then ends where it meets a recording and follows it from there. Hints
  // off a known way are found far sooner. Clears add up (the first and the latest 31 are kept);
  // one that does not clear the room is ignored. Unfollow forgets them all (a room left).
  void Follow(const Position& start, const std::vector<std::string>& moves);
  void Unfollow();

  // A search for the fewest moves (walks included): Clearable when the clear in moves() is
  // proven the shortest without quick moves; Undecided when the budget ran out first, moves()
  // then holding the shortest clear found so far, if any. Runs far longer than Start's.
  void StartShortest(const Position& from, long positionBudget);
  // One search order alone, whose depth counts every move, walks included: lower weights lean
  // less on the blocks left against the moves made, and find shorter clears, more slowly.
  // gather: blocks weighed by what it costs to carry them together, colours with a fixed block
  // first. With quick moves only where no clear without them is found.
  void StartCounting(const Position& from, long positionBudget, int weight, bool gather);
  // One slice of work: at most about maxPositions positions tried. Never blocks.
  Verdict Step(int maxPositions);
  Verdict verdict() const { return verdict_; }
  // The solution from `from` in the solutions file's words (L R J AL AR AD, X+Y), when Clearable.
  const std::vector<std::string>& moves() const { return moves_; }
  // Positions tried so far: each is one eat or spit played from a room at rest.
  long positions() const { return positions_; }
  // Rooms at rest kept so far, over every order.
  long rooms() const;

 private:
  struct Shared;  // what the lanes share: the room's carry costs, the recording they may follow
  void Settle(Verdict v);

  std::unique_ptr<Shared> shared_;
  Position from_;
  long budget_ = 0, positions_ = 0;
  Verdict verdict_ = Verdict::Undecided;
  std::vector<std::unique_ptr<Lane>> lanes_;
  size_t active_ = 0;  // lanes running
  size_t turn_ = 0;    // the lane whose slice runs
  int sliceLeft_ = 0;  // positions left in its slice: the turns do not depend on Step's sizes
  std::vector<std::string> moves_;
};

// Runs a search to its end: the verdict, and in `moves` the solution when Clearable.
Search::Verdict Solve(const Position& from, long positionBudget, std::vector<std::string>& moves,
                      long* positions = nullptr);

}  // namespace solver
