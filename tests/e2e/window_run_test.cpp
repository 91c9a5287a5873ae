// The real binary in a window, on a virtual X display when the machine has one to offer.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <vector>

#include "headless_run.h"

namespace {

// xvfb-run needs the server and xauth beside it.
bool HaveVirtualDisplay() {
  return std::system(
             "{ command -v xvfb-run && command -v Xvfb && command -v xauth; } >/dev/null 2>&1") ==
         0;
}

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

// The real binary in a window on a virtual display, the user's folders inside run.dir.
class WindowRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveVirtualDisplay()) GTEST_SKIP() << "no virtual display on this machine (xvfb, xauth)";
    run.launcher = {"xvfb-run", "-a", "-s", "-screen 0 1024x768x24"};
  }
  // Writes a script into run.dir and returns its path.
  std::string Script(const std::string& text) {
    const std::string path = run.File("events.txt");
    std::ofstream(path) << text;
    return path;
  }
  HeadlessRun run;
  ScopedEnv data{"XDG_DATA_HOME", run.dir};
};

TEST_F(WindowRun, ScriptPlaysInRealTimeWithSoundAndScreenshots) {
  ScopedEnv audio("SDL_AUDIODRIVER", "disk");
  ScopedEnv audioFile("SDL_DISKAUDIOFILE", run.File("sound.raw"));
  const std::string script = Script("40 dump d.txt\n40 shot s.png\n45 tap F12\n");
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

TEST_F(WindowRun, SizeAndFullscreenAreRememberedBesideTheSave) {
  ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
  run.timeoutSeconds = 30;
  const std::string windowFile = run.File("window.txt");  // beside run.saveFile
  struct Step {
    const char* script;
    std::vector<std::string> extra;
    const char* stored;  // the window file before the run; nullptr: as the last run left it
    const char *width, *height, *fullscreen;  // what the game saw
  };
  const Step steps[] = {
      {"20 size 800 600\n30 dump d.txt\n30 quit\n", {}, nullptr, "800", "600", "0"},
      {"10 dump d.txt\n15 tap F11\n30 quit\n", {}, nullptr, "800", "600", "0"},
      {"30 dump d.txt\n30 quit\n", {}, nullptr, "1024", "768", "1"},  // left fullscreen, opens so
      {"30 dump d.txt\n30 quit\n", {"--window", "900x650"}, nullptr, "900", "650", "0"},
      {"30 dump d.txt\n30 quit\n", {}, "width=50000\nheight=7\nfullscreen=0\n", "1024", "240", "0"},
      {"30 dump d.txt\n30 quit\n", {}, "width=800\nheight=6", "640", "480", "0"},  // damaged
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.script);
    if (s.stored) std::ofstream(windowFile) << s.stored;
    std::remove(run.File("d.txt").c_str());
    std::vector<std::string> args = {"--data",     GOBBLOX_DATA, "--save-file",
                                     run.saveFile, "--script",   Script(s.script)};
    args.insert(args.end(), s.extra.begin(), s.extra.end());
    EXPECT_EQ(run.RunArgs(args), 0) << run.stderrText;
    DumpMap d = run.Dump("d.txt");
    EXPECT_EQ(d["lastDevWidth"], s.width);
    EXPECT_EQ(d["lastDevHeight"], s.height);
    EXPECT_EQ(d["fullscreen"], s.fullscreen);
  }
  EXPECT_NE(run.stderrText.find("damaged window file " + windowFile), std::string::npos)
      << run.stderrText;
  EXPECT_EQ(ReadFileBytes(windowFile), "width=640\nheight=480\nfullscreen=0\n");
}

// A session in a window on the virtual display, driven by real key and mouse events from
// xdotool, is recorded; the recording played headless reaches the same state. Only the clocks
// differ by nature: a window's updates and frames come at real times, a replay's at the virtual
// clock's, so the rate meters and the times they keep are the window's own.
TEST_F(WindowRun, ARecordedSessionReplaysHeadlessToTheSameState) {
  if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "no xdotool on this machine";
  const std::string driver = run.File("drive.sh");
  const std::string script = run.File("events.txt");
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
    std::fputs("600 dump session.txt\n600 quit\n", f);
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
  const DumpMap window = run.Dump("session.txt"), headless = replay.Dump("replay.txt");
  ASSERT_FALSE(window.empty());
  const std::set<std::string> clocks = {"updateLastMs", "updateRateNow", "updateRateAvg",
                                        "renderLastMs", "renderFpsNow",  "renderFps"};
  for (const auto& [field, value] : window)
    if (clocks.count(field) == 0) {
      EXPECT_EQ(headless.at(field), value) << field;
    }
  EXPECT_NE(window.at("player.x"), "28");  // the keys reached the creature
}
