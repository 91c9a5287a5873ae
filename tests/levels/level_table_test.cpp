/*
 * Checks the packed room table and the run-length decoder, Fizzcrunch. LevelDat must give a string
 * of 450 tiles, 25 to a row and 18 rows, for each pack and level, and must fall back to the first
 * room for numbers out of range. Fizzcrunch is also tested alone on short strings of count and
 * tile pairs, including stray characters and a count cut off at the end.
 */
#include <gtest/gtest.h>

#include <string>

#include "levels/level_table.h"

namespace {

// Anything not listed counts as a wall, even an unknown character. The check of permitted tiles
// further down narrows this, so that together they let only '1' stand in the frame.
bool IsWall(char c) {
  return !(c == '0' || c == 'S' || (c >= 'A' && c <= 'J') || (c >= 'a' && c <= 'j'));
}

}  // namespace

TEST(LevelTable, EveryRoomIs450CellsWithAWalledFrameAndAtMostOneStart) {
  int withoutStart = 0;
  for (int pack = 1; pack <= kPacks; ++pack) {
    for (int level = 1; level <= kLevelsPerPack; ++level) {
      SCOPED_TRACE("pack " + std::to_string(pack) + " level " + std::to_string(level));
      const std::string grid = LevelDat(pack, level);
      // Stops the test on a wrong size, because the loop below indexes all 450 cells.
      ASSERT_EQ(grid.size(), 450u);
      int starts = 0;
      for (int i = 0; i < 450; ++i) {
        // Cells run row by row: the last one, 449, is column 24 of row 17.
        const int c = i % 25, r = i / 25;
        const char ch = grid[i];
        if (c == 0 || c == 24 || r == 0 || r == 17) {
          EXPECT_TRUE(IsWall(ch)) << "cell " << i;
        }
        starts += ch == 'S';
        // The table uses edible colours A..J, fixed colours a..f, and plain walls.
        EXPECT_TRUE(ch == '0' || ch == '1' || ch == 'S' || (ch >= 'A' && ch <= 'J') ||
                    (ch >= 'a' && ch <= 'f'))
            << "cell " << i << " is " << ch;
      }
      EXPECT_LE(starts, 1);
      if (starts == 0) {
        ++withoutStart;
        EXPECT_TRUE((pack == 7 && (level == 3 || level == 5)) ||
                    (pack == 9 && (level == 4 || level == 5)));
      }
    }
  }
  // With the condition above, a count of 4 proves that each of the four named rooms lacks a start.
  EXPECT_EQ(withoutStart, 4);
}

TEST(LevelTable, FirstRoomDecodesToItsRows) {
  const std::string grid = LevelDat(1, 1);
  const std::string walls(25, '1');
  const char* middle[] = {"11111111C0000111111111111", "1111111111110011111111111",
                          "111111C000000011111111111", "1111111000111111111111111",
                          "11111111S0000C11111111111"};
  for (int r = 0; r < 18; ++r) {
    const std::string row = grid.substr(r * 25, 25);
    if (r >= 6 && r <= 10)
      EXPECT_EQ(row, middle[r - 6]) << "row " << r;
    else
      EXPECT_EQ(row, walls) << "row " << r;
  }
}

TEST(LevelTable, OutOfRangePacksAndLevelsGiveTheFirstRoom) {
  const std::string first = LevelDat(1, 1);
  EXPECT_EQ(LevelDat(0, 1), first);
  EXPECT_EQ(LevelDat(10, 3), first);
  EXPECT_EQ(LevelDat(2, 0), first);
  EXPECT_EQ(LevelDat(2, 6), first);
  EXPECT_NE(LevelDat(2, 5), first);
}

// Counts up to Z are the character code less 64, and those after it the code less 70. So Z is 90 -
// 64 = 26, while [ is 91 - 70 = 21 and z is 122 - 70 = 52.
TEST(Fizzcrunch, DecodesRuns) {
  struct Case {
    const char* packed;
    std::string decoded;
  } cases[] = {
      {"C1 B0", "11100"},            // the spacer is skipped
      {"z1", std::string(52, '1')},  // a..z count 27..52
      {"Z1", std::string(26, '1')},
      {"Ac", "c"},                   // letters are tiles too
      {"B ", "  "},                  // a space after a count is the tile
      {"[x", std::string(21, 'x')},  // the codes between Z and a count 21..26
      {"`x", std::string(26, 'x')},
      {"  \t~A0", "0"},  // anything outside A..z where a count belongs is skipped
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Fizzcrunch(c.packed), c.decoded) << c.packed;
}

TEST(Fizzcrunch, ACountWithNoTileAtTheEndStopsThere) {
  EXPECT_EQ(Fizzcrunch("C1B"), "111");
  EXPECT_EQ(Fizzcrunch("z"), "");
}
