// The Windows program's files under Wine: a save in a folder named outside the ANSI code page,
// the program and its data in another, two copies on one save, a copy killed while it saves,
// and the options that print.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "headless_run.h"
#include "two_copies.h"
#include "wine.h"

namespace fs = std::filesystem;

namespace {

std::string Written(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

std::string MenusScript(const char* name) {
  return ReadFileBytes(std::string(GOBBLOX_SOURCE_DIR) + "/tests/e2e_menus/scripts/" + name);
}

TEST(WindowsSave, RoundTripsInFoldersNamedInCyrillicAndChinese) {
  if (const std::string why = NoWindowsRun(); !why.empty()) GTEST_SKIP() << why;
  HeadlessRun windows, native;
  AsWindowsCopy(windows);
  // The program and its data beside it in one such folder, the save in another.
  const fs::path program = fs::path(windows.dir) / "Игры" / "果冻 Gobblox";
  fs::create_directories(program);
  fs::copy(WindowsFolder(), program, fs::copy_options::recursive);
  windows.program = (program / "gobblox-console.exe").string();
  const fs::path saves = fs::path(windows.dir) / "Сохранения";
  fs::create_directories(saves);
  windows.saveFile = (saves / "state.txt").string();

  // A clear of pack 1's first room, quit from the pause panel, is saved; the next start of the
  // program loads it. No --data: the data folder is the one beside the program.
  const std::string play = "70 tap Space\n" + MenusScript("clear_pack1_level1.txt") +
                           "+200 tap Escape\n+20 tap Left\n+4 tap Left\n+4 tap Space\n+200 quit\n";
  windows.RunArgs({"--headless", "--save-file", windows.saveFile, "--script",
                   Written(windows.File("play.txt"), play)});
  ASSERT_EQ(windows.status, 0) << windows.stderrText;
  ASSERT_TRUE(FileExists(windows.saveFile)) << "the save is not where it was named";
  const std::string saved = ReadFileBytes(windows.saveFile);
  ExpectWholeSave(saved);

  const std::string look = "40 dump look.txt\n";
  windows.RunArgs({"--headless", "--save-file", windows.saveFile, "--script",
                   Written(windows.File("look.txt"), look)});
  ASSERT_EQ(windows.status, 0) << windows.stderrText;
  { std::ofstream(native.saveFile, std::ios::binary) << saved; }
  ASSERT_EQ(native.Run(look), 0) << native.stderrText;
  const DumpMap mine = windows.Dump("look.txt"), theirs = native.Dump("look.txt");
  ASSERT_FALSE(mine.empty());
  EXPECT_EQ(mine.at("loadStep"), "0");  // every image and sound found beside the program
  EXPECT_EQ(mine.at("images"), theirs.at("images"));
  EXPECT_EQ(mine.at("scoreTable"), theirs.at("scoreTable"));
  EXPECT_EQ(mine.at("scoreTable").rfind("1,", 0), 0u) << mine.at("scoreTable");  // the clear
  EXPECT_EQ(ReadFileBytes(windows.saveFile), saved) << "loading alone changed the save";
}

TEST(WindowsSave, TwoCopiesKeepBothCopiesResults) {
  if (const std::string why = NoWindowsRun(); !why.empty()) GTEST_SKIP() << why;
  ExpectBothCopiesResultsKept(AsWindowsCopy, AsWindowsCopy);
}

// The lock is the same lock on both systems: a Windows copy under Wine and a native one on one
// save keep both results too.
TEST(WindowsSave, AWindowsAndANativeCopyKeepBothResults) {
  if (const std::string why = NoWindowsRun(); !why.empty()) GTEST_SKIP() << why;
  ExpectBothCopiesResultsKept(AsWindowsCopy, [](HeadlessRun&) {});
}

TEST(WindowsSave, AKilledCopyLeavesAWholeSaveAndTheNextStartNoTemporaryFile) {
  if (const std::string why = NoWindowsRun(); !why.empty()) GTEST_SKIP() << why;
  HeadlessRun run;
  AsWindowsCopy(run);
  ASSERT_EQ(run.Run("1 blur\n2 focus\n3 quit\n"), 0) << run.stderrText;
  ExpectWholeSave(ReadFileBytes(run.saveFile));
  // Every focus loss saves.
  std::string saving;
  for (int i = 0; i < 20000; ++i) saving += "+1 blur\n+1 focus\n";
  const auto tempFiles = [&run] {
    int n = 0;
    for (const auto& e : fs::directory_iterator(run.dir))
      n += e.path().filename().string().rfind("save.txt.tmp.", 0) == 0;
    return n;
  };
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  // Wine takes a few hundred milliseconds to start the program; from then on it saves.
  std::uniform_int_distribution<int> delayMs(400, 2500);
  run.signalToSend = SIGKILL;
  int killed = 0, leftTemp = 0;
  for (int i = 0; i < 8; ++i) {
    run.signalAfterMs = delayMs(random);
    killed += run.Run(saving) != 0;
    leftTemp += tempFiles() > 0;
    ExpectWholeSave(ReadFileBytes(run.saveFile));
    if (HasFailure()) break;
  }
  EXPECT_GT(killed, 0);
  run.signalAfterMs = -1;
  ASSERT_EQ(run.Run("2 quit\n"), 0) << run.stderrText;
  EXPECT_EQ(tempFiles(), 0);
  ExpectWholeSave(ReadFileBytes(run.saveFile));
  std::printf("%d kills, %d of them left a temporary file, seed %u\n", killed, leftTemp, seed);
}

// Ctrl+C in the console (Wine makes SIGINT a console's Ctrl+C) ends the run as a focus loss
// would, saving the same state as the native program.
TEST(WindowsConsole, CtrlCEndsTheRunAndSaves) {
  if (const std::string why = NoWindowsRun(); !why.empty()) GTEST_SKIP() << why;
  HeadlessRun reference;
  ASSERT_EQ(reference.Run("40 blur\n40 dump d.txt\n"), 0) << reference.stderrText;
  const std::string saved = reference.Dump("d.txt")["savedState"];
  ASSERT_FALSE(saved.empty());
  HeadlessRun run;
  AsWindowsCopy(run);
  run.signalAfterMs = 3000;
  run.signalToSend = SIGINT;
  EXPECT_EQ(run.Run("", {"--ticks", "1000000000"}), 0) << run.stderrText;
  EXPECT_EQ(ReadFileBytes(run.saveFile), saved);
}

// The console program prints what the native one prints, and says a wrong argument as it does.
TEST(WindowsConsole, PrintsAsTheNativeProgramDoes) {
  if (const std::string why = NoWindowsRun(); !why.empty()) GTEST_SKIP() << why;
  struct Case {
    std::vector<std::string> args;
    int status;
  };
  const Case cases[] = {
      {{"--version"}, 0},
      {{"--check-room", "not-a-room"}, 2},
      {{"--warp", "12"}, 2},
      {{"--no-such-option"}, 2},
  };
  for (const Case& c : cases) {
    HeadlessRun native, windows;
    AsWindowsCopy(windows);
    EXPECT_EQ(native.RunArgs(c.args), c.status) << c.args[0];
    EXPECT_EQ(windows.RunArgs(c.args), c.status) << c.args[0];
    EXPECT_EQ(windows.stdoutText, native.stdoutText) << c.args[0];
    EXPECT_EQ(windows.stderrText, native.stderrText) << c.args[0];
  }
  HeadlessRun help;
  AsWindowsCopy(help);
  ASSERT_EQ(help.RunArgs({"--help"}), 0);
  EXPECT_NE(help.stdoutText.find("--headless"), std::string::npos) << help.stdoutText;
  EXPECT_NE(help.stdoutText.find("data"), std::string::npos);
}

}  // namespace
