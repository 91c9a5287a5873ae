#include "two_copies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <thread>

#include "app/my_app.h"
#include "fake_platform.h"
#include "platform/sdl/files/save_lock.h"

namespace {

std::string StartingSave() {
  FakePlatform fake;
  MyApp app(fake);
  app.Load();
  app.scoreTable[0] = 5;
  app.scoreTable[80] = 5;
  for (int k = 0; k < 10; ++k) app.scoreTable[90 + k] = 3;
  app.Save();
  return fake.savedState;
}

std::unique_ptr<MyApp> Loaded(FakePlatform& fake, const std::string& saved) {
  fake.savedState = saved;
  auto app = std::make_unique<MyApp>(fake);
  app->Load();
  return app;
}

std::string ReadScript(const char* name) {
  return ReadFileBytes(std::string(GOBBLOX_SOURCE_DIR) + "/tests/e2e_menus/scripts/" + name);
}

// Back opens the pause panel, two Lefts reach "quit", A quits; the result is filed 90 updates on.
std::string QuitAt(int t) {
  return std::to_string(t) + " tap Escape\n+20 tap Left\n+4 tap Left\n+4 tap Space\n+200 quit\n";
}

}  // namespace

void ExpectWholeSave(const std::string& saved) {
  FakePlatform fake;
  fake.savedState = saved;
  {
    MyApp app(fake);
    app.Load();
  }
  const auto& said = fake.printed;
  EXPECT_EQ(std::count_if(said.begin(), said.end(),
                          [](const std::string& s) { return s.find(" Loaded") != s.npos; }),
            10)
      << saved;
  for (const std::string& s : said) EXPECT_EQ(s.find("Invalid"), s.npos) << s;
}

void ExpectBothCopiesResultsKept(const std::function<void(HeadlessRun&)>& asA,
                                 const std::function<void(HeadlessRun&)>& asB) {
  const int bQuits[] = {100, 3500};
  for (const int bQuit : bQuits) {
    HeadlessRun a, b;
    asA(a);
    asB(b);
    b.saveFile = a.saveFile;
    { std::ofstream(a.saveFile, std::ios::binary) << StartingSave(); }
    const std::string aScript = "70 tap Space\n" + ReadScript("clear_pack1_level1.txt") +
                                "+200 tap Escape\n+20 tap Left\n+4 tap Left\n+4 tap Space\n"
                                "+200 quit\n";
    std::thread first([&] { a.Run(aScript); });
    // B starts once A runs, so that both start from the same save.
    SaveLock probe(a.saveFile);
    for (int i = 0; i < 20000 && !probe.OtherCopyRuns(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const int bStatus = b.Run(QuitAt(bQuit), {"--warp", "2"});
    first.join();
    ASSERT_EQ(a.status, 0) << a.stderrText;
    ASSERT_EQ(bStatus, 0) << b.stderrText;
    EXPECT_NE(b.stderrText.find("another copy of the game is running"), std::string::npos)
        << b.stderrText;

    // A save that met the other's lock was kept beside the file: the next copy to save files it.
    HeadlessRun next;
    asA(next);
    next.saveFile = a.saveFile;
    ASSERT_EQ(next.Run("60 blur\n+10 focus\n+10 quit\n"), 0) << next.stderrText;
    FakePlatform fake;
    auto now = Loaded(fake, ReadFileBytes(a.saveFile));
    EXPECT_EQ(now->scoreTable[0], 5) << "B quits at " << bQuit;
    EXPECT_EQ(now->scoreTable[1], 1) << "B quits at " << bQuit;   // A's result in pack 1
    EXPECT_EQ(now->scoreTable[80], 1) << "B quits at " << bQuit;  // and its newest
    EXPECT_EQ(now->scoreTable[81], 5) << "B quits at " << bQuit;
    EXPECT_EQ(now->scoreTable[90], 0) << "B quits at " << bQuit;  // B's result in pack 2
    EXPECT_EQ(now->scoreTable[91], 3) << "B quits at " << bQuit;
  }
}
