// The real binary killed at random moments while it saves again and again (every focus loss
// saves): whatever moment the kill lands on, the save left behind is whole, and the next start
// clears the temporary file a kill left.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <thread>

#include "headless_run.h"
#include "two_copies.h"

namespace {

// Temporary files of the atomic save in the run's folder, but those of process `except`.
int TempFiles(const std::string& dir, pid_t except = 0) {
  const std::string own = "save.txt.tmp." + std::to_string(except) + ".";
  int n = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    n += name.rfind("save.txt.tmp", 0) == 0 && name.rfind(own, 0) != 0;
  }
  return n;
}

ino_t InodeOf(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// Runs the binary until SIGKILL after `delay`; its process number, 0 when it ended before that.
pid_t RunAndKill(const std::vector<std::string>& args, std::chrono::microseconds delay) {
  std::vector<char*> argv;
  std::vector<std::string> owned = args;
  for (auto& a : owned) argv.push_back(a.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    std::freopen("/dev/null", "w", stderr);
    std::freopen("/dev/null", "w", stdout);
    execv(argv[0], argv.data());
    _exit(127);
  }
  std::this_thread::sleep_for(delay);
  const bool killed = kill(pid, SIGKILL) == 0;
  int status = 0;
  waitpid(pid, &status, 0);
  return killed && WIFSIGNALED(status) ? pid : 0;
}

}  // namespace

TEST(KillWhileSaving, EveryKillLeavesAWholeSaveAndTheNextStartNoTempFile) {
  const char* wanted = std::getenv("GOBBLOX_KILLS");
  const int kills = wanted != nullptr ? std::max(1, std::atoi(wanted)) : 30;
  HeadlessRun run;
  // A first save, so that from now on there always is one to keep whole.
  ASSERT_EQ(run.Run("1 blur\n2 focus\n3 quit\n"), 0) << run.stderrText;
  ExpectWholeSave(ReadFileBytes(run.saveFile));

  std::string script;
  for (int i = 0; i < 20000; ++i) script += "+1 blur\n+1 focus\n";
  const std::string scriptPath = run.File("saving.txt");
  {
    std::FILE* f = std::fopen(scriptPath.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(script.c_str(), f);
    std::fclose(f);
  }
  const std::vector<std::string> args = {GOBBLOX_BIN,   "--headless", "--data",   GOBBLOX_DATA,
                                         "--save-file", run.saveFile, "--script", scriptPath};
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  // From before the first save to well into the saving.
  std::uniform_int_distribution<int> delayUs(2000, 120000);
  int killed = 0, leftTemp = 0;
  for (int i = 0; i < kills; ++i) {
    const ino_t before = InodeOf(run.saveFile);
    const pid_t pid = RunAndKill(args, std::chrono::microseconds(delayUs(random)));
    killed += pid != 0;
    leftTemp += TempFiles(run.dir) > 0;
    // A run that saved had started up, so it removed what the kills before it left.
    if (InodeOf(run.saveFile) != before) {
      EXPECT_EQ(TempFiles(run.dir, pid), 0) << "kill " << i;
    }
    ExpectWholeSave(ReadFileBytes(run.saveFile));
    if (HasFailure()) break;
  }
  EXPECT_EQ(killed, kills);
  // The next start clears what the last kill left.
  ASSERT_EQ(run.Run("2 quit\n"), 0) << run.stderrText;
  EXPECT_EQ(TempFiles(run.dir), 0);
  ExpectWholeSave(ReadFileBytes(run.saveFile));
  std::printf("%d kills, %d of them left a temporary file, seed %u\n", killed, leftTemp, seed);
}
