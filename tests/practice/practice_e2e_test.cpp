// Practice in the real program, headless: --practice opens a room, the main menu's key opens the
// room select and Back leaves it, undo by script gives back the dump of the position, and a wrong
// --practice is refused with one line and status 2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless_run.h"
#include "levels/solutions.h"

namespace {

// The dump lines of a position: the room's rows, the block count and the player record but the
// stars' speed.
std::string Position(const DumpMap& d) {
  std::string out;
  for (const auto& [name, value] : d) {
    const bool player = name.rfind("player.", 0) == 0 && name != "player.starDrift";
    if (player || name.rfind("tiles.", 0) == 0 || name == "blockCount")
      out += name + "=" + value + "\n";
  }
  return out;
}

}  // namespace

TEST(PracticeRun, PracticeOpensARoomAndUndoByScriptGivesBackTheDump) {
  HeadlessRun run;
  ASSERT_EQ(run.Run("60 dump start.txt\n"
                    "61 tap Left\n"
                    "100 dump one.txt\n"
                    "101 tap Left\n"
                    "140 dump two.txt\n"
                    "141 tap U\n"
                    "150 dump back.txt\n"
                    "151 down Shift\n"
                    "152 tap U\n"
                    "154 up Shift\n"
                    "160 dump again.txt\n"
                    "161 tap R\n"
                    "170 dump restart.txt\n"
                    "171 tap U\n"
                    "180 dump undone.txt\n",
                    {"--practice", "1", "2"}),
            0)
      << run.stderrText;
  const DumpMap start = run.Dump("start.txt"), one = run.Dump("one.txt"), two = run.Dump("two.txt");
  EXPECT_EQ(start.at("screenMode"), "12");
  EXPECT_EQ(start.at("practice.pack"), "1");
  EXPECT_EQ(start.at("practice.level"), "2");
  SolutionTable table;  // par: the moves of the room's recorded solution
  std::string error;
  table.Read(ReadFileBytes(std::string(GOBBLOX_SOURCE_DIR) + "/tests/solutions/solutions.txt"),
             "solutions.txt", error);
  ASSERT_NE(table.Find(1, 2), nullptr);
  EXPECT_EQ(start.at("practice.par"), std::to_string(table.Find(1, 2)->moves.size()));
  EXPECT_EQ(two.at("practice.moves"), "2");
  EXPECT_NE(Position(one), Position(two));
  EXPECT_EQ(Position(run.Dump("back.txt")), Position(one));
  EXPECT_EQ(Position(run.Dump("again.txt")), Position(two));
  EXPECT_EQ(Position(run.Dump("restart.txt")), Position(start));
  EXPECT_EQ(run.Dump("restart.txt").at("practice.moves"), "0");
  EXPECT_EQ(Position(run.Dump("undone.txt")), Position(two));
}

TEST(PracticeRun, TheMenusKeyOpensTheRoomSelectAndBackLeavesIt) {
  HeadlessRun run;
  ASSERT_EQ(run.Run("40 dump menu.txt\n"
                    "41 tap P\n"
                    "45 dump select.txt\n"
                    "46 tap Enter\n"
                    "50 dump room.txt\n"
                    "51 tap Escape\n"
                    "60 tap Left\n"
                    "62 tap Left\n"
                    "64 tap Enter\n"
                    "70 dump list.txt\n"
                    "71 tap Escape\n"
                    "80 dump back.txt\n"),
            0)
      << run.stderrText;
  const DumpMap menu = run.Dump("menu.txt");
  EXPECT_EQ(menu.at("screenMode"), "1");
  EXPECT_EQ(menu.count("practice.pack"), 0u);  // untouched until opened
  EXPECT_EQ(run.Dump("select.txt").at("screenMode"), "5");
  EXPECT_EQ(run.Dump("room.txt").at("screenMode"), "12");
  // Escape pauses; the panel's quit (two to the left of resume) leads back to the list.
  EXPECT_EQ(run.Dump("list.txt").at("screenMode"), "5");
  EXPECT_EQ(run.Dump("back.txt").at("screenMode"), "1");
}

TEST(PracticeRun, AWrongPracticeArgumentIsOneLineAndStatusTwo) {
  const std::vector<std::vector<std::string>> wrong = {
      {"--practice"},           {"--practice", "1"},      {"--practice", "0", "1"},
      {"--practice", "1", "6"}, {"--practice", "x", "1"}, {"--practice", "1", "1", "--warp", "2"}};
  for (const auto& args : wrong) {
    HeadlessRun run;
    EXPECT_EQ(run.Run("10 quit\n", args), 2) << args.size();
    EXPECT_EQ(std::count(run.stderrText.begin(), run.stderrText.end(), '\n'), 1) << run.stderrText;
  }
}

TEST(PracticeRun, ThePointerOpensTheListAndARoomInIt) {
  HeadlessRun run;
  ASSERT_EQ(
      run.Run("80 mouse 70 32\n81 down Mouse\n83 up Mouse\n90 dump list.txt\n"
              "100 mouse 320 208\n101 down Mouse\n103 up Mouse\n"  // 1-3, under the made rooms
              "111 down Mouse\n113 up Mouse\n"                     // and opens it
              "200 dump room.txt\n"),
      0)
      << run.stderrText;
  EXPECT_EQ(run.Dump("list.txt").at("screenMode"), "5");
  const DumpMap room = run.Dump("room.txt");
  EXPECT_EQ(room.at("screenMode"), "12");
  EXPECT_EQ(room.at("practice.level"), "3");
  EXPECT_EQ(room.at("inputMethod"), "2");
}
