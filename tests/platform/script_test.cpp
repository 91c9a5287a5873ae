/*
 * Feeds script text to ParseScript and compares the resulting events, field by field, with what
 * each line asks for. Key names are checked in both directions, since a recording writes names
 * that the parser must read back. Good scripts go through MustParse, while malformed lines are
 * parsed directly so that the position in the error can be checked too. The limits are tested from
 * both sides: the largest accepted update and position in one test, values just past them in
 * another.
 */
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/shared/script.h"

namespace {

// A failed parse is reported but does not stop the test, and the script is returned as it stands.
// Callers therefore assert the number of events before they index them.
Script MustParse(const std::string& text) {
  Script s;
  std::string error;
  EXPECT_TRUE(ParseScript(text, "s.txt", s, error)) << error;
  return s;
}

}  // namespace

TEST(Script, KeyNames) {
  const std::pair<const char*, int> names[] = {
      {"Left", 37},       {"Up", 38},         {"Right", 39},       {"Down", 40},
      {"Space", 32},      {"Enter", 13},      {"Escape", 27},      {"Backspace", 8},
      {"Delete", 46},     {"Tab", 9},         {"Shift", 16},       {"Control", 17},
      {"Backquote", 192}, {"Back", 416},      {"Mouse", 1},        {"A", 65},
      {"Z", 90},          {"0", 48},          {"9", 57},           {"F1", 112},
      {"F12", 123},       {"pad0.A", 256},    {"pad1.B", 289},     {"pad3.Menu", 366},
      {"pad2.Down", 331}, {"pad0.Back", 262}, {"pad0.Start", 263}, {"key:37", 37},
      {"key:432", 432},
  };
  for (auto [name, code] : names) EXPECT_EQ(KeyCodeFromName(name), code) << name;
  // Names are case-sensitive, function keys run from F1 to F12 without a leading zero, and the
  // number after "key:" must lie in 0 to 511. Anything else gives -1, which is no key's code.
  for (const char* bad : {"F0", "F13", "F01", "a", "pad4.A", "pad0.Z", "key:", "key:x", "key:-1",
                          "key:512", "LEFT", ""})
    EXPECT_EQ(KeyCodeFromName(bad), -1) << bad;
}

// A recording names every key it saw, so each code has a name that reads back as that code.
TEST(Script, EveryKeyCodeHasANameThatReadsBack) {
  for (int code = 0; code < 512; ++code)
    EXPECT_EQ(KeyCodeFromName(KeyNameFromCode(code)), code) << code;
  EXPECT_EQ(KeyNameFromCode(Key::Left), "Left");
  EXPECT_EQ(KeyNameFromCode(Key::JoyKey(2, Key::Pad::Start)), "pad2.Start");
  // A code without a name of its own is written as its number, which keeps the round trip above
  // complete.
  EXPECT_EQ(KeyNameFromCode(Key::Close), "key:432");
}

// What a recording adds: the clock an update read, and an update the window showed no frame for.
TEST(Script, RecordingLines) {
  Script s = MustParse("29 clock 480\n36 norender\n40 clock -2147483648\n");
  ASSERT_EQ(s.events.size(), 3u);
  // Written as a difference because 2147483648 does not fit an int.
  EXPECT_EQ(s.events[2].index, -2147483647 - 1);  // a window's clock after 24 days wraps round
  EXPECT_EQ(s.events[0].op, ScriptOp::Clock);
  EXPECT_EQ(s.events[0].index, 480);
  EXPECT_EQ(s.events[1].op, ScriptOp::NoRender);
  EXPECT_EQ(s.events[1].tick, 36);
  EXPECT_EQ(s.lastTick, 40);
}

