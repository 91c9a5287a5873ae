// No display to open a window on: the game says so and ends with status 1 instead of running on
// unseen through a driver that draws nowhere; headless runs need none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless_run.h"
#include "platform/sdl/video/window_driver.h"

TEST(NoDisplay, TheGameSaysNoWindowCouldBeOpenedAndEndsWithStatusOne) {
  const std::vector<std::vector<std::string>> environments = {
      {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER"},
      {"env", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "DISPLAY=:9876"},  // none there
  };
  for (const auto& environment : environments) {
    HeadlessRun run;
    run.launcher = environment;
    run.timeoutSeconds = 30;
    EXPECT_EQ(run.RunArgs({"--data", GOBBLOX_DATA, "--save-file", run.saveFile, "--ticks", "600"}),
              1)
        << environment.back();
    EXPECT_NE(run.stderrText.find("gobblox: no window could be opened"), std::string::npos)
        << run.stderrText;
    EXPECT_FALSE(FileExists(run.saveFile));  // the game never started
    run.launcher = environment;
    EXPECT_EQ(run.Run("30 dump d.txt\n"), 0) << run.stderrText;
    EXPECT_FALSE(run.Dump("d.txt").empty());
  }
}

TEST(NoDisplay, OnlyADriverAskedForByNameMayDrawNowhere) {
  struct Case {
    const char* driver;
    const char* requested;
    bool shows;
  };
  const Case cases[] = {
      {"x11", nullptr, true},           {"wayland", "wayland,x11", true}, {"KMSDRM", nullptr, true},
      {"offscreen", nullptr, false},    {"dummy", "x11", false},          {nullptr, nullptr, false},
      {"offscreen", "offscreen", true}, {"dummy", "x11,dummy", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DriverShowsAWindow(c.driver, c.requested), c.shows)
        << (c.driver ? c.driver : "none") << " / " << (c.requested ? c.requested : "none");
}
