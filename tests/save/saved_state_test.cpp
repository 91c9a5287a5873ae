/*
 * Checks how the game's state becomes one string of numbers separated by bars, and how that string
 * loads again when whole, cut or altered. The tokens stand in a fixed order: 25 options and their
 * check, eight badge words and their check, then eight packs of ten best and recent pairs, each
 * pack with its own check. The tests fill a fixture game, save it to a fake platform, change
 * tokens by index and load the result into a second game. The first game must stay as it was
 * saved, since the loaded stores are compared with it; the printed lines tell which blocks were
 * accepted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/my_app.h"
#include "fake_platform.h"
#include "save/saved_number.h"
#include "save/stored_blocks.h"

namespace {

// A string with n bars gives n + 1 tokens, so the bar that ends a save leaves an empty last token:
// "1|2|" becomes "1", "2" and "".
std::vector<std::string> Split(const std::string& s) {
  std::vector<std::string> out(1);
  for (char c : s) {
    if (c == '|') {
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}

// Undoes Split exactly. Bars go only between tokens, so the final bar comes back through the empty
// last token and is missing once that token is dropped.
std::string Join(const std::vector<std::string>& tokens) {
  std::string out;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (i) out += '|';
    out += tokens[i];
  }
  return out;
}

// Token index of best score k of pack p (1 to 8) in a saved string.
int BestToken(int pack, int k) { return 26 + 9 + 21 * (pack - 1) + 2 * k; }
// The check follows the pack's 20 values. For pack 8 that is 26 + 9 + 147 + 20 = 202, the last
// value of the save.
int CheckToken(int pack) { return 26 + 9 + 21 * (pack - 1) + 20; }

class SavedStateTest : public ::testing::Test {
 protected:
  // Must be declared before app: members are initialised in order, and Fresh passes this platform
  // to the game it builds.
  FakePlatform platform;
  std::unique_ptr<MyApp> app = Fresh();

  std::unique_ptr<MyApp> Fresh() {
    auto a = std::make_unique<MyApp>(platform);
    std::fill(a->options, a->options + 25, 0);
    a->options[5] = 1;  // the start-up defaults Load reads over
    return a;
  }

  // A save with something in every block.
  std::string Rich() {
    // Gives each option its own value, from -4 at option 0 to 68 at option 24, so a shifted or
    // swapped option shows up.
    for (int i = 0; i < 25; ++i) app->options[i] = i * 3 - 4;
    app->options[5] = 2;
    // A badge word holds 32 flags. Flags 31 and 255 are the sign bits of words 0 and 7, where a
    // packing error would show; flag 100 lies in word 3.
    app->badgeFlags[0] = app->badgeFlags[31] = app->badgeFlags[100] = app->badgeFlags[255] = true;
    // Runs through 0 to 5 over and over; entry 20, the first best of pack 3, gets 140 % 6 = 2.
    for (int e = 0; e < 160; ++e) app->scoreTable[e] = (e * 7) % 6;
    app->Save();
    return platform.savedState;
  }

  std::unique_ptr<MyApp> LoadInto(const std::string& state) {
    platform.savedState = state;
    // Drops lines from earlier saves and loads, so that tests can count on printed[0] being the
    // first line of this load.
    platform.printed.clear();
    auto a = Fresh();
    a->Load();
    return a;
  }
};

TEST_F(SavedStateTest, RoundTripKeepsEveryStoreAndLogsEachBlock) {
  const std::string s = Rich();
  const auto tokens = Split(s);
  // Asserted, not expected, because the lines below index into the tokens.
  ASSERT_EQ(tokens.size(), 204u);  // 203 values, each followed by "|"
  EXPECT_EQ(tokens.back(), "");
  EXPECT_LT(std::stoll(tokens[26]), 0);  // flag 31 set: word 0 negative
  EXPECT_LT(std::stoll(tokens[33]), 0);  // flag 255 set: word 7 negative

  auto b = LoadInto(s);
  for (int i = 0; i < 25; ++i) {
    if (i == 10 || i == 11 || i == 12 || i == 14) continue;  // corrected on loading
    EXPECT_EQ(b->options[i], app->options[i]) << "option " << i;
  }
  EXPECT_EQ(b->options[10], 64);  // saved 26, below 64
  EXPECT_EQ(b->options[14], 1);   // always 1 on this build
  for (int f = 0; f < 256; ++f) EXPECT_EQ(b->badgeFlags[f], app->badgeFlags[f]) << "flag " << f;
  for (int e = 0; e < 160; ++e) EXPECT_EQ(b->scoreTable[e], app->scoreTable[e]) << "entry " << e;
  // Packs are numbered from 0 in these lines, so "Highscore 2" is the pack that BestToken calls 3.
  // Comparing the whole list also fixes the order and rules out extra lines.
  const std::vector<std::string> expected = {
      "Settings Loaded",    "Badges Loaded",      "Highscore 0 Loaded", "Highscore 1 Loaded",
      "Highscore 2 Loaded", "Highscore 3 Loaded", "Highscore 4 Loaded", "Highscore 5 Loaded",
      "Highscore 6 Loaded", "Highscore 7 Loaded"};
  EXPECT_EQ(platform.printed, expected);
}

TEST_F(SavedStateTest, BlocksAreInterleavedBestThenRecent) {
  // The table keeps all best scores in entries 0 to 79 and all recent ones from 80, while the save
  // pairs them up. Entries 24 and 104 become the neighbouring tokens 85 and 86.
  app->scoreTable[10 * 2 + 4] = 5;       // pack 3, best 4
  app->scoreTable[80 + 10 * 2 + 4] = 3;  // pack 3, recent 4
  app->Save();
  const auto tokens = Split(platform.savedState);
  EXPECT_EQ(tokens[BestToken(3, 4)], "5");
  EXPECT_EQ(tokens[BestToken(3, 4) + 1], "3");
}

TEST_F(SavedStateTest, NoSavedStringKeepsCorrectedDefaultsSilently) {
  auto b = LoadInto("");
  EXPECT_TRUE(platform.printed.empty());
  int expected[25] = {};
  expected[5] = 1, expected[10] = 64, expected[11] = 64, expected[12] = 10, expected[14] = 1;
  for (int i = 0; i < 25; ++i) EXPECT_EQ(b->options[i], expected[i]) << "option " << i;
  EXPECT_EQ(app->overscan, 0.0f);
}

TEST_F(SavedStateTest, SettingsCheckOffByOneResetsOnlyTheSettings) {
  auto tokens = Split(Rich());
  // Token 25 is the check of the settings, so the options themselves are intact and only the
  // comparison fails.
  tokens[25] = std::to_string(std::stoll(tokens[25]) + 1);
  auto b = LoadInto(Join(tokens));
  EXPECT_EQ(platform.printed.front(), "Settings Checksum Invalid");
  // The start-up value stands again, not the 2 that was saved.
  EXPECT_EQ(b->options[5], 1);
  EXPECT_EQ(b->options[0], 0);
  // The refused settings still take up their 26 tokens, so the badges are read from the right
  // place.
  EXPECT_EQ(platform.printed[1], "Badges Loaded");
  EXPECT_TRUE(b->badgeFlags[255]);
  for (int e = 0; e < 160; ++e) EXPECT_EQ(b->scoreTable[e], app->scoreTable[e]);
}

TEST_F(SavedStateTest, EditedScoreResetsOnlyItsPack) {
  auto tokens = Split(Rich());
  tokens[BestToken(3, 0)] = "5";  // was (20 * 7) % 6 = 2
  auto b = LoadInto(Join(tokens));
  EXPECT_NE(
      std::find(platform.printed.begin(), platform.printed.end(), "Highscore 2 Checksum Invalid"),
      platform.printed.end());
  for (int e = 0; e < 160; ++e) {
    // The remainder folds the recent half onto the best half: entry 105 becomes 25, which is pack
    // 3. Both lists of a pack share one check and are reset together.
    const int pack = (e % 80) / 10 + 1;
    EXPECT_EQ(b->scoreTable[e], pack == 3 ? 0 : app->scoreTable[e]) << "entry " << e;
  }
  EXPECT_EQ(b->options[5], 2);
}

TEST_F(SavedStateTest, DamagedBadgeBlockClearsEveryFlag) {
  auto tokens = Split(Rich());
  // This is badge word 2, for flags 64 to 95, none of which Rich sets. One wrong word still clears
  // the flags of all eight, as they share a check.
  tokens[28] = "12345";
  auto b = LoadInto(Join(tokens));
  EXPECT_EQ(platform.printed[1], "Badge Checksum Invalid");
  EXPECT_EQ(std::count(b->badgeFlags, b->badgeFlags + 256, true), 0);
  EXPECT_EQ(platform.printed[2], "Highscore 0 Loaded");
}

TEST_F(SavedStateTest, CutStringKeepsEveryCompleteBlockBeforeTheCut) {
  const auto all = Split(Rich());
  struct Case {
    int tokens;
    int messages;  // blocks read, in order
    int packsKept;
  };
  // A block is read only when all its tokens are there. With 25 tokens the settings do not fit,
  // the badges take nine, and the 16 left are too few for a pack's 21. The cut in pack 5 leaves
  // 129 tokens: settings, badges and four packs, hence six lines.
  const Case cases[] = {
      {25, 1, 0},                    // one short of settings: tried as a badge block
      {26, 1, 0},                    // settings only
      {35, 2, 0},                    // settings and badges
      {26 + 9 + 21 * 4 + 10, 6, 4},  // cut inside pack 5: packs 5 to 8 skipped silently
      {203, 10, 8},                  // the final "|" removed: still whole
  };
  for (const Case& c : cases) {
    const std::vector<std::string> head(all.begin(), all.begin() + c.tokens);
    auto b = LoadInto(Join(head));
    EXPECT_EQ(int(platform.printed.size()), c.messages) << c.tokens << " tokens";
    for (int e = 0; e < 160; ++e) {
      const int pack = (e % 80) / 10 + 1;
      EXPECT_EQ(b->scoreTable[e], pack <= c.packsKept ? app->scoreTable[e] : 0)
          << c.tokens << " tokens, entry " << e;
    }
  }
}

// A file offered to replace the save is refused for the first block that would not load, with a
// line that says which; a whole save passes.
TEST_F(SavedStateTest, SavedStateProblemNamesTheFirstBlockThatWouldNotLoad) {
  const auto all = Split(Rich());
  struct Case {
    const char* what;
    int token;  // changed to `value`; -1 for none
    const char* value;
    int keep;  // tokens kept from the start; 0 for all
    const char* problem;
  };
  const Case cases[] = {
      {"whole", -1, "", 0, ""},
      {"whole, the final bar gone", -1, "", 203, ""},
      {"a setting changed", 3, "77", 0, "its settings are damaged"},
      {"a badge word changed", 28, "12345", 0, "its badges are damaged"},
      {"a best of pack 3 changed", BestToken(3, 0), "5", 0, "the results of pack 3 are damaged"},
      {"a check value of pack 8 not a number", CheckToken(8), "x", 0,
       "the results of pack 8 are damaged"},
      {"cut inside pack 5", -1, "", 26 + 9 + 21 * 4 + 10,
       "it is not a whole Gobblox save (cut short or another file)"},
  };
  for (const Case& c : cases) {
    auto tokens = all;
    if (c.token >= 0) tokens[c.token] = c.value;
    // Shortening to 203 tokens removes just the empty last one, so Join writes no final bar and
    // every value is still there.
    if (c.keep > 0) tokens.resize(c.keep);
    EXPECT_EQ(SavedStateProblem(Join(tokens)), c.problem) << c.what;
  }
  EXPECT_EQ(SavedStateProblem("not a save at all\n"),
            "it is not a whole Gobblox save (cut short or another file)");
  EXPECT_EQ(SavedStateProblem(""), "it is not a whole Gobblox save (cut short or another file)");
}

TEST_F(SavedStateTest, FewTokensAreTakenAsABadgeBlock) {
  // With no room for settings, the first nine tokens are read as badges: all zero sums to zero.
  auto b = LoadInto("0|0|0|0|0|0|0|0|0|0|");
  EXPECT_EQ(platform.printed, std::vector<std::string>{"Badges Loaded"});
  // Word 0 is now 1 while the check in the ninth token is still 0, so the block is refused and
  // flag 0 stays clear.
  auto c = LoadInto("1|0|0|0|0|0|0|0|0|");
  EXPECT_EQ(platform.printed, std::vector<std::string>{"Badge Checksum Invalid"});
  EXPECT_FALSE(c->badgeFlags[0]);
}

TEST_F(SavedStateTest, ReadsNumbersTheForgivingWayAndNeverOverflows) {
  struct Case {
    std::string token;
    int value;
    bool sound;
  };
  // Reading skips leading blanks, takes a sign and stops at the first character that is not a
  // digit; finding no digits gives 0 and still counts as sound. Only a number outside the int
  // range is unsound, and its value is 0, not the nearest limit. In the case of 62 zeros and "19",
  // the 63rd character is the 1, so the 9 is never seen.
  const Case cases[] = {
      {"12abc", 12, true},
      {"abc", 0, true},
      {"-5", -5, true},
      {"", 0, true},
      {"  \t7|", 7, true},
      {"+8", 8, true},
      {"- 3", 0, true},
      {"2147483647", 2147483647, true},
      {"-2147483648", -2147483647 - 1, true},
      {"2147483648", 0, false},
      {"-2147483649", 0, false},
      {"00000000000000000000000000042", 42, true},
      {"99999999999999999999999999999", 0, false},
      {std::string(62, ' ') + "5", 5, true},
      {std::string(63, ' ') + "5", 0, true},  // only the first 63 characters are looked at
      {std::string(62, '0') + "19", 1, true},
      {std::string(1 << 20, '9'), 0, false},
      {"\xB5\xC2\xAC"
       "4",
       0, true},
      {"4\xB5", 4, true},
  };
  for (const Case& c : cases) {
    const SavedNumber n = ReadSavedNumber(c.token);
    // Cut to 40 characters so that a failure does not print the megabyte token.
    EXPECT_EQ(n.value, c.value) << "token \"" << c.token.substr(0, 40) << "\"";
    EXPECT_EQ(n.sound, c.sound) << "token \"" << c.token.substr(0, 40) << "\"";
  }
}

TEST_F(SavedStateTest, HostileStringsLoadWhatIsSoundAndNeverCrash) {
  const std::string good = Rich();
  auto tokens = Split(good);

  // A megabyte of digits in one score: its pack resets, the rest stand.
  auto huge = tokens;
  huge[BestToken(6, 2)] = std::string(1 << 20, '7');
  auto b = LoadInto(Join(huge));
  EXPECT_NE(
      std::find(platform.printed.begin(), platform.printed.end(), "Highscore 5 Checksum Invalid"),
      platform.printed.end());
  EXPECT_EQ(b->scoreTable[10 * 5 + 2], 0);
  // Entry 40 is the first best of pack 5, the block just before the damaged one.
  EXPECT_EQ(b->scoreTable[10 * 4], app->scoreTable[10 * 4]);
  EXPECT_EQ(b->options[5], 2);

  // A number too long for an int whose low 32 bits would make the check pass is still damaged.
  auto wrapped = tokens;
  // Adding 2 to the power 32 leaves the low 32 bits as they were, so a reader that wrapped would
  // get the saved score back and the check would match. The range test has to refuse the token
  // first.
  wrapped[BestToken(1, 0)] = std::to_string(4294967296LL + std::stoll(tokens[BestToken(1, 0)]));
  auto c = LoadInto(Join(wrapped));
  EXPECT_EQ(platform.printed[2], "Highscore 0 Checksum Invalid");
  EXPECT_EQ(c->scoreTable[0], 0);

  // A damaged check value.
  auto check = tokens;
  check[CheckToken(8)] = "99999999999999999999";
  auto d = LoadInto(Join(check));
  EXPECT_EQ(platform.printed.back(), "Highscore 7 Checksum Invalid");
  EXPECT_EQ(d->scoreTable[70], 0);

  // Garbage, a megabyte of digits, a million separators, a huge negative: nothing crashes.
  const std::string junk[] = {std::string(1 << 20, '1'), std::string(1 << 20, '|'),
                              "-99999999999999999999999|" + good, "\x01\xFF|||garbage|-|+|"};
  for (const std::string& s : junk) {
    auto e = LoadInto(s);
    EXPECT_EQ(e->options[5] >= 0, true);
    // The corrections to the options are made even when the blocks are refused.
    EXPECT_EQ(e->options[14], 1);
  }
}

// The check guards against changed values, not unusual ones: option 3 and entry 15, the sixth best
// of pack 2, come back negative as saved.
TEST_F(SavedStateTest, NegativeValuesWithAMatchingCheckAreKept) {
  app->options[3] = -7;
  app->scoreTable[15] = -2;
  app->Save();
  auto b = LoadInto(platform.savedState);
  EXPECT_EQ(b->options[3], -7);
  EXPECT_EQ(b->scoreTable[15], -2);
}

TEST_F(SavedStateTest, DebugModeLogsTheWholeString) {
  app->DebugMode = 1;
  app->Save();
  ASSERT_EQ(platform.printed.size(), 1u);
  EXPECT_EQ(platform.printed[0], platform.savedState);
  // Without this, printed[0] would still be the line from the save, and the test would pass even
  // if Load printed nothing.
  platform.printed.clear();
  auto b = Fresh();
  b->DebugMode = 1;
  b->Load();
  ASSERT_FALSE(platform.printed.empty());
  EXPECT_EQ(platform.printed[0], platform.savedState);
}

// The fill is repeated on the left and the last characters up to the width are kept. So a long
// number loses its leading digits, and a fill of two characters may start halfway: "abab5" cut to
// four gives "bab5". A width of zero or less gives an empty string.
TEST(Rstr, RightJustifiesAndKeepsTheLastCharacters) {
  FakePlatform platform;
  MyApp app(platform);
  EXPECT_EQ(app.rstr(42, 11, " "), "         42");
  EXPECT_EQ(app.rstr(1234, 3, "0"), "234");
  EXPECT_EQ(app.rstr(7, 3, "0"), "007");
  EXPECT_EQ(app.rstr(-5, 4, " "), "  -5");
  EXPECT_EQ(app.rstr(5, 0, " "), "");
  EXPECT_EQ(app.rstr(5, -3, " "), "");
  EXPECT_EQ(app.rstr(5, 4, "ab"), "bab5");
  EXPECT_EQ(app.rstr(123, 5, ""), "123");
}

}  // namespace
