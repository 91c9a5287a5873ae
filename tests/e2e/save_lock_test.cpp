// The save lock held elsewhere, by a copy stopped in the middle of its save or by something that
// is no lock at all: a copy never writes the save without the lock, keeps what it could not save
// beside it, says so in one line, and the next copy that gets the lock files it into the save.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "app/my_app.h"
#include "app/settings.h"
#include "fake_platform.h"
#include "headless_run.h"
#include "platform/sdl/files/save_lock.h"

namespace {

namespace fs = std::filesystem;

// A save with pack 2's recent list [3 3 3 ...]: a run of pack 2 quit at once files a 0 in front.
std::string SaveWithPackTwoRecents() {
  FakePlatform fake;
  MyApp app(fake);
  app.Load();
  for (int k = 0; k < 10; ++k) app.scoreTable[90 + k] = 3;
  app.Save();
  return fake.savedState;
}

// Pack 2's newest results in the save now.
std::vector<int> RecentOfPack2(const std::string& saveFile) {
  FakePlatform fake;
  fake.savedState = ReadFileBytes(saveFile);
  MyApp app(fake);
  app.Load();
  std::vector<int> recent(app.scoreTable + 90, app.scoreTable + 93);
  return recent;
}

std::vector<std::string> KeptBeside(const std::string& saveFile) {
  std::vector<std::string> kept;
  const std::string prefix = fs::path(saveFile).filename().string() + ".kept.";
  for (const auto& e : fs::directory_iterator(fs::path(saveFile).parent_path()))
    if (e.path().filename().string().rfind(prefix, 0) == 0) kept.push_back(e.path().string());
  return kept;
}

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Pack 2 from the menu's warp, quit at once from the pause panel: a result of 0 filed and saved.
const char kQuitPack2[] = "100 tap Escape\n+20 tap Left\n+4 tap Left\n+4 tap Space\n+200 quit\n";
// A focus loss saves; no result is filed.
const char kSaveOnce[] = "60 blur\n+10 focus\n+10 quit\n";

struct Blocker {
  const char* name;
  // Puts something in the lock's way; returns what takes it away again.
  std::function<std::function<void()>(const std::string& lockPath)> block;
};

TEST(SaveLockHeld, NothingIsWrittenWithoutTheLockAndNothingIsLost) {
  const Blocker blockers[] = {
      {"another copy holds the lock",
       [](const std::string& lockPath) -> std::function<void()> {
         auto held = std::make_shared<SaveLock>(lockPath.substr(0, lockPath.size() - 5));
         EXPECT_TRUE(held->Lock());
         return [held] { held->Unlock(); };
       }},
      {"the lock file is a folder",
       [](const std::string& lockPath) -> std::function<void()> {
         fs::create_directory(lockPath);
         return [lockPath] { fs::remove(lockPath); };
       }},
      {"the lock file is a FIFO",
       [](const std::string& lockPath) -> std::function<void()> {
         EXPECT_EQ(mkfifo(lockPath.c_str(), 0600), 0);
         return [lockPath] { fs::remove(lockPath); };
       }},
      {"the lock file is a link to /dev/zero",
       [](const std::string& lockPath) -> std::function<void()> {
         fs::create_symlink("/dev/zero", lockPath);
         return [lockPath] { fs::remove(lockPath); };
       }},
  };
  for (const Blocker& blocker : blockers) {
    SCOPED_TRACE(blocker.name);
    HeadlessRun b;
    const std::string before = SaveWithPackTwoRecents();
    { std::ofstream(b.saveFile, std::ios::binary) << before; }
    const auto unblock = blocker.block(SaveLock::LockPathOf(b.saveFile));

    ASSERT_EQ(b.Run(kQuitPack2, {"--warp", "2"}), 0) << b.stderrText;
    EXPECT_EQ(ReadFileBytes(b.saveFile), before);  // never written without the lock
    EXPECT_EQ(KeptBeside(b.saveFile).size(), 1u);
    // Said once, in one line, however many saves were kept.
    EXPECT_EQ(Count(b.stderrText, "progress is kept beside it"), 1) << b.stderrText;

    unblock();
    HeadlessRun c;
    c.saveFile = b.saveFile;
    ASSERT_EQ(c.Run(kSaveOnce), 0) << c.stderrText;
    EXPECT_EQ(RecentOfPack2(b.saveFile), (std::vector<int>{0, 3, 3})) << c.stderrText;
    EXPECT_TRUE(KeptBeside(b.saveFile).empty());
    EXPECT_EQ(Count(c.stderrText, "kept beside"), 0) << c.stderrText;
  }
}

TEST(SaveLockHeld, ACopyStoppedInItsSaveHoldsNoOneUpAndLosesNothing) {
  HeadlessRun a, b;
  b.saveFile = a.saveFile;
  { std::ofstream(a.saveFile, std::ios::binary) << SaveWithPackTwoRecents(); }
  // A saves on every other update, on and on, so that a stop soon catches it in a save.
  std::string aScript;
  for (int t = 30; t < 1500; t += 2) aScript += std::to_string(t) + " blur\n+1 focus\n";
  aScript += "1501 quit\n";
  std::thread first([&] { a.Run(aScript); });
  SaveLock probe(a.saveFile);
  for (int i = 0; i < 5000 && !probe.OtherCopyRuns(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // Stopped while it holds the lock: the fault of a copy stalled in its save.
  bool caught = false;
  for (int i = 0; i < 2000 && !caught; ++i) {
    a.Signal(SIGSTOP);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));  // stopped for sure by now
    if (probe.Lock(0)) {
      probe.Unlock();
      a.Signal(SIGCONT);
      std::this_thread::sleep_for(std::chrono::microseconds(100 + 37 * (i % 50)));
    } else {
      caught = true;
    }
  }
  ASSERT_TRUE(caught) << "the saving copy was never stopped in its save";

  ASSERT_EQ(b.Run(kQuitPack2, {"--warp", "2"}), 0) << b.stderrText;
  EXPECT_EQ(Count(b.stderrText, "another copy of the game is saving"), 1) << b.stderrText;
  EXPECT_FALSE(KeptBeside(a.saveFile).empty());

  a.Signal(SIGCONT);  // it ends its save, renaming its older one over the file, and saves on
  first.join();
  ASSERT_EQ(a.status, 0) << a.stderrText;
  EXPECT_EQ(RecentOfPack2(a.saveFile), (std::vector<int>{0, 3, 3}));
  EXPECT_TRUE(KeptBeside(a.saveFile).empty());
}

}  // namespace
