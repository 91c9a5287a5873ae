/*
 * Checks the text forms of a room, and of a pack of five rooms, against the built-in level table.
 * A room travels as a grid, a packed string or a share code with a checksum, and ReadRoom must
 * bring the three back to the same grid. ReadPack and PackText are held to the same round trip for
 * packs, and ReplaceRoom to swapping one room inside a pack's text. Refusals are matched by a
 * fragment of their message, so rewording an error in the reader fails these tests.
 */
#include "editor/room_code.h"

#include <gtest/gtest.h>

#include <string>

#include "levels/level_table.h"

namespace {

// The table's strings may hold spaces, which Pack does not write, so they are dropped before the
// two are compared.
std::string Without(std::string_view s, char drop) {
  std::string out;
  for (char c : s)
    if (c != drop) out += c;
  return out;
}

// The line break makes each row 26 characters long, so cell (r, c), counted from zero, stands at
// 26 * r + c here but at 25 * r + c in the bare grid.
std::string AsGrid(const std::string& grid) {
  std::string text;
  for (int r = 0; r < room::kRows; ++r) text += grid.substr(r * room::kCols, room::kCols) + "\n";
  return text;
}

// A framed room of walls with a few cells set: {index, char}.
std::string Framed(std::initializer_list<std::pair<int, char>> cells) {
  std::string g(room::kCells, '0');
  for (int i = 0; i < room::kCells; ++i) {
    const int c = i % 25, r = i / 25;
    if (c == 0 || c == 24 || r == 0 || r == 17) g[i] = '1';
  }
  // The cells go in after the frame, so a listed index may also replace a wall. Index 40 is row 1,
  // column 15, counted from zero.
  for (auto [i, ch] : cells) g[i] = ch;
  return g;
}

}  // namespace

TEST(RoomCode, CheckValueIsTheStandardCrc32) {
  EXPECT_EQ(room::Crc32("123456789"), 0xcbf43926u);
  // Empty input gives 0 because CRC-32's starting inversion and its final one cancel out.
  EXPECT_EQ(room::Crc32(""), 0u);
}

TEST(RoomCode, EveryTableRoomRoundTripsThroughItsCodeItsPackedFormAndItsGrid) {
  for (int pack = 1; pack <= kPacks; ++pack)
    for (int level = 1; level <= kLevelsPerPack; ++level) {
      SCOPED_TRACE("pack " + std::to_string(pack) + " level " + std::to_string(level));
      const std::string grid = LevelDat(pack, level);
      // The table is packed the same way, so the code holds the table's string.
      EXPECT_EQ(room::Pack(grid), Without(PackedLevel(pack, level), ' '));
      const std::string code = room::ShareCode(grid);
      // Searching backwards from position 0 can match only at the very start, so this is a prefix
      // test.
      ASSERT_EQ(code.rfind("GBX1:", 0), 0u);
      for (const std::string& text : {code, std::string(PackedLevel(pack, level)), AsGrid(grid)}) {
        room::Room r;
        std::string error;
        ASSERT_TRUE(room::ReadRoom(text, r, error)) << error;
        EXPECT_EQ(r.grid, grid);
        // Coding the grid again must give the same text, whichever form it was read from.
        EXPECT_EQ(room::ShareCode(r.grid), code);
      }
    }
}

