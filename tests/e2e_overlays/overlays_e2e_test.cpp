// The overlays in the real game, run headless with scripts: settings that reach the saved
// state, iCade letters, the display switch and the credits.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "headless_run.h"

namespace {

constexpr int kMenuReady = 200;  // the loader is done and the menu has slid in by then

// Builds a script one step at a time, each step a few updates after the previous one.
class Script {
 public:
  explicit Script(int start = kMenuReady) : t_(start) {}
  Script& Tap(const std::string& key, int gap = 4) { return Line("tap " + key, gap); }
  Script& Type(const std::string& text, int gap = 3) { return Line("type " + text, gap); }
  Script& Wait(int updates) {
    t_ += updates;
    return *this;
  }
  Script& Dump(const std::string& file) { return Line("dump " + file, 1); }
  Script& Shot(const std::string& file) { return Line("shot " + file, 0); }
  Script& Line(const std::string& command, int gap) {
    out_ << t_ << " " << command << "\n";
    t_ += gap;
    return *this;
  }
  // From the first pack to the options cog, then confirm; waits for the box to slide in.
  Script& OpenOptionsFromMenu() {
    for (int i = 0; i < 8; ++i) Tap("Right");
    return Tap("Enter", 40);
  }
  std::string Text() const { return out_.str(); }
  int Time() const { return t_; }

