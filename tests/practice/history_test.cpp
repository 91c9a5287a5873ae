// The line of positions: what undo, redo and a new move do to it, and what one position's
// verdict tells about the others.
#include <gtest/gtest.h>

#include "practice/history.h"

namespace {

using practice::History;
using practice::Known;

practice::Snapshot At(int x) {
  practice::Snapshot s;
  s.position.x = x;
  return s;
}

// A line 0..n-1 of moves from the start, with a restart at `restartAt` (0: none).
History Line(int n, int restartAt = 0) {
  History h;
  h.Reset(At(0), Known::Clearable);
  for (int i = 1; i < n; ++i) h.Push(i == restartAt ? At(0) : At(i), i == restartAt);
  return h;
}

}  // namespace

TEST(PracticeHistory, UndoRedoAndANewMoveThatCutsTheLineAhead) {
  History h = Line(4);
  EXPECT_FALSE(h.Push(At(3), false));  // the same position again is no move
  EXPECT_EQ(h.Size(), 4);
  EXPECT_EQ(h.Undo().snap.position.x, 2);
  EXPECT_EQ(h.Undo().snap.position.x, 1);
  EXPECT_EQ(h.Redo().snap.position.x, 2);
  EXPECT_EQ(h.Current().moves, 2);
  EXPECT_TRUE(h.Push(At(9), false));
  EXPECT_EQ(h.Size(), 4);
  EXPECT_FALSE(h.CanRedo());
  EXPECT_EQ(h.Current().moves, 3);
}

TEST(PracticeHistory, WhatAVerdictTellsTheRestOfTheLine) {
  struct Case {
    const char* name;
    int restartAt;  // 0: none
    int learnAt;
    Known verdict;
    const char* expected;  // per entry: C clearable, D dead, ? unknown, U undecided
  };
  const Case cases[] = {
      {"clearable: all before it", 0, 4, Known::Clearable, "CCCCC?"},
      {"dead: all after it", 0, 3, Known::Dead, "C??DDD"},
      {"a restart stops the clearable", 3, 5, Known::Clearable, "C??CCC"},
      {"a restart stops the dead", 3, 1, Known::Dead, "CDD???"},
      {"undecided tells nothing else", 0, 2, Known::Undecided, "C?U???"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    History h = Line(6, c.restartAt);
    h.Learn(c.learnAt, c.verdict);
    std::string got;
    for (int i = 0; i < h.Size(); ++i) got += "?CDU"[static_cast<int>(h.At(i).known)];
    EXPECT_EQ(got, c.expected);
  }
}

TEST(PracticeHistory, TheWayBackFromADeadPosition) {
  History h = Line(6);
  h.Learn(4, Known::Dead);
  EXPECT_EQ(h.UndosToClearable(), 5);  // only the start is known
  EXPECT_EQ(h.NextToSearch(), 3);      // the nearest earlier one nothing is known of
  h.Learn(3, Known::Undecided);
  EXPECT_EQ(h.NextToSearch(), 2);
  h.Learn(2, Known::Clearable);
  EXPECT_EQ(h.UndosToClearable(), 3);
  EXPECT_EQ(h.NextToSearch(), -1);
  h.Undo();
  h.Undo();
  h.Undo();
  EXPECT_EQ(h.UndosToClearable(), 0);
  EXPECT_EQ(h.NextToSearch(), -1);  // known clearable, nothing to search
}

// A position reached with no move begun (the blocks went on after the last move) stands in for
// the one that move reached: one move, one entry. A position several moves on counts them all.
TEST(PracticeHistory, APositionReachedByNoMoveReplacesTheLastMovesOne) {
  struct Case {
    const char* name;
    int restartAt;  // 0: none
    int undos;      // before the new position
    int made;
    int size, moves;  // the line's length and the new position's moves
  };
  const Case cases[] = {
      {"after a move: replaced", 0, 0, 0, 4, 3},
      {"after an undo: replaced, the line ahead cut", 0, 2, 0, 2, 1},
      {"two moves at once", 0, 0, 2, 5, 5},
      {"right after a restart: kept", 3, 0, 0, 5, 0},
      {"the start: kept", 0, 3, 0, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    History h = Line(4, c.restartAt);
    for (int i = 0; i < c.undos; ++i) h.Undo();
    const int before = h.Index();
    EXPECT_TRUE(h.Push(At(9), false, c.made));
    EXPECT_EQ(h.Size(), c.size);
    EXPECT_EQ(h.Current().snap.position.x, 9);
    EXPECT_EQ(h.Current().moves, c.moves);
    EXPECT_EQ(h.Index(), c.made == 0 && before > 0 && !h.At(before).restart ? before : before + 1);
  }
}

TEST(PracticeHistory, ADeadPositionStaysDeadWhenItsBlocksSettle) {
  History h = Line(4);
  h.Learn(2, Known::Dead);
  EXPECT_EQ(h.Current().known, Known::Dead);
  h.Push(At(9), false, 0);  // replaces entry 3, reached from the dead entry 2
  EXPECT_EQ(h.Current().known, Known::Dead);
  History fresh = Line(4);
  fresh.Learn(3, Known::Dead);  // only the position replaced was dead
  fresh.Push(At(9), false, 0);
  EXPECT_EQ(fresh.Current().known, Known::Unknown);
}
