#include "practice/history.h"

namespace practice {

bool SamePosition(const solver::Position& a, const solver::Position& b) {
  return a.x == b.x && a.y == b.y && a.facing == b.facing && a.held == b.held && a.tiles == b.tiles;
}

void History::Reset(const Snapshot& start, Known startKnown) {
  entries_.clear();
  if (entries_.capacity() < 1024) entries_.reserve(1024);  // a long session grows it rarely
  entries_.push_back(Entry{start, 0, false, startKnown});
  current_ = 0;
}

bool History::Push(const Snapshot& s, bool restart, int made) {
  const Entry& now = Current();
  // The same position again is no move; a restart there still begins the count again.
  if (SamePosition(now.snap.position, s.position) && (!restart || now.moves == 0)) return false;
  // The start and a restart stay as they were: only a position a move reached goes on settling.
  const bool amend = !restart && made == 0 && current_ > 0 && !now.restart;
  const int from = amend ? current_ - 1 : current_;
  const Entry& before = entries_[from];
  Entry e{s, restart ? 0 : amend ? now.moves : now.moves + made, restart, Known::Unknown};
  // What is known of the position we came from carries to the one a move reached: dead stays dead.
  if (!restart && before.known == Known::Dead) e.known = Known::Dead;
  entries_.resize(from + 1);
  entries_.push_back(e);
  current_ = from + 1;
  return true;
}

void History::Learn(int i, Known k) {
  if (i < 0 || i >= Size()) return;
  Known& at = entries_[i].known;
  if (at == Known::Clearable || at == Known::Dead) return;
  at = k;
  if (k == Known::Clearable) {
    for (int j = i; j > 0 && !entries_[j].restart; --j) entries_[j - 1].known = Known::Clearable;
  } else if (k == Known::Dead) {
    for (int j = i + 1; j < Size() && !entries_[j].restart; ++j) entries_[j].known = Known::Dead;
  }
}

int History::UndosToClearable() const {
  for (int j = current_; j >= 0; --j)
    if (entries_[j].known == Known::Clearable) return current_ - j;
  return -1;
}

int History::NextToSearch() const {
  const Known now = Current().known;
  if (now == Known::Unknown) return current_;
  if (now != Known::Dead) return -1;
  for (int j = current_ - 1; j >= 0; --j) {
    if (entries_[j].known == Known::Clearable) return -1;
    if (entries_[j].known == Known::Unknown) return j;
  }
  return -1;
}

}  // namespace practice