 private:
  int t_;
  std::ostringstream out_;
};

std::vector<int> Numbers(const std::string& list) {
  std::vector<int> out;
  std::stringstream in(list);
  std::string item;
  while (std::getline(in, item, ',')) out.push_back(std::stoi(item));
  return out;
}

int SoundMode(const DumpMap& dump) {
  const auto it = dump.find("options");
  if (it == dump.end()) return -1;
  const auto options = Numbers(it->second);
  return options.size() > 5 ? options[5] : -1;
}

TEST(OverlaysEndToEnd, TheSoundModeChosenInTheOptionsIsThereAfterARestart) {
  HeadlessRun run;
  Script first;
  first.OpenOptionsFromMenu().Tap("Down").Tap("Enter").Tap("Escape", 40).Dump("closed.txt");
  first.Line("close", 1);  // the window's close button saves nothing itself
  ASSERT_EQ(run.Run(first.Text()), 0) << run.stderrText;
  DumpMap closed = run.Dump("closed.txt");
  EXPECT_EQ(closed["optionsOpen"], "0");
  EXPECT_EQ(SoundMode(closed), 2);

  ASSERT_EQ(run.Run(Script().Dump("again.txt").Text()), 0) << run.stderrText;
  DumpMap again = run.Dump("again.txt");
  EXPECT_EQ(SoundMode(again), 2);
}

TEST(OverlaysEndToEnd, LeavingForTheCreditsKeepsTheSoundModeWhenTheMenuThenQuits) {
  HeadlessRun run;
  Script first;
  first.OpenOptionsFromMenu().Tap("Down").Tap("Enter").Tap("Enter");  // to SFX, then Music
  first.Tap("Down").Tap("Down").Tap("Down").Tap("Enter", 40).Dump("credits.txt");
  first.Tap("Escape", 40).Tap("Escape", 40);  // closes the credits, then ends the game
  ASSERT_EQ(run.Run(first.Text()), 0) << run.stderrText;
  DumpMap credits = run.Dump("credits.txt");
  EXPECT_EQ(credits["creditsOpen"], "1");
  EXPECT_EQ(credits["optionsOpen"], "0");

  ASSERT_EQ(run.Run(Script().Dump("again.txt").Text()), 0) << run.stderrText;
  EXPECT_EQ(SoundMode(run.Dump("again.txt")), 3);
}

TEST(OverlaysEndToEnd, ICadeLettersTypedDriveTheMenu) {
  HeadlessRun run;
  Script s;
  s.OpenOptionsFromMenu().Tap("Down").Tap("Down").Tap("Enter").Tap("Escape", 40);
  s.Dump("on.txt");
  s.Type("a").Type("q").Dump("left.txt");  // Left pressed, then released: one step
  s.Type("aq").Dump("quick.txt");          // both before one update: the menu never sees it
  s.Tap("A").Dump("key.txt");              // the letter key itself is not read in iCade mode
  s.Type("D").Type("C").Dump("right.txt");
  ASSERT_EQ(run.Run(s.Text()), 0) << run.stderrText;
  DumpMap on = run.Dump("on.txt");
  EXPECT_EQ(on["iCadeControls"], "1");
  EXPECT_EQ(on["menuCursor"], "9");
  EXPECT_EQ(run.Dump("left.txt")["menuCursor"], "8");
  EXPECT_EQ(run.Dump("quick.txt")["menuCursor"], "8");
  EXPECT_EQ(run.Dump("key.txt")["menuCursor"], "8");
  EXPECT_EQ(run.Dump("right.txt")["menuCursor"], "9");
}

TEST(OverlaysEndToEnd, F11AndTheDisplayEntrySwitchTheDeviceSizeAndReloadTheArt) {
  HeadlessRun run;
  Script s;
  s.Tap("F11", 1).Dump("full.txt").Wait(150).Dump("loaded.txt");
  s.OpenOptionsFromMenu().Tap("Down").Tap("Down").Tap("Down").Tap("Enter", 1).Dump("window.txt");
  s.Wait(150).Dump("after.txt");
  ASSERT_EQ(run.Run(s.Text()), 0) << run.stderrText;

  DumpMap full = run.Dump("full.txt");
  EXPECT_EQ(full["fullscreen"], "1");
  EXPECT_NE(full["lastDevWidth"], "640");
  EXPECT_NE(full["loadStep"], "0");
  DumpMap loaded = run.Dump("loaded.txt");
  EXPECT_EQ(loaded["loadStep"], "0");
  EXPECT_EQ(loaded["screenMode"], "1");

  DumpMap window = run.Dump("window.txt");
  EXPECT_EQ(window["fullscreen"], "0");
  EXPECT_EQ(window["lastDevWidth"], "640");
  EXPECT_EQ(window["lastDevHeight"], "480");
  EXPECT_NE(window["loadStep"], "0");
  // The box was interrupted by the loader and is still there afterwards.
  DumpMap after = run.Dump("after.txt");
  EXPECT_EQ(after["loadStep"], "0");
  EXPECT_EQ(after["optionsOpen"], "1");
  EXPECT_EQ(after["optionsCursor"], "3");
}

TEST(OverlaysEndToEnd, TheCreditsRollAndCloseWithAClickAButtonAndBack) {
  HeadlessRun run;
  Script s;
  s.Line("mouse 320 240", 1);
  s.Tap("N", 120).Dump("open.txt").Tap("Mouse", 40).Dump("clicked.txt");
  s.Tap("N", 40).Tap("Space", 40).Dump("button.txt");
  s.Tap("N", 40).Tap("Escape", 40).Dump("back.txt");
  ASSERT_EQ(run.Run(s.Text()), 0) << run.stderrText;

  DumpMap open = run.Dump("open.txt");
  EXPECT_EQ(open["creditsOpen"], "1");
  EXPECT_EQ(open["creditsTimer"], "30");
  EXPECT_EQ(open["creditsLine"], "2");  // 119 updates of the roll: two lines past
  for (const char* name : {"clicked.txt", "button.txt", "back.txt"}) {
    DumpMap d = run.Dump(name);
    EXPECT_EQ(d["creditsOpen"], "0") << name;
    EXPECT_EQ(d["screenMode"], "1") << name;  // Back closed the box, not the game
  }
  // The roll is not reset by closing: it only moves on.
  EXPECT_GT(std::stoi(run.Dump("back.txt")["creditsLine"]), 2);
}

TEST(OverlaysEndToEnd, OverThePausedGameTheOptionsHaveNoCreditsAndCloseBackToThePanel) {
  HeadlessRun run;
  Script s(kMenuReady);
  s.Tap("Escape", 30).Tap("Right").Tap("Enter", 40);  // pause, then the panel's cog
  for (int i = 0; i < 5; ++i) s.Tap("Down");          // one past the last: the controls line
  s.Dump("options.txt").Tap("Escape", 40).Dump("closed.txt");
  ASSERT_EQ(run.Run(s.Text(), {"--warp", "1"}), 0) << run.stderrText;
  DumpMap options = run.Dump("options.txt");
  EXPECT_EQ(options["screenMode"], "10");
  EXPECT_EQ(options["optionsOpen"], "1");
  EXPECT_EQ(options["optionsCursor"], "4");
  DumpMap closed = run.Dump("closed.txt");
  EXPECT_EQ(closed["optionsOpen"], "0");
  EXPECT_EQ(closed["pauseOpen"], "1");
  EXPECT_EQ(closed["screenMode"], "10");
}

}  // namespace
