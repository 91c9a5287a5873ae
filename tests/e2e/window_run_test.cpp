// The real binary in a window, on a virtual X display when the machine has one to offer.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <vector>

#include "headless_run.h"

namespace {

// tests/support/virtual_display.sh needs the server, xauth and mcookie.
bool HaveVirtualDisplay() {
  return std::system(
             "{ command -v Xvfb && command -v xauth && command -v mcookie; } >/dev/null 2>&1") == 0;
}

// A display of its own for each run: runs started side by side never meet on one.
constexpr const char* kVirtualDisplay = GOBBLOX_SOURCE_DIR "/tests/support/virtual_display.sh";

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
    run.launcher = {kVirtualDisplay, "1024x768x24"};
  }
  // Writes a script into run.dir and returns its path.
  std::string Script(const std::string& text) {
    const std::string path = run.File("events.txt");
    std::ofstream(path) << text;
    return path;
  }
  // Also compares dumps after the updates `dumpAt` (the session's and the replay's).
  DumpMap RecordAndReplay(const std::string& actions, const std::vector<std::string>& recorded,
                          const std::vector<int>& dumpAt = {});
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

// A session in a window on the virtual display, driven by real events from xdotool (`actions`,
// run once the window shows, with $w its id), is recorded with every line of `recorded` in it;
// the recording played headless reaches the same state (after every update a dump is asked for,
// also those the window ran without showing a frame). Only the clocks differ by nature: a
// window's updates and frames come at real times, a replay's at the virtual clock's, so the rate
// meters and the times they keep are the window's own. Returns the session's dump.
DumpMap WindowRun::RecordAndReplay(const std::string& actions,
                                   const std::vector<std::string>& recorded,
                                   const std::vector<int>& dumpAt) {
  const std::string driver = run.File("drive.sh");
  const std::string script = run.File("events.txt");
  {
    std::ofstream(driver) << "\"$@\" &\n"
                             "game=$!\n"
                             "w=$(xdotool search --sync --name '^Gobblox$' | head -n 1)\n"
                             "xdotool windowfocus --sync \"$w\"\n"
                             "sleep 1\n"
                          << actions << "wait $game\n";
    std::ofstream out(script);
    for (int t : dumpAt) out << t << " dump s" << t << ".txt\n";
    out << "600 dump s600.txt\n600 quit\n";
  }
  run.launcher = {kVirtualDisplay, "1280x800x24", "sh", driver};
  ScopedEnv audio("SDL_AUDIODRIVER", "dummy");
  EXPECT_EQ(run.RunArgs({"--data", GOBBLOX_DATA, "--save-file", run.saveFile, "--script", script,
                         "--warp", "1", "1", "--record", run.File("rec.txt")}),
            0)
      << run.stderrText;
  const std::string recording = ReadFileBytes(run.File("rec.txt"));
  for (const std::string& line : recorded)
    EXPECT_NE(recording.find(line), std::string::npos) << line << "\nnot in\n" << recording;

  HeadlessRun replay;
  std::string again;
  for (int t : dumpAt) again += std::to_string(t) + " dump r" + std::to_string(t) + ".txt\n";
  EXPECT_EQ(replay.Run(recording + again + "600 dump r600.txt\n", {"--warp", "1", "1"}), 0)
      << replay.stderrText;
  const std::set<std::string> clocks = {"updateLastMs", "updateRateNow", "updateRateAvg",
                                        "renderLastMs", "renderFpsNow",  "renderFps"};
  std::vector<int> ticks = dumpAt;
  ticks.push_back(600);
  for (int t : ticks) {
    const DumpMap window = run.Dump("s" + std::to_string(t) + ".txt");
    const DumpMap headless = replay.Dump("r" + std::to_string(t) + ".txt");
    EXPECT_FALSE(window.empty()) << t;
    int differ = 0;
    for (const auto& [field, value] : window)
      if (clocks.count(field) == 0 && differ < 5) {
        const std::string got = headless.count(field) ? headless.at(field) : "(none)";
        differ += got != value;
        EXPECT_EQ(got, value) << "update " << t << ": " << field;
      }
  }
  return run.Dump("s600.txt");
}

// Keys (one tapped faster than an update), a held button with a direction pressed under it, and
// a click.
TEST_F(WindowRun, ARecordedSessionReplaysHeadlessToTheSameState) {
  if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "no xdotool on this machine";
  const DumpMap window = RecordAndReplay(
      "xdotool key --delay 150 Right Right Right Right x Left Left\n"
      "xdotool key --delay 0 Right\n"
      "xdotool keydown z; sleep 0.1; xdotool keydown Left; sleep 0.1; xdotool keyup Left; "
      "xdotool keyup z\n"
      "xdotool mousemove --window \"$w\" 300 200 click 1\n",
      {" down Right\n", " up Right\n", " down X\n", " down Z\n", " down Left\n", " down Mouse\n",
       " clock "});
  EXPECT_NE(window.at("player.x"), "28");  // the keys reached the creature
}

// The window resized by the display and by the game itself (fullscreen there and back, each
// restarting the loader, whose heavy updates the window runs several to a frame): the size every
// update and its frame saw is the one the recording gives that update, and every update agrees.
TEST_F(WindowRun, ARecordedSessionWithResizesReplaysToTheSameState) {
  if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "no xdotool on this machine";
  std::vector<int> every;
  for (int t = 60; t < 600; t += 2) every.push_back(t);
  RecordAndReplay(
      "xdotool key --delay 150 Right Right\n"
      "xdotool windowsize \"$w\" 800 500; sleep 0.5\n"
      "xdotool key Right\n"
      "xdotool windowsize \"$w\" 500 700; sleep 0.3\n"
      "xdotool key F11; sleep 0.5; xdotool key F11; sleep 0.5\n"
      "xdotool key --delay 100 Right Right x\n",
      {" size 800 500\n", " size 500 700\n", " size 1280 800\n", " down F11\n", " norender\n"},
      every);
}
