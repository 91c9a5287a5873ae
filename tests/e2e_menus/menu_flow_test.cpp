// The real binary, headless: the main menu, a run started by keys and by mouse, the pause panel,
// the end-of-run banner, the filed result in the saved file and in the menu after a restart.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/my_app.h"
#include "fake_platform.h"
#include "headless_run.h"
#include "platform/sdl/video/image_file.h"

namespace {

std::vector<std::string> Split(const std::string& s, char by) {
  std::vector<std::string> out(1);
  for (char c : s) {
    if (c == by) {
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}

int ScoreEntry(const DumpMap& dump, int entry) {
  return std::stoi(Split(dump.at("scoreTable"), ',').at(entry));
}

// A saved string as the game writes it, with some results filed.
std::string SavedWith(const std::vector<std::pair<int, int>>& entries) {
  FakePlatform fake;
  auto app = std::make_unique<MyApp>(fake);
  app->options[5] = 1;
  app->Load();  // the start-up corrections of the options
  for (const auto& [entry, value] : entries) app->scoreTable[entry] = value;
  app->Save();
  return fake.savedState;
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Menu ready (loading over, slide-in done) well before this update.
constexpr int kMenuReady = 70;

// From the running game: Back opens the panel, two Lefts go resume -> retry -> quit, A quits.
// The banner runs 90 updates; the result is filed one update after it ends. Relative times, to
// follow any line.
const char* const kQuitByKeys =
    "+1 tap Escape\n"
    "+20 dump pause.txt\n"
    "+0 tap Left\n"
    "+4 tap Left\n"
    "+4 tap Space\n"
    "+32 dump banner.txt\n"
    "+0 shot banner.png\n"
    "+70 dump menu.txt\n"
    "+0 shot menu.png\n";

std::string QuitByKeys(int t) { return std::to_string(t) + " dump playing.txt\n" + kQuitByKeys; }

// The keys that clear pack 1's first room, with times relative to the line before them.
std::string ClearPack1Level1() {
  return ReadFileBytes(std::string(GOBBLOX_SOURCE_DIR) +
                       "/tests/e2e_menus/scripts/clear_pack1_level1.txt");
}

std::string Click(int t, int x, int y) {
  std::ostringstream s;
  s << t << " mouse " << x << " " << y << "\n" << t << " down Mouse\n" << t + 1 << " up Mouse\n";
  return s.str();
}

TEST(MenuFlow, KeysStartPackOneAndQuittingFromThePauseFilesTheResult) {
  HeadlessRun run;
  const int t = kMenuReady;
  const std::string script = std::to_string(t - 1) + " dump start.txt\n" + std::to_string(t) +
                             " tap Space\n" + std::to_string(t + 5) + " dump play.txt\n" +
                             QuitByKeys(t + 20);
  ASSERT_EQ(run.Run(script), 0) << run.stderrText;

  DumpMap start = run.Dump("start.txt");
  EXPECT_EQ(start["screenMode"], "1");
  EXPECT_EQ(start["menuCursor"], "1");
  EXPECT_EQ(start["menuSlide"], "0");
  DumpMap play = run.Dump("play.txt");
  EXPECT_EQ(play["screenMode"], "10");
  EXPECT_EQ(play["selectedPack"], "1");
  EXPECT_EQ(play["inputMethod"], "0");
  DumpMap pause = run.Dump("pause.txt");
  EXPECT_EQ(pause["pauseOpen"], "1");
  EXPECT_EQ(pause["pauseY"], "248");
  DumpMap banner = run.Dump("banner.txt");
  EXPECT_EQ(banner["gameOver"], "1");
  EXPECT_EQ(banner["screenMode"], "10");
  EXPECT_GT(std::stoi(banner["gameOverTimer"]), 20);
  // The yellow bar across the left at 0.45 of the height, the orange one on the right lower down.
  ImagePixels shot;
  ASSERT_TRUE(ReadImageFile(run.File("banner.png"), shot));
  auto channel = [](uint32_t px, int shift) { return int((px >> shift) & 0xFF); };
  const uint32_t yellow = shot.At(10, 216), orange = shot.At(630, 264);
  EXPECT_GT(channel(yellow, 24), 100);
  EXPECT_GT(channel(yellow, 16), 100);
  EXPECT_LT(channel(yellow, 8), 60);
  EXPECT_GT(channel(orange, 24), 100);
  EXPECT_LT(channel(orange, 16), channel(orange, 24));
  EXPECT_LT(channel(orange, 8), 60);
  DumpMap menu = run.Dump("menu.txt");
  EXPECT_EQ(menu["screenMode"], "1");

  // The filed result went to the saved file, whole, and is what the game last handed over.
  const std::string saved = ReadFileBytes(run.saveFile);
  EXPECT_EQ(Split(saved, '|').size(), 204u);
  EXPECT_EQ(saved, menu["savedState"]);
}

TEST(MenuFlow, AClearedRoomIsFiledSavedAndShownAgainAfterARestart) {
  struct Start {
    const char* how;
    std::string lines;
    const char* inputMethod;
  };
  const Start starts[] = {{"keys", "70 tap Space\n", "0"}, {"mouse", Click(70, 320, 384), "2"}};
  for (const Start& start : starts) {
    HeadlessRun run;
    const std::string script = start.lines + "+5 dump play.txt\n" + ClearPack1Level1() +
                               "+200 dump cleared.txt\n" + kQuitByKeys;
    ASSERT_EQ(run.Run(script), 0) << start.how << run.stderrText;
    DumpMap play = run.Dump("play.txt");
    EXPECT_EQ(play["screenMode"], "10") << start.how;
    EXPECT_EQ(play["selectedPack"], "1") << start.how;
    EXPECT_EQ(play["inputMethod"], start.inputMethod) << start.how;
    DumpMap cleared = run.Dump("cleared.txt");
    EXPECT_EQ(cleared["levelReached"], "1") << start.how;
    EXPECT_EQ(cleared["levelNumber"], "2") << start.how;
    DumpMap banner = run.Dump("banner.txt");
    EXPECT_EQ(banner["gameOver"], "1") << start.how;
    EXPECT_GT(std::stoi(banner["gameOverTimer"]), 20) << start.how;

    DumpMap menu = run.Dump("menu.txt");
    EXPECT_EQ(menu["screenMode"], "1") << start.how;
    EXPECT_EQ(ScoreEntry(menu, 0), 1) << start.how;   // pack 1's best
    EXPECT_EQ(ScoreEntry(menu, 80), 1) << start.how;  // and newest
    const std::string saved = ReadFileBytes(run.saveFile);
    EXPECT_EQ(saved, menu["savedState"]) << start.how;
    const auto tokens = Split(saved, '|');
    ASSERT_EQ(tokens.size(), 204u) << start.how;
    EXPECT_EQ(tokens[35], "1") << start.how;  // best 0 of pack 1, then recent 0
    EXPECT_EQ(tokens[36], "1") << start.how;

    ASSERT_EQ(run.Run("40 dump again.txt\n"), 0) << start.how << run.stderrText;
    DumpMap again = run.Dump("again.txt");
    EXPECT_EQ(ScoreEntry(again, 0), 1) << start.how;
    EXPECT_EQ(ScoreEntry(again, 80), 1) << start.how;
    EXPECT_NE(run.stderrText.find("Highscore 0 Loaded"), std::string::npos) << start.how;
  }
}

TEST(MenuFlow, TheMouseStartsAPackPausesAndQuits) {
  HeadlessRun run;
  const int t = kMenuReady;
  const std::string script = Click(t, 320, 384) + std::to_string(t + 5) + " dump play.txt\n" +
                             Click(t + 20, 16, 16) + std::to_string(t + 40) + " dump pause.txt\n" +
                             Click(t + 45, 80, 184) + std::to_string(t + 50) + " dump quit.txt\n" +
                             std::to_string(t + 160) + " dump menu.txt\n";
  ASSERT_EQ(run.Run(script), 0) << run.stderrText;
  DumpMap play = run.Dump("play.txt");
  EXPECT_EQ(play["screenMode"], "10");
  EXPECT_EQ(play["inputMethod"], "2");
  EXPECT_EQ(run.Dump("pause.txt")["pauseOpen"], "1");
  DumpMap quit = run.Dump("quit.txt");
  EXPECT_EQ(quit["gameOver"], "1");
  EXPECT_EQ(quit["pauseOpen"], "0");
  EXPECT_EQ(run.Dump("menu.txt")["screenMode"], "1");
  EXPECT_TRUE(FileExists(run.saveFile));
}

TEST(MenuFlow, ResultsAndUnlockedPacksSurviveARestart) {
  HeadlessRun run;
  // Pack 1 best 3 (pack 2 open), pack 2 best 1 and recent 1.
  WriteFile(run.saveFile, SavedWith({{0, 3}, {80, 3}, {10, 1}, {90, 1}}));
  const int t = kMenuReady;
  const std::string script = std::to_string(t - 1) + " dump before.txt\n" + std::to_string(t) +
                             " tap Right\n" + std::to_string(t + 30) + " tap Space\n" +
                             std::to_string(t + 35) + " dump play.txt\n" + QuitByKeys(t + 50);
  ASSERT_EQ(run.Run(script), 0) << run.stderrText;
  DumpMap before = run.Dump("before.txt");
  EXPECT_EQ(ScoreEntry(before, 0), 3);
  EXPECT_EQ(ScoreEntry(before, 10), 1);
  DumpMap play = run.Dump("play.txt");
  EXPECT_EQ(play["screenMode"], "10");
  EXPECT_EQ(play["selectedPack"], "2");
  DumpMap menu = run.Dump("menu.txt");
  EXPECT_EQ(ScoreEntry(menu, 10), 1);  // 0 is not better than the best 1
  EXPECT_EQ(ScoreEntry(menu, 90), 0);  // but it is the newest recent result
  EXPECT_EQ(ScoreEntry(menu, 91), 1);

  // Again with the file the first run left.
  ASSERT_EQ(run.Run("40 dump again.txt\n"), 0) << run.stderrText;
  DumpMap again = run.Dump("again.txt");
  for (int e : {0, 10, 80, 90, 91}) EXPECT_EQ(ScoreEntry(again, e), ScoreEntry(menu, e)) << e;
  EXPECT_NE(run.stderrText.find("Highscore 1 Loaded"), std::string::npos);
}

TEST(MenuFlow, ALockedPackDoesNotStart) {
  HeadlessRun run;
  const int t = kMenuReady;
  // By keys: Right onto pack 2, confirm. By mouse: tap pack 3 twice, then the start button.
  const std::string script = std::to_string(t) + " tap Right\n" + std::to_string(t + 20) +
                             " tap Space\n" + std::to_string(t + 30) + " dump keys.txt\n" +
                             Click(t + 40, 408, 384) + Click(t + 100, 320, 384) +
                             Click(t + 110, 570, 432) + std::to_string(t + 120) +
                             " dump mouse.txt\n";
  ASSERT_EQ(run.Run(script), 0) << run.stderrText;
  DumpMap keys = run.Dump("keys.txt");
  EXPECT_EQ(keys["screenMode"], "1");
  EXPECT_EQ(keys["menuCursor"], "2");
  DumpMap mouse = run.Dump("mouse.txt");
  EXPECT_EQ(mouse["screenMode"], "1");
  EXPECT_EQ(mouse["menuCursor"], "3");
}

TEST(MenuFlow, ADamagedBlockResetsOnlyItself) {
  HeadlessRun run;
  std::vector<std::string> tokens = Split(SavedWith({{0, 5}, {10, 4}, {20, 3}, {90, 2}}), '|');
  tokens[26 + 9 + 21] = "3";  // pack 2's best result edited without its check value
  std::string damaged;
  for (std::size_t i = 0; i < tokens.size(); ++i) damaged += (i ? "|" : "") + tokens[i];
  WriteFile(run.saveFile, damaged);
  ASSERT_EQ(run.Run("40 dump d.txt\n"), 0) << run.stderrText;
  DumpMap d = run.Dump("d.txt");
  EXPECT_EQ(ScoreEntry(d, 0), 5);
  EXPECT_EQ(ScoreEntry(d, 10), 0);
  EXPECT_EQ(ScoreEntry(d, 90), 0);
  EXPECT_EQ(ScoreEntry(d, 20), 3);
  EXPECT_EQ(Split(d["options"], ',').at(5), "1");
  EXPECT_NE(run.stderrText.find("Highscore 1 Checksum Invalid"), std::string::npos);
  EXPECT_NE(run.stderrText.find("Highscore 0 Loaded"), std::string::npos);
  EXPECT_NE(run.stderrText.find("Highscore 2 Loaded"), std::string::npos);
}

TEST(MenuFlow, GarbageOrAHugeSaveFileStartsCleanly) {
  for (const std::string& junk :
       {std::string(1 << 20, '9'), std::string("|||-|abc|\xff\xfe|"), std::string(100000, '|')}) {
    HeadlessRun run;
    WriteFile(run.saveFile, junk);
    ASSERT_EQ(run.Run("40 dump d.txt\n"), 0) << run.stderrText;
    DumpMap d = run.Dump("d.txt");
    EXPECT_EQ(d["screenMode"], "1");
    EXPECT_EQ(Split(d["options"], ',').at(14), "1");
  }
}

}  // namespace
