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