TEST(Script, CommandsTicksAndOrder) {
  // A "+" counts from the update of the command line before it, not from a tap's release: "+5"
  // after 10 is 15, and "+0" after 22 is 22. The "11 mouse" line stands after the one for 15 but
  // must sort before it.
  Script s = MustParse(
      "# start\n"
      "\n"
      "10 tap F1   # debug line\n"
      "+5 down Left\n"
      "11 mouse 12.5 30\n"
      "15 axis 2 -0.5 1\n"
      "16 touch 3 100 200\n"
      "17 untouch 3\n"
      "18 type hello world  \n"
      "19 size 1280 720\n"
      "20 blur\n"
      "20 focus\n"
      "21 close\n"
      "22 shot out/pic.png\n"
      "22 dump d.txt\n"
      "+0 quit\n");
  EXPECT_EQ(s.lastTick, 22);
  // Fourteen commands give fifteen events, because the tap becomes a press and a release.
  ASSERT_EQ(s.events.size(), 15u);
  // Sorted by update; a tap's release lands on the next update, before that update's own lines.
  EXPECT_EQ(s.events[0].op, ScriptOp::Down);
  EXPECT_EQ(s.events[0].tick, 10);
  EXPECT_EQ(s.events[0].key, Key::F1);
  EXPECT_EQ(s.events[1].op, ScriptOp::Up);
  EXPECT_EQ(s.events[1].tick, 11);
  EXPECT_EQ(s.events[1].key, Key::F1);
  EXPECT_EQ(s.events[2].op, ScriptOp::Mouse);
  EXPECT_FLOAT_EQ(s.events[2].x, 12.5f);
  EXPECT_EQ(s.events[3].tick, 15);  // +5 after line 10
  EXPECT_EQ(s.events[3].key, Key::Left);
  EXPECT_EQ(s.events[4].op, ScriptOp::Axis);
  EXPECT_EQ(s.events[4].index, 2);
  EXPECT_FLOAT_EQ(s.events[4].x, -0.5f);
  EXPECT_FLOAT_EQ(s.events[4].y, 1.0f);
  EXPECT_EQ(s.events[5].op, ScriptOp::Touch);
  EXPECT_EQ(s.events[5].index, 3);
  EXPECT_EQ(s.events[6].op, ScriptOp::Untouch);
  // Blanks inside typed text stay, those at the end of the line go.
  EXPECT_EQ(s.events[7].text, "hello world");
  // A size event carries its width in index and its height in y, which is a float.
  EXPECT_EQ(s.events[8].index, 1280);
  EXPECT_FLOAT_EQ(s.events[8].y, 720.0f);
  EXPECT_EQ(s.events[9].op, ScriptOp::Blur);
  EXPECT_EQ(s.events[10].op, ScriptOp::Focus);
  EXPECT_EQ(s.events[11].op, ScriptOp::Close);
  EXPECT_EQ(s.events[12].text, "out/pic.png");
  EXPECT_EQ(s.events[13].op, ScriptOp::Dump);
  EXPECT_EQ(s.events[14].op, ScriptOp::Quit);
  EXPECT_EQ(s.events[14].tick, 22);
  // Comments and blank lines count too, so an event's line matches what an editor shows.
  EXPECT_EQ(s.events[14].line, 16);
}

TEST(Script, EmptyScriptHasNoLastTick) {
  Script s = MustParse("# nothing\n\n   \n");
  EXPECT_TRUE(s.events.empty());
  EXPECT_EQ(s.lastTick, 0);
}

TEST(Script, WrongLinesNameFileAndLine) {
  using namespace std::string_literals;
  // The lines with a zero byte need the s suffix, as a plain literal would end at that byte. "1\0"
  // is split from "0 tap A" because "\00" would be read as one octal escape.
  const std::string bad[] = {
      "jump",
      "0 tap A",
      "-3 tap A",
      "+x tap A",
      "10",
      "10 hop",
      "10 tap",
      "10 tap Q1",
      "10 down A B",
      "10 axis 4 0 0",
      "10 axis 0 2 0",
      "10 axis 0 x 0",
      "10 mouse 1",
      "10 touch 32 0 0",
      "10 touch 1 0",
      "10 untouch",
      "10 size 0 480",
      "10 size 640",
      "10 size 64.5 48",
      "10 blur now",
      "10 shot",
      "10 dump",
      "10 type",
      "10 quit 3",
      "99999999999 quit",
      "10 clock",
      "10 clock 1.5",
      "10 norender 3",
      // Updates stay far enough from the int range that a tap's release still fits.
      "2147483647 tap A",
      "1000000001 quit",
      "+1000000000 quit",
      "+2147483647 quit",  // past the int range itself (found by fuzzing a reader without the
                           // check)
      // Positions no device gives; sticks and sizes past their ends.
      "10 mouse 1 1e30",
      "10 mouse -100001 0",
      "10 touch 0 0 1e+6",
      "10 mouse nan 0",
      "10 mouse 0 inf",
      "10 axis 0 0 -1.01",
      "10 size 16385 10",
      // Control bytes other than a tab, wherever they stand.
      "10 dump\vd.txt",
      "10 type a\fb",
      "1\0"
      "0 tap A"s,
      "10 mouse 1\0 2"s,
      "10 tap A\x01",
      "10 quit # \x1b",
  };
  for (const std::string& line : bad) {
    Script s;
    std::string error;
    // The bad line is always the third, after a valid command at update 1. So "+1000000000" comes
    // to 1000000001, one past the largest update.
    EXPECT_FALSE(ParseScript(std::string("# ok\n1 tap A\n") + line + "\n", "run.txt", s, error))
        << line;
    // Searching backwards from position 0 can match just at the start, so the message must begin
    // with the file and line.
    EXPECT_EQ(error.rfind("run.txt:3: ", 0), 0u) << line << " -> " << error;
  }
}

TEST(Script, TabsSeparateWordsAndLineEndsMayBeCrLf) {
  Script s = MustParse(
      "1\ttype\ta  b\t \r\n"
      "+1 dump\td.txt\r\n"
      "1000000000 mouse -100000 100000  # the far ends\r\n");
  ASSERT_EQ(s.events.size(), 3u);
  // The two inner spaces are kept, while the tab, space and carriage return at the end are
  // dropped.
  EXPECT_EQ(s.events[0].text, "a  b");
  EXPECT_EQ(s.events[1].tick, 2);
  EXPECT_EQ(s.events[1].text, "d.txt");
  EXPECT_EQ(s.events[2].tick, 1000000000);
  EXPECT_FLOAT_EQ(s.events[2].x, -100000);
  EXPECT_EQ(s.lastTick, 1000000000);
}
