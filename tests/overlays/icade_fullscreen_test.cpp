/*
 * Checks the iCade input, where a control types one letter when pressed and another when released,
 * and the F11 window switch. Type queues characters on the fake platform, iCadeTranslation turns
 * them into virtualButtons states, and PlayKeyAll reads those as game keys. Translation has to be
 * switched on with iCade(1) before typing, since switching on empties the queue.
 */
#include <string>
#include <vector>

#include "app/update_order.h"
#include "overlay_fixture.h"

namespace {

class ICadeTest : public OverlayTest {
 protected:
  void Type(const std::string& text) {
    for (char c : text) fake.chars.push_back(c);
  }
};

// The screens of one update, recording whether they see Up.
struct UpProbe : GameScreens {
  std::vector<int>* seen;
  void Menu() { seen->push_back(app.PlayKeyAll(0, 1)); }
};

// The letters typed before the switch must not turn into presses afterwards, so the slots of w, x
// and h stay 0.
TEST_F(ICadeTest, SwitchingOnEnablesTheKeyboardAndDropsWhatWasWaiting) {
  Type("wxh");
  app->iCade(1);
  EXPECT_EQ(app->iCadeControls, 1);
  EXPECT_TRUE(fake.keyboardEnabled);
  EXPECT_TRUE(fake.chars.empty());
  EXPECT_EQ(app->lastChar, 0);
  app->iCadeTranslation();
  for (int slot : {0, 8, 10}) EXPECT_EQ(app->virtualButtons[slot], 0);
}

// A held control keeps its slot at 2 until its release letter arrives. Subtracting 32 gives the
// ASCII capital, as typed with caps lock on.
TEST_F(ICadeTest, EachControlPressesAndReleasesItsSlotInEitherCase) {
  struct Row {
    char press, release;
    int slot;
  } rows[] = {{'w', 'e', 0},  {'x', 'z', 8},  {'a', 'q', 3},  {'d', 'c', 5},
              {'h', 'r', 10}, {'j', 'n', 11}, {'k', 'p', 12}, {'y', 't', 13},
              {'u', 'f', 14}, {'i', 'm', 15}, {'o', 'g', 16}, {'l', 'v', 17}};
  app->iCade(1);
  for (const auto& r : rows) {
    for (int upper = 0; upper < 2; ++upper) {
      const char press = upper ? char(r.press - 32) : r.press;
      const char release = upper ? char(r.release - 32) : r.release;
      Type(std::string(1, press));
      app->iCadeTranslation();
      EXPECT_EQ(app->virtualButtons[r.slot], 2) << press;
      int others = 0;
      for (int s = 0; s < 20; ++s) others += s != r.slot && app->virtualButtons[s] != 0;
      EXPECT_EQ(others, 0) << press;
      Type(std::string(1, release));
      app->iCadeTranslation();
      EXPECT_EQ(app->virtualButtons[r.slot], 0) << release;
    }
  }
}

TEST_F(ICadeTest, OtherCharactersChangeNothing) {
  app->iCade(1);
  // b and s are the two letters no control uses; the rest are a digit, a space and codes outside
  // ASCII.
  fake.chars = {'b', '1', ' ', -5, 200, 'S'};
  app->iCadeTranslation();
  for (int s = 0; s < 20; ++s) EXPECT_EQ(app->virtualButtons[s], 0) << s;
  EXPECT_EQ(app->lastChar, 0);
}

// The screens run before the typed letters are translated. The w of the third update is therefore
// seen as 4 in the fourth, although that update also types its release.
TEST_F(ICadeTest, ThePressOfAnUpdateIsSeenByTheScreensOfTheNext) {
  app->screenMode = 1;
  app->iCade(1);
  std::vector<int> seen;
  UpProbe probe{{*app}, &seen};
  auto update = [&](const std::string& typed) {
    Type(typed);
    RunUpdate(*app, probe);
  };
  update("we");  // press and release before one update: never seen
  update("");
  update("w");
  update("e");
  update("");
  EXPECT_EQ(seen, (std::vector<int>{0, 0, 0, 4, 0}));
}

// O and L fill slots 16 and 17, and both count as back. G empties 16 while 17 still holds back
// down; v then empties 17.
TEST_F(ICadeTest, TwoBackControlsHoldBackUntilBothAreReleased) {
  app->iCade(1);
  Type("OL");
  app->iCadeTranslation();
  Type("G");
  app->iCadeTranslation();
  EXPECT_NE(app->PlayKeyAll(99, 1), 0);
  Type("v");
  app->iCadeTranslation();
  EXPECT_EQ(app->PlayKeyAll(99, 1), 0);
}

TEST_F(ICadeTest, SwitchingOffReleasesEveryButton) {
  app->iCade(1);
  Type("wxhjo");
  app->iCadeTranslation();
  // Slot 19 lies beyond the range that switching off clears, so its value has to survive.
  app->virtualButtons[19] = 1;
  app->iCade(0);
  EXPECT_EQ(app->iCadeControls, 0);
  EXPECT_FALSE(fake.keyboardEnabled);
  for (int s = 0; s <= 18; ++s) EXPECT_EQ(app->virtualButtons[s], 0) << s;
  EXPECT_EQ(app->virtualButtons[19], 1);
  fake.ClearCalls();
  // A value other than 0 or 1 makes no platform call.
  app->iCade(2);
  EXPECT_EQ(fake.calls.size(), 0u);
}

TEST_F(OverlayTest, F11SwitchesToTheDesktopSizeAndBackToTheWindow) {
  fake.deviceWidth = 1000;
  fake.deviceHeight = 700;
  fake.desktop = {2560, 1440, 8, 8, 8};
  Hold(Key::F11);
  Tick();  // the key stays held: only its hit counts
  Tick();
  auto modes = fake.CallsNamed("SetWindowMode");
  ASSERT_EQ(modes.size(), 1u);
  EXPECT_EQ(modes[0].args, (std::vector<float>{2560, 1440, 8, 8, 8, 0, 0, 0, 1}));
  EXPECT_EQ(app->fullscreen, 1);
  Let(Key::F11);
  Tick();
  Tap(Key::F11);
  modes = fake.CallsNamed("SetWindowMode");
  ASSERT_EQ(modes.size(), 2u);
  // The way back uses the 640 x 480 window size, not the 1000 x 700 device size set above; the
  // last argument drops from 1 to 0.
  EXPECT_EQ(modes[1].args, (std::vector<float>{640, 480, 8, 8, 8, 0, 0, 0, 0}));
  EXPECT_EQ(app->fullscreen, 0);
}

// With 640 x 480 remembered, the 1920 wide device found after the flip counts as new: OnRender
// records it and puts the loader at step 1.
TEST_F(OverlayTest, ANewDeviceSizeRestartsTheLoader) {
  app->lastDevWidth = 640;
  app->lastDevHeight = 480;
  app->FullscreenFlip();
  app->OnRender();
  EXPECT_EQ(app->loadStep, 1);
  EXPECT_EQ(app->lastDevWidth, 1920);
}

}  // namespace
