// The positions at rest of one practice room, in the order play reached them: undo and redo walk
// this line; a new move cuts off what lay ahead. Each position also keeps what is known of it
// (clearable or dead), and what one position teaches about its neighbours is passed along the line.
#pragma once

#include <array>
#include <vector>

#include "levels/player_record.h"
#include "solver/position.h"

namespace practice {

constexpr int kSlots = sizeof kPlayerSlots / sizeof kPlayerSlots[0];

// A position at rest: the room's cells and the player as the solver sees them, and the player
// record's named slots as they were, so that going back gives the record exactly.
struct Snapshot {
  solver::Position position;
  std::array<float, kSlots> slots{};
};

bool SamePosition(const solver::Position& a, const solver::Position& b);

enum class Known : unsigned char { Unknown, Clearable, Dead, Undecided };

struct Entry {
  Snapshot snap;
  int moves = 0;         // moves along the line since the room (or its last restart) began
  bool restart = false;  // reached by a restart, not by a move
  Known known = Known::Unknown;
};

class History {
 public:
  void Reset(const Snapshot& start, Known startKnown);
  // A position reached by play, `made` moves on from the current one (or by a restart). False,
  // and nothing kept, when it is the current position again. Reached by no move (made 0), the
  // blocks went on after the move that led to the current position (a group rests an update
  // before it pops): that entry takes the new position, so one move is one entry.
  bool Push(const Snapshot& s, bool restart, int made = 1);
  bool CanUndo() const { return current_ > 0; }
  bool CanRedo() const { return current_ + 1 < static_cast<int>(entries_.size()); }
  const Entry& Undo() { return entries_[--current_]; }
  const Entry& Redo() { return entries_[++current_]; }
  const Entry& Current() const { return entries_[current_]; }
  const Entry& At(int i) const { return entries_[i]; }
  int Index() const { return current_; }
  int Size() const { return static_cast<int>(entries_.size()); }

  // What a search found out about position i. A clearable position makes every position that
  // led to it by moves clearable; a dead one makes every position its moves led to dead.
  void Learn(int i, Known k);
  // Undos from the current position back to the nearest one known to be clearable; -1 when none
  // is known (yet).
  int UndosToClearable() const;
  // The position a search should look at next: the current one while nothing is known of it;
  // when it is dead, the nearest earlier one not yet searched. -1 when there is none.
  int NextToSearch() const;

 private:
  std::vector<Entry> entries_;
  int current_ = 0;
};

}  // namespace practice
