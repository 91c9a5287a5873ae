// The real binary in a window, on a virtual X display when the machine has one to offer.
#include <gtest/gtest.h>

#include <cstdlib>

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