TEST(RoomCode, BadTextIsRefusedWithALineNamingTheProblem) {
  const std::string code = room::ShareCode(LevelDat(1, 1));
  const std::string packed = room::Pack(LevelDat(1, 1));
  std::string mistyped = code;
  // Index 10 lies past the five-character prefix, and the choice of two letters makes sure the
  // character really changes.
  mistyped[10] = mistyped[10] == 'A' ? 'B' : 'A';
  std::string badGrid = AsGrid(LevelDat(1, 1));
  badGrid[26 + 3] = '#';
  std::string open = LevelDat(1, 1);
  // Index 100 is row 5, column 1 in the message's count from one: a hole in the left wall.
  // ShareCode gives the broken room a matching checksum, so the refusal has to come from the frame
  // check.
  open[25 * 4] = '0';
  std::string twoStarts = LevelDat(1, 1);
  twoStarts[26] = 'S';
  // A packed room is pairs of count and tile. Dropping two characters loses a whole run and leaves
  // too few cells, while dropping one leaves a count without its tile. "A#" put in at index 10 has
  // its '#' at index 11, reported as character 12.
  const struct {
    std::string text, says;
  } cases[] = {
      {"", "empty"},
      {code.substr(0, code.size() - 3), "cut short"},
      {code.substr(0, 40), "cut short"},
      {mistyped, "damaged or mistyped"},
      {code.substr(0, code.size() - 1) + "X", "not 8 lowercase hex"},
      {"GBX1:" + packed + "A0:" + "00000000", "damaged"},
      {packed + "A0", "too long"},
      {packed.substr(0, packed.size() - 2), "cut short: it holds"},
      {packed.substr(0, packed.size() - 1), "no tile after"},
      {packed.substr(0, 10) + "A#" + packed.substr(10), "character 12 ('#') is no tile"},
      {std::string(5000, 'A'), "too long"},
      {badGrid, "row 2, column 4 ('#')"},
      {AsGrid(LevelDat(1, 1)).substr(0, 26 * 17), "17 of a room's 18 rows"},
      {room::ShareCode(open), "not framed: row 5, column 1"},
      {room::ShareCode(twoStarts), "two start cells: row 2, column 2 and"},
  };
  for (const auto& c : cases) {
    // Only the start of the text is shown, since one case is 5000 characters long.
    SCOPED_TRACE(c.text.substr(0, 60));
    room::Room r;
    std::string error;
    EXPECT_FALSE(room::ReadRoom(c.text, r, error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
    EXPECT_TRUE(r.grid.empty());
  }
}

TEST(RoomCode, OddButPlayableRoomsAreReadWithNotes) {
  room::Room r;
  std::string error;
  // Pack 7 room 3 has no start: the game's rule picks the first empty cell column by column.
  ASSERT_TRUE(room::ReadRoom(room::ShareCode(LevelDat(7, 3)), r, error)) << error;
  ASSERT_EQ(r.notes.size(), 1u);
  EXPECT_NE(r.notes[0].find("no start cell: the player starts at row 7, column 7"),
            std::string::npos)
      << r.notes[0];  // cell (26, 26) of the map
  // Two blocks of colour C, one fixed and one edible: never three.
  ASSERT_TRUE(room::ReadRoom(room::ShareCode(Framed({{26, 'S'}, {40, 'C'}, {41, 'c'}})), r, error));
  // The start cell at index 26 keeps the no-start note away. The same Room is read into twice, so
  // a count of one also shows that the earlier note was replaced.
  ASSERT_EQ(r.notes.size(), 1u);
  EXPECT_EQ(r.notes[0], "colour C has 2 blocks: it can never pop");
  EXPECT_TRUE(room::RoomNotes(LevelDat(1, 1)).empty());
}

TEST(RoomPack, ReadsANameAndFiveRoomsAndWritesThemBack) {
  // The name is neither the first line nor free of trailing spaces: the reader must skip the
  // comment and the blank line, then trim.
  std::string text = "# my pack\n\nFirst steps  \n";
  for (int level = 1; level <= 5; ++level) {
    // Room 3 is given as the table's packed string and the others as share codes, and room 2 ends
    // in a Windows line break, so one pack mixes forms and line ends.
    text += (level == 3 ? std::string(PackedLevel(2, level)) : room::ShareCode(LevelDat(2, level)));
    text += level == 2 ? "\r\n" : "\n";
  }
  room::RoomPack pack;
  std::string error;
  ASSERT_TRUE(room::ReadPack(text, "mine.pack", pack, error)) << error;
  EXPECT_EQ(pack.name, "First steps");
  for (int level = 1; level <= 5; ++level) EXPECT_EQ(pack.rooms[level - 1], LevelDat(2, level));
  room::RoomPack again;
  ASSERT_TRUE(room::ReadPack(room::PackText(pack), "again", again, error)) << error;
  EXPECT_EQ(again.name, pack.name);
  EXPECT_EQ(again.rooms, pack.rooms);
  // As a text editor may save it: a byte order mark first.
  ASSERT_TRUE(room::ReadPack("\xEF\xBB\xBF" + text, "bom.pack", again, error)) << error;
  EXPECT_EQ(again.name, "First steps");
}

TEST(RoomPack, ANameOfFortyCharactersIsOneWhateverItsBytes) {
  const std::string rooms = [] {
    std::string text;
    for (int level = 1; level <= 5; ++level) text += room::ShareCode(LevelDat(1, level)) + "\n";
    return text;
  }();
  room::RoomPack pack;
  std::string error;
  // Thirty-nine letters and an accented one: forty characters in forty-one bytes.
  const std::string name = std::string(39, 'e') + "\xC3\xA9";
  EXPECT_TRUE(room::ReadPack(name + "\n" + rooms, "f", pack, error)) << error;
  EXPECT_EQ(pack.name, name);
  // One more letter makes 41 characters, which is over the limit.
  EXPECT_FALSE(room::ReadPack(name + "e\n" + rooms, "f", pack, error));
  EXPECT_NE(error.find("longer than 40 characters"), std::string::npos) << error;
}

TEST(RoomPack, SavingARoomIntoAPackKeepsEveryOtherLineAsItWas) {
  std::string text = "\xEF\xBB\xBF# my own pack\r\n\n  First steps\r\n";
  for (int level = 1; level <= 5; ++level) {
    text += level == 3 ? "# the hard one\n\n" : "";
    text += room::ShareCode(LevelDat(2, level)) + (level == 2 ? "\r\n" : "\n");
  }
  const std::string grid = LevelDat(7, 1);
  // The index counts from zero and levels from one, so index 2 replaces level 3, the room after
  // the comment and blank line.
  for (int index = 0; index < room::kPackRooms; ++index) {
    const std::string saved = room::ReplaceRoom(text, index, grid);
    room::RoomPack pack;
    std::string error;
    ASSERT_TRUE(room::ReadPack(saved, "f", pack, error)) << error;
    EXPECT_EQ(pack.name, "First steps");
    for (int level = 1; level <= 5; ++level)
      EXPECT_EQ(pack.rooms[level - 1], level - 1 == index ? grid : LevelDat(2, level));
    // The same text but the one room's code: comments, blank lines and line ends stay.
    std::string expected = text;
    const std::string old = room::ShareCode(LevelDat(2, index + 1));
    // The search takes the first match, so this relies on the pack's five codes being different
    // from one another.
    expected.replace(expected.find(old), old.size(), room::ShareCode(grid));
    EXPECT_EQ(saved, expected) << "room " << index + 1;
  }
}

TEST(RoomPack, BadPacksNameTheLine) {
  const std::string good = room::ShareCode(LevelDat(1, 1));
  const struct {
    std::string text, says;
  } cases[] = {
      {"", "f: a pack holds a name line and five rooms; this one has no name and 0 rooms"},
      {"Name\n" + good + "\n" + good + "\n", "this one has a name and 2 rooms"},
      {"Name\n" + good + "\n" + good + "\n" + good.substr(0, 30) + "\n",
       "f:4: room 3: the code is"},
      {"Name\n" + good + "\n" + good + "\n" + good + "\n" + good + "\n" + good + "\n" + good,
       "f:7: a pack holds five rooms, and this is a sixth"},
      {good + "\n", "f:1: the first line is the pack's name"},
      {std::string(41, 'n') + "\n", "f:1: the pack's name is longer than 40"},
      {std::string(70000, '#'), "f: the pack file is too long"},
  };
  for (const auto& c : cases) {
    room::RoomPack pack;
    std::string error;
    EXPECT_FALSE(room::ReadPack(c.text, "f", pack, error));
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}
