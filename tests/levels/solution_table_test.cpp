// Reading the recorded solutions: room lines, notes and comments, and damaged lines, which are
// left out with a message naming the first one while every good line is kept.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "levels/solutions.h"

TEST(SolutionTable, ReadsRoomsNotesAndCommentsAndQuickMoves) {
  SolutionTable t;
  std::string error;
  t.Read(
      "# a comment\n"
      "# 1 1: 3 moves (shortest), 80 updates\n"
      "1 1 R R AL\r\n"
      "\n"
      "open 7 2 cap hit: the search stopped\n"
      "proof 9 4 exhausted after 1234 states\n"
      "  4 3   L J+AR  AD+J+L \n"
      "stats of the last search\n",
      "solutions.txt", error);
  EXPECT_EQ(error, "");
  ASSERT_EQ(t.Rooms().size(), 2u);
  EXPECT_EQ(t.Rooms()[0].moves, (std::vector<std::string>{"R", "R", "AL"}));
  ASSERT_NE(t.Find(4, 3), nullptr);
  EXPECT_EQ(t.Find(4, 3)->moves, (std::vector<std::string>{"L", "J+AR", "AD+J+L"}));
  EXPECT_EQ(t.Find(7, 2), nullptr);
  EXPECT_EQ(t.Par(1, 1), 3);
  EXPECT_EQ(t.Par(4, 3), 6);  // a quick move "X+Y" is two presses, two moves
  EXPECT_EQ(t.Par(7, 2), 0);  // no solution, no par
  EXPECT_TRUE(t.Find(1, 1)->shortest);
  EXPECT_FALSE(t.Find(4, 3)->shortest);  // no figures line proves it
  ASSERT_EQ(t.Notes().size(), 3u);
  EXPECT_EQ(t.Notes()[0].word, "open");
  EXPECT_EQ(t.Notes()[0].pack, 7);
  EXPECT_EQ(t.Notes()[0].level, 2);
  EXPECT_EQ(t.Notes()[0].text, "cap hit: the search stopped");
  EXPECT_EQ(t.Notes()[1].word, "proof");
  EXPECT_EQ(t.Notes()[2].pack, 0);  // a note that names no room
}

TEST(SolutionTable, ADamagedLineIsLeftOutAndTheFirstIsNamed) {
  struct Case {
    const char* line;
    const char* message;
  } cases[] = {
      {"0 1 R", "does not start with a pack (1-9) and a level (1-5)"},
      {"10 1 R", "does not start with a pack"},
      {"1 6 R", "does not start with a pack"},
      {"1 x R", "does not start with a pack"},
      {"-1 1 R", "does not start with a pack"},
      {"1 2", "room 1 2 has no moves"},
      {"1 2 R Q", "'Q' is not a move"},
      {"1 2 R AL+", "'AL+' is not a move"},
      {"1 2 +J", "'+J' is not a move"},
      {"1 2 LR", "'LR' is not a move"},
      {"1 1 L", "room 1 1 is solved twice"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    SolutionTable t;
    std::string error;
    t.Read(std::string("1 1 R\n") + c.line + "\n3 3 J\n1 4 L+L\n", "sol.txt", error);
    EXPECT_EQ(error.rfind("sol.txt:2: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_NE(t.Find(1, 1), nullptr);
    EXPECT_NE(t.Find(3, 3), nullptr);
    EXPECT_NE(t.Find(1, 4), nullptr);
    EXPECT_EQ(t.Rooms().size(), 3u);
  }
}

// Text that ends in the middle of a word, read from a buffer of exactly its size (as the fuzzer
// gives it), so that the sanitizer build sees any read past the end.
TEST(SolutionTable, TextEndingInAWordIsReadWithinItsBytes) {
  const struct {
    std::string text, lastMove;
  } cases[] = {{"1 1 R R AL", "AL"}, {"1 1 R\nopen 9 4 no clear", "R"}, {"1 1 L+J", "L+J"}};
  for (const auto& c : cases) {
    std::unique_ptr<char[]> exact(new char[c.text.size()]);
    std::memcpy(exact.get(), c.text.data(), c.text.size());
    SolutionTable table;
    std::string error;
    table.Read(std::string_view(exact.get(), c.text.size()), "t.txt", error);
    EXPECT_TRUE(error.empty()) << c.text << ": " << error;
    ASSERT_EQ(table.Rooms().size(), 1u) << c.text;
    EXPECT_EQ(table.Rooms()[0].moves.back(), c.lastMove) << c.text;
  }
}
