// The player's program, gobblox.exe, in a window under Wine on a virtual display: it opens its
// window at 640 x 480, loads, plays its script in real time and takes its screenshot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "headless_run.h"
#include "platform/sdl/video/image_file.h"
#include "wine.h"

namespace {

// Empty when the Windows programs can show a window here; otherwise why not. Their runs get a
// Wine server of their own: the headless runs' server knows no X display.
std::string NoWindowRun() {
  if (std::string why = NoWindowsRun(); !why.empty()) return why;
  if (std::system("{ command -v Xvfb && command -v xauth && command -v mcookie && command -v "
                  "xdotool; } >/dev/null 2>&1") != 0)
    return "no virtual display on this machine (xvfb, xauth, xdotool)";
  setenv("WINEPREFIX", GOBBLOX_WINE_WINDOW_PREFIX, 1);
  return {};
}

}  // namespace

TEST(WindowsWindow, GobbloxExeOpensItsWindowAndPlaysItsScript) {
  if (const std::string why = NoWindowRun(); !why.empty()) GTEST_SKIP() << why;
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

// Started from a shortcut, gobblox.exe has no standard handles (`start` gives it none, as
// Explorer does): what --version says comes in a message box, and the program ends once it is
// closed.
TEST(WindowsWindow, GobbloxExeWithoutAConsoleSaysItInAMessageBox) {
  if (const std::string why = NoWindowRun(); !why.empty()) GTEST_SKIP() << why;
  HeadlessRun run;
  run.launcher = {GOBBLOX_SOURCE_DIR "/tests/support/virtual_display.sh", "800x600x24"};
  run.program = "sh";
  run.timeoutSeconds = 200;
  // The box is looked for by its title for up to 60 s, then closed with Return.
  const std::string driver =
      "wine start /wait /unix \"$0\" --version & started=$!\n"
      "for i in $(seq 600); do\n"
      "  box=$(xdotool search --name '^Gobblox$' 2>/dev/null | head -1)\n"
      "  [ -n \"$box\" ] && break; sleep 0.1\n"
      "done\n"
      "[ -n \"$box\" ] || { echo 'no message box' >&2; kill $started; exit 1; }\n"
      "timeout 60 xdotool windowfocus --sync \"$box\" key Return\n"
      "wait $started\n";
  ASSERT_EQ(run.RunArgs({"-c", driver, WindowsFolder() + "/gobblox.exe"}), 0) << run.stderrText;
}
