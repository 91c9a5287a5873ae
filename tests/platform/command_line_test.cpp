/*
 * Feeds argument lists to the command line parser and checks the filled fields or the error text,
 * and also tests the number readers and the word wrapping of the usage text. One CommandLine is
 * often parsed into several times, which works because a parse starts from defaults. Error texts
 * are checked by the part that matters, such as the offending argument, and in two tests for being
 * a single line.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/shared/command_line.h"
#include "platform/shared/number_text.h"

namespace {

// Puts the program name in front, as in a real argv, so that the tests list only the arguments
// proper. The vector is taken by value, which leaves the caller's list unchanged.
bool Parse(std::vector<const char*> args, CommandLine& out, std::string& error) {
  args.insert(args.begin(), "gobblox");
  return ParseCommandLine(static_cast<int>(args.size()), args.data(), out, error);
}

}  // namespace

TEST(CommandLine, ReadsEveryOption) {
  CommandLine c;
  std::string error;
  // --audio-out is accepted here because --headless is given too; alone it is an error. --warp
  // takes two numbers, and 800x600 is split at the x.
  ASSERT_TRUE(Parse({"--data", "d", "--save-file", "s.txt", "--fullscreen", "--warp", "3", "4",
                     "--headless", "--script", "x.txt", "--ticks", "90", "--audio-out", "a.wav",
                     "--record", "r.txt", "--window", "800x600"},
                    c, error))
      << error;
  EXPECT_EQ(c.dataDir, "d");
  EXPECT_EQ(c.saveFile, "s.txt");
  EXPECT_TRUE(c.fullscreen);
  EXPECT_EQ(c.warpPack, 3);
  EXPECT_EQ(c.warpLevel, 4);
  EXPECT_TRUE(c.headless);
  EXPECT_EQ(c.scriptFile, "x.txt");
  EXPECT_EQ(c.ticks, 90);
  EXPECT_EQ(c.audioOut, "a.wav");
  EXPECT_EQ(c.recordFile, "r.txt");
  EXPECT_EQ(c.windowWidth, 800);
  EXPECT_EQ(c.windowHeight, 600);
}

TEST(CommandLine, WarpLevelIsOptional) {
  CommandLine c;
  std::string error;
  // The word after 9 is another option, so it is not taken as a level: the level falls back to 1
  // and --headless still counts.
  ASSERT_TRUE(Parse({"--warp", "9", "--headless"}, c, error)) << error;
  EXPECT_EQ(c.warpPack, 9);
  EXPECT_EQ(c.warpLevel, 1);
  EXPECT_TRUE(c.headless);
  ASSERT_TRUE(Parse({"--help"}, c, error));
  EXPECT_TRUE(c.help);
  EXPECT_EQ(c.warpPack, 0);  // nothing carries over from an earlier parse
}

TEST(CommandLine, WrongArgumentsAreNamed) {
  struct Case {
    std::vector<const char*> args;
    const char* named;
  };
  // Beside each list stands what the message must contain: the option when its value is absent or
  // it may not be used, the quoted value when that is wrong. A following option never serves as a
  // value, so --script --headless lacks its file. A plain word does, so the x after --warp 2 is
  // refused as a level.
  const Case cases[] = {
      {{"--frobnicate"}, "--frobnicate"},
      {{"extra"}, "extra"},
      {{"--warp", "0"}, "'0'"},
      {{"--warp", "10"}, "'10'"},
      {{"--warp", "2", "6"}, "'6'"},
      {{"--warp", "2", "x"}, "'x'"},
      {{"--warp"}, "--warp"},
      {{"--ticks", "-1"}, "'-1'"},
      {{"--ticks", "12abc"}, "'12abc'"},
      {{"--data"}, "--data"},
      {{"--script", "--headless"}, "--script"},
      {{"--audio-out", "a.wav"}, "--audio-out"},  // without --headless
      {{"--record"}, "--record"},
      {{"--record", "--headless"}, "--record"},
      {{"--window"}, "--window"},
      {{"--window", "800"}, "'800'"},
      {{"--window", "0x600"}, "'0x600'"},
      {{"--window", "800x-6"}, "'800x-6'"},
      {{"--window", "x600"}, "'x600'"},
  };
  for (const Case& c : cases) {
    CommandLine out;
    std::string error;
    EXPECT_FALSE(Parse(c.args, out, error)) << c.named;
    EXPECT_NE(error.find(c.named), std::string::npos) << error;
    // The message must fit on one line, without even a newline at its end.
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
  }
}

// The whole text must be the number: a NUL byte inside does not end it early.
TEST(NumberText, TheWholeTextIsTheNumber) {
  using namespace std::string_literals;
  // The s suffix keeps the NUL bytes, which a plain C string would end at. The "1\0" and "2" are
  // separate literals because \02 would be read as one octal escape. 2147483648 is one more than
  // the largest 32-bit int but fine as a float, while 1e39 is beyond the float range of about
  // 3.4e38.
  const struct {
    std::string text;
    bool isInt, isFloat;
  } cases[] = {{"12", true, true},
               {"-7", true, true},
               {"1\0"s
                "2",
                false, false},
               {"12\0"s, false, false},
               {"3.5", false, true},
               {"1e30", false, true},
               {"1e39", false, false},
               {"nan", false, false},
               {"inf", false, false},
               {"2147483648", false, true},
               {" 1", false, false},
               {"", false, false}};
  for (const auto& c : cases) {
    // Both readers get the same text, since a text can be valid for one and not for the other:
    // "3.5" is a float only.
    int i = 0;
    float f = 0;
    EXPECT_EQ(ParseWholeInt(c.text, i), c.isInt) << c.text;
    EXPECT_EQ(ParseFiniteFloat(c.text, f), c.isFloat) << c.text;
  }
}

TEST(CommandLine, OwnRoomsAndPacks) {
  CommandLine c;
  std::string error;
  ASSERT_TRUE(Parse({"--check-room", "GBX1:x", "--headless"}, c, error)) << error;
  EXPECT_EQ(c.checkRoom, "GBX1:x");
  // The same object is used again, so the empty editorRoom also shows that no code was taken from
  // --headless.
  ASSERT_TRUE(Parse({"--editor", "--headless"}, c, error)) << error;
  EXPECT_TRUE(c.editor);
  EXPECT_EQ(c.editorRoom, "");  // the code is optional
  // Each option is valid by itself; together they ask for two different things to open, and the
  // message tells the user to choose.
  ASSERT_TRUE(Parse({"--editor", "z1", "--pack", "p.pack"}, c, error) == false);
  EXPECT_NE(error.find("give one of them"), std::string::npos) << error;
  ASSERT_TRUE(Parse({"--pack", "p.pack"}, c, error)) << error;
  EXPECT_EQ(c.packFile, "p.pack");
  EXPECT_FALSE(Parse({"--room"}, c, error));
  EXPECT_NE(error.find("--room needs a room code"), std::string::npos) << error;
}

TEST(CommandLine, GeneratedRooms) {
  CommandLine c;
  std::string error;
  ASSERT_TRUE(Parse({"--generate", "HARD", "42"}, c, error)) << error;
  EXPECT_TRUE(c.generate);
  // The parser keeps band and seed as text and does not judge them, so even the capitals arrive
  // unchanged.
  EXPECT_EQ(c.generateBand, "HARD");  // the game says which bands there are
  EXPECT_EQ(c.generateSeed, "42");
  ASSERT_TRUE(Parse({"--daily", "--headless"}, c, error)) << error;
  EXPECT_TRUE(c.daily);
  EXPECT_EQ(c.dailyDate, "");  // today's
  ASSERT_TRUE(Parse({"--daily", "2027-01-03"}, c, error)) << error;
  EXPECT_EQ(c.dailyDate, "2027-01-03");
  // --generate needs both a band and a seed, and --headless does not pass for the seed. The last
  // list fails because --daily and --room exclude each other. The first list spells out its type
  // so that the type of the whole braced list can be deduced.
  for (const std::vector<const char*>& bad : {std::vector<const char*>{"--generate", "easy"},
                                              {"--generate", "easy", "--headless"},
                                              {"--generate"},
                                              {"--daily", "--room", "GBX1:x"}}) {
    EXPECT_FALSE(Parse(bad, c, error)) << bad[0];
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

// Wrapped text keeps exactly one space between words wherever the line starts: a first word that
// ended at the indent once ran into the next ("F4or", "P;button L1").
TEST(CommandLine, WrappedWordsKeepTheirSpaces) {
  const std::string words = "F4 or the window's close button, P; button L1 (B, U); pad LB";
  // The start texts and indents are combined so that a line begins before, exactly at and beyond
  // the indent, the case of equality being the delicate one.
  for (const std::string start : {"", "  ", "    ", "      ", "  --data DIR            "}) {
    for (const size_t indent : {0u, 2u, 4u, 6u}) {
      std::string out = start;
      WrapWords(out, words, indent);
      std::string squeezed;
      // Looks only at what was appended after the start. Line breaks are dropped, not turned into
      // spaces, and runs of spaces shrink to one, so words that were joined without a space show
      // up as a difference.
      for (const char c : out.substr(start.size()))
        if (c != '\n' && !(c == ' ' && (squeezed.empty() || squeezed.back() == ' '))) squeezed += c;
      EXPECT_EQ(squeezed, words) << "from \"" << start << "\", indent " << indent;
    }
  }
  std::string usage = UsageText();
  // Searching backwards from position 0 can match only at the very beginning, which makes this a
  // test of the prefix.
  EXPECT_EQ(usage.rfind("usage: gobblox [--data DIR]", 0), 0u) << usage;
}
