// The real binary in a window, on a virtual X display when the machine has one to offer.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>

#include "headless_run.h"

namespace {

bool HaveVirtualDisplay() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

// Sets an environment variable for the runs of one test.
struct ScopedEnv {
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) {
      old_ = old;
      had_ = true;
    }
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (had_) {
      setenv(name_, old_.c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  const char* name_;
  std::string old_;
  bool had_ = false;
};

}  // namespace

TEST(WindowRun, ScriptPlaysInRealTimeWithSoundAndScreenshots) {
  if (!HaveVirtualDisplay()) GTEST_SKIP() << "no xvfb-run on this machine";
  HeadlessRun run;
  run.launcher = {"xvfb-run", "-a", "-s", "-screen 0 1024x768x24"};
  ScopedEnv data("XDG_DATA_HOME", run.dir);
  ScopedEnv audio("SDL_AUDIODRIVER", "disk");
  ScopedEnv audioFile("SDL_DISKAUDIOFILE", run.File("sound.raw"));
  const std::string script = run.File("window.txt");
  {
    std::FILE* f = std::fopen(script.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("40 dump d.txt\n40 shot s.png\n45 tap F12\n", f);
    std::fclose(f);
  }
  ASSERT_EQ(run.RunArgs({"--data", GOBBLOX_DATA, "--save-file", run.saveFile, "--script", script,
                         "--ticks", "60"}),
            0)
      << run.stderrText;
  DumpMap d = run.Dump("d.txt");
  EXPECT_EQ(d["loadStep"], "0");
  EXPECT_EQ(d["lastDevWidth"], "640");
  EXPECT_EQ(d["lastDevHeight"], "480");
  EXPECT_TRUE(FileExists(run.File("s.png")));
  // F12 saves into the user's data folder and says where.
  const std::string shot = run.dir + "/Gobblox/Gobblox/screenshot-0001.png";
  EXPECT_TRUE(FileExists(shot));
  EXPECT_NE(run.stderrText.find(shot), std::string::npos) << run.stderrText;
  // The mixer ran in the audio device's callback: the loading jingle reached the device.
  const std::string sound = ReadFileBytes(run.File("sound.raw"));
  EXPECT_GT(sound.size(), 44100u * 4 / 2);  // about a second at least
  EXPECT_NE(sound.find_first_not_of('\0'), std::string::npos);
}

// A session in a window on the virtual display, driven by real key and mouse events from
// xdotool, is recorded; the recording played headless reaches the same state. Only the clocks
// differ by nature: a window's updates and frames come at real times, a replay's at the virtual
// clock's, so the rate meters and the times they keep are the window's own.
TEST(WindowRun, ARecordedSessionReplaysHeadlessToTheSameState) {
  if (!HaveVirtualDisplay() || std::system("command -v xdotool >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "no xvfb-run or xdotool on this machine";
  HeadlessRun run;
  const std::string driver = run.File("drive.sh");
  const std::string script = run.File("window.txt");
  {
    // The game in the background; once its window shows, keys (one tapped faster than an update),
    // a held button with a direction pressed under it, and a click.
    std::FILE* f = std::fopen(driver.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(
        "\"$@\" &\n"
        "game=$!\n"
        "w=$(xdotool search --sync --name '^Gobblox$' | head -n 1)\n"
        "xdotool windowfocus --sync \"$w\"\n"
        "sleep 1\n"
        "xdotool key --delay 150 Right Right Right Right x Left Left\n"
        "xdotool key --delay 0 Right\n"
        "xdotool keydown z; sleep 0.1; xdotool keydown Left; sleep 0.1; xdotool keyup Left; "
        "xdotool keyup z\n"
        "xdotool mousemove --window \"$w\" 300 200 click 1\n"
        "wait $game\n",
        f);
    std::fclose(f);
    f = std::fopen(script.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("600 dump window.txt\n600 quit\n", f);
    std::fclose(f);
  }
  run.launcher = {"xvfb-run", "-a", "-s", "-screen 0 1024x768x24", "sh", driver};
  ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
  ASSERT_EQ(run.RunArgs({"--data", GOBBLOX_DATA, "--save-file", run.saveFile, "--script", script,
                         "--warp", "1", "1", "--record", run.File("rec.txt")}),
            0)
      << run.stderrText;
  const std::string recording = ReadFileBytes(run.File("rec.txt"));
  for (const char* line : {" down Right\n", " up Right\n", " down X\n", " down Z\n", " down Left\n",
                           " down Mouse\n", " clock "})
    ASSERT_NE(recording.find(line), std::string::npos) << line << "\nnot in\n" << recording;

  HeadlessRun replay;
  ASSERT_EQ(replay.Run(recording + "600 dump replay.txt\n", {"--warp", "1", "1"}), 0)
      << replay.stderrText;
  const DumpMap window = run.Dump("window.txt"), headless = replay.Dump("replay.txt");
  ASSERT_FALSE(window.empty());
  const std::set<std::string> clocks = {"updateLastMs", "updateRateNow", "updateRateAvg",
                                        "renderLastMs", "renderFpsNow",  "renderFps"};
  for (const auto& [field, value] : window)
    if (clocks.count(field) == 0) EXPECT_EQ(headless.at(field), value) << field;
  EXPECT_NE(window.at("player.x"), "28");  // the keys reached the creature
}
