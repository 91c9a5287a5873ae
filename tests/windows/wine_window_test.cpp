// The player's program, gobblox.exe, in a window under Wine on a virtual display: it opens its
// window at 640 x 480, loads, plays its script in real time and takes its screenshot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "headless_run.h"
#include "platform/sdl/video/image_file.h"
#include "wine.h"

TEST(WindowsWindow, GobbloxExeOpensItsWindowAndPlaysItsScript) {
  if (const std::string why = NoWindowsRun(); !why.empty()) GTEST_SKIP() << why;
  if (std::system("{ command -v Xvfb && command -v xauth && command -v mcookie; } >/dev/null "
                  "2>&1") != 0)
    GTEST_SKIP() << "no virtual display on this machine (xvfb, xauth)";
  // A Wine server of its own: the headless runs' server knows no X display.
  setenv("WINEPREFIX", GOBBLOX_WINE_WINDOW_PREFIX, 1);
  HeadlessRun run;
  // A display of its own, whose number its server picks: suites of other checkouts run their
  // window tests on this machine at the same time.
  run.launcher = {GOBBLOX_SOURCE_DIR "/tests/support/virtual_display.sh", "1024x768x24", "wine"};
  run.program = WindowsFolder() + "/gobblox.exe";
  run.timeoutSeconds = 200;
  const std::string script = run.File("events.txt");
  std::ofstream(script) << "150 dump d.txt\n150 shot s.png\n160 tap Space\n";
  ASSERT_EQ(run.RunArgs({"--save-file", run.saveFile, "--script", script, "--ticks", "200"}), 0)
      << run.stderrText;
  DumpMap d = run.Dump("d.txt");
  EXPECT_EQ(d["loadStep"], "0");
  EXPECT_EQ(d["lastDevWidth"], "640");
  EXPECT_EQ(d["lastDevHeight"], "480");
  ImagePixels shot;
  ASSERT_TRUE(ReadImageFile(run.File("s.png"), shot));
  EXPECT_EQ(shot.width, 640);
  EXPECT_EQ(shot.height, 480);
  // (What the shot holds is not checked here: on a loaded machine Wine's GL on the virtual
  // display now and then gives back one colour. The headless runs check every picture.)
  // The window's place and size are kept beside the save, as on Linux.
  EXPECT_TRUE(FileExists(run.File("window.txt")));
}
