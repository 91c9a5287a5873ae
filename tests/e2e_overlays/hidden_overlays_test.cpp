// The overlays that nothing in this game opens (the badge pop-ups and list, the console build's
// quit question), shown in the real renderer by an app that opens them at set updates.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/my_app.h"
#include "headless_run.h"
#include "platform/sdl/run/sdl_platform.h"
#include "platform/sdl/video/image_file.h"

namespace {

constexpr int kAnnounce = 150, kList = 420, kQuit = 450;

class Showcase : public MyApp {
 public:
  using MyApp::MyApp;
  int OnUpdate() override {
    ++update_;
    if (update_ == kAnnounce) {
      badgeQueueId[0] = 0;  // the test badge, with its icon
      badgeQueueTimer[0] = 1;
      badgeQueueId[1] = 70;  // a badge without icon or name
      badgeQueueTimer[1] = 1;
    }
    if (update_ == kList) badgesOpen = 1;
    if (update_ == kQuit) {
      badgesOpen = 0;
      screenMode = 4;
      keyLatch = pointerLatch = 1;
    }
    return MyApp::OnUpdate();
  }

 private:
  int update_ = 0;
};

int Differing(const ImagePixels& a, const ImagePixels& b, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += a.At(x, y) != b.At(x, y);
  return n;
}

TEST(HiddenOverlays, BadgePopUpsSlideInAndOutAndTheListAndQuitQuestionDraw) {
  HeadlessRun run;  // only for its temporary folder
  auto at = [&](int t, const std::string& what) { return std::to_string(t) + " " + what + "\n"; };
  std::string script = at(kAnnounce - 1, "shot " + run.File("before.png")) +
                       at(kAnnounce + 4, "shot " + run.File("sliding.png")) +
                       at(kAnnounce + 20, "shot " + run.File("rest.png")) +
                       at(kAnnounce + 241, "shot " + run.File("gone.png")) +
                       at(kList + 10, "shot " + run.File("list.png")) +
                       at(kQuit + 5, "shot " + run.File("quit.png")) + at(kQuit + 6, "quit");
  const std::string scriptPath = run.File("script.txt");
  {
    FILE* f = std::fopen(scriptPath.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(script.c_str(), f);
    std::fclose(f);
  }
  std::vector<std::string> args = {"gobblox",     "--headless", "--data",   GOBBLOX_DATA,
                                   "--save-file", run.saveFile, "--script", scriptPath};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  const int status = RunGame(int(argv.size()), argv.data(), [](Platform& platform) {
    return std::unique_ptr<App>(std::make_unique<Showcase>(platform));
  });
  ASSERT_EQ(status, 0);

  if (const char* keep = std::getenv("GOBBLOX_KEEP_SHOTS"))  // to look at them
    std::system(("cp " + run.dir + "/*.png " + keep).c_str());
  ImagePixels before, sliding, rest, gone, list, quit;
  ASSERT_TRUE(ReadImageFile(run.File("before.png"), before));
  ASSERT_TRUE(ReadImageFile(run.File("sliding.png"), sliding));
  ASSERT_TRUE(ReadImageFile(run.File("rest.png"), rest));
  ASSERT_TRUE(ReadImageFile(run.File("gone.png"), gone));
  ASSERT_TRUE(ReadImageFile(run.File("list.png"), list));
  ASSERT_TRUE(ReadImageFile(run.File("quit.png"), quit));

  // Row 0 sits at y 446..478, row 1 above it; at rest they cover x 0..160.
  EXPECT_GT(Differing(before, rest, 0, 446, 160, 478), 160 * 32 / 2);
  EXPECT_GT(Differing(before, rest, 0, 412, 160, 444), 160 * 32 / 2);
  EXPECT_EQ(Differing(before, rest, 170, 446, 300, 478), 0);
  // Five updates in, the rows reach x = 16 * 6 - 160 + 160 = 96 only. (The dark panel over the
  // dark backdrop leaves some pixels as they were.)
  EXPECT_GT(Differing(before, sliding, 0, 446, 90, 478), 90 * 32 / 4);
  EXPECT_EQ(Differing(before, sliding, 100, 446, 160, 478), 0);
  EXPECT_EQ(Differing(before, gone, 0, 412, 160, 478), 0);
  // The list's two panels cover the middle 80 per cent from top to bottom.
  EXPECT_GT(Differing(before, list, 70, 0, 570, 480), 500 * 480 / 2);
  // The quit question replaces the whole picture.
  EXPECT_GT(Differing(before, quit, 0, 0, 640, 480), 640 * 480 / 2);
}

}  // namespace
