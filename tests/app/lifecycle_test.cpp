/*
 * Checks what the app's state holds after construction, OnCreate, OnSuspend and OnResume. The
 * tests first put odd values into fields, so that a reset can be told from a field left alone,
 * then call the handler and read both the app and the fake platform. Suspend and resume share the
 * pause and input clearing, but differ in update rate and in saving.
 */
#include "app_on_fake.h"

namespace {

class LifecycleTest : public AppOnFake {};

TEST_F(LifecycleTest, ConstructorStartsEverythingAtItsStartValue) {
  EXPECT_EQ(app->screenMode, 0);
  EXPECT_EQ(app->particleCount, 250);
  EXPECT_EQ(app->starCount, 100);
  EXPECT_EQ(app->drawBlend, 1);
  EXPECT_EQ(app->drawAlpha, 1.0f);
  // ASSERT stops at the first bad entry instead of reporting every element of a large array.
  for (float v : app->levelMap) ASSERT_EQ(v, 0.0f);
  for (float v : app->drawList) ASSERT_EQ(v, 0.0f);
  for (auto* s : app->sounds) ASSERT_EQ(s, nullptr);
  for (auto* i : app->images) ASSERT_EQ(i, nullptr);
  EXPECT_TRUE(app->levelString.empty());
}

TEST_F(LifecycleTest, OnCreate) {
  fake.deviceWidth = 800;
  fake.deviceHeight = 600;
  app->options[3] = 9;
  // Entries 80 and 81 straddle the end of what OnCreate clears, so both start at 5.
  app->scoreTable[80] = 5;
  app->scoreTable[81] = 5;
  app->virtualButtons[19] = 4;
  app->OnCreate();
  EXPECT_EQ(app->screenMode, 1);
  EXPECT_EQ(fake.updateRate, 60);
  EXPECT_EQ(app->lastDevWidth, 800);
  EXPECT_EQ(app->lastDevHeight, 600);
  EXPECT_EQ(app->loadStep, 1);
  EXPECT_EQ(app->fontSlot, 90);
  EXPECT_NE(app->images[93], nullptr);
  EXPECT_EQ(app->selectedPack, 2);
  EXPECT_EQ(app->menuSlide, -32);
  EXPECT_EQ(app->pauseDir, -1);
  EXPECT_EQ(app->pauseY, -64);
  EXPECT_EQ(app->options[3], 0);
  EXPECT_EQ(app->options[5], 1);
  EXPECT_EQ(app->scoreTable[80], 0);
  EXPECT_EQ(app->scoreTable[81], 5);  // beyond the cleared entries
  EXPECT_EQ(app->virtualButtons[19], 4);
  for (int i = 0; i < 33; ++i) EXPECT_EQ(app->sfxChannels[i], i);
  EXPECT_EQ(app->clsAlpha, 1.0f);
}

// screenMode -> the pause panel after a focus change
struct PauseCase {
  int mode, open, dir, y;
};
constexpr PauseCase kPauseCases[] = {{1, 0, 0, 0}, {2, 0, 0, 0}, {10, 1, 1, 180}, {11, 1, 1, 180}};

// Modes 10 and 11 open the pause panel on suspend and on resume alike; the other modes tried get
// it closed and zeroed. The input state is cleared in every case.
TEST_F(LifecycleTest, FocusLossPausesOnlyAGame) {
  // An odd height shows the rounding: 361 / 2 is 180.5, and pauseY becomes 180.
  app->jscrh = 361;
  for (const auto& c : kPauseCases) {
    for (bool suspend : {true, false}) {
      SCOPED_TRACE(testing::Message() << "mode " << c.mode << (suspend ? " suspend" : " resume"));
      app->screenMode = c.mode;
      app->pauseOpen = 5;
      app->pauseDir = 5;
      app->pauseY = 5;
      app->iCadeControls = 1;
      app->virtualButtons[0] = 2;
      app->virtualButtons[18] = 1;
      app->virtualButtons[19] = 1;
      fake.keyboardEnabled = true;
      fake.ClearCalls();
      suspend ? app->OnSuspend() : app->OnResume();
      EXPECT_EQ(app->pauseOpen, c.open);
      EXPECT_EQ(app->pauseDir, c.dir);
      EXPECT_EQ(app->pauseY, c.y);
      EXPECT_EQ(app->iCadeControls, 0);
      EXPECT_FALSE(fake.keyboardEnabled);
      EXPECT_EQ(app->virtualButtons[0], 0);
      EXPECT_EQ(app->virtualButtons[18], 0);
      // Button 19 keeps its value, although 0 and 18 are cleared.
      EXPECT_EQ(app->virtualButtons[19], 1);
      EXPECT_EQ(fake.updateRate, suspend ? 5 : 60);
    }
  }
}

// The order matters here: keyboard off, rate lowered, then the save. Other platform calls are
// filtered out, so they may come between without failing the test. Resuming must not save.
TEST_F(LifecycleTest, SuspendSavesAfterDroppingTheRate) {
  app->OnCreate();
  fake.ClearCalls();
  app->OnSuspend();
  std::vector<std::string> names;
  for (const auto& c : fake.calls)
    if (c.name == "SetUpdateRate" || c.name == "SaveState" || c.name == "SetKeyboardEnabled")
      names.push_back(c.name);
  EXPECT_EQ(names, (std::vector<std::string>{"SetKeyboardEnabled", "SetUpdateRate", "SaveState"}));
  fake.ClearCalls();
  app->OnResume();
  EXPECT_EQ(fake.CountOf("SaveState"), 0);
}

}  // namespace
