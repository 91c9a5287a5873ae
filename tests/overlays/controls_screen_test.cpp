// The controls screen: reached by the options box's last line, from the menu or the paused game;
// a chosen action takes the next key or pad button pressed (a swap is said), F1-F12 keep their
// jobs, a wait or a click changes nothing; its option lines and the way back to the defaults;
// leaving it saves and shows the options box again.
#include <string>

#include "overlay_fixture.h"

namespace {

constexpr int kFirstAction = 4;  // below back, eat and spit, reduce motion, defaults

class ControlsScreenTest : public OverlayTest {
 protected:
  // From the options box's back button down to its last line, and into the screen.
  void OpenControls(bool fromMenu = true) {
    app->pauseOpen = fromMenu ? 0 : 1;
    OpenOptions();
    for (int i = 0; i < (fromMenu ? 5 : 4); ++i) Tap(Key::Down);
    Tap(Key::Enter);
    ASSERT_EQ(app->controlsOpen, 1);
    ASSERT_EQ(app->optionsOpen, 0);
  }
  void LineTo(int line) {
    while (app->controlsCursor < line) Tap(Key::Down);
    ASSERT_EQ(app->controlsCursor, line);
  }
  // Some run of drawn text holds this (a row's columns run on as one).
  bool DrewPart(const std::string& part) const {
    for (const std::string& t : TextsDrawn())
      if (t.find(part) != std::string::npos) return true;
    return false;
  }
  // The screen's line of an action.
  static int LineOf(int action) {
    for (size_t i = 0; i < ActionList().size(); ++i)
      if (ActionList()[i].action == action) return kFirstAction + static_cast<int>(i);
    return -1;
  }
};

TEST_F(ControlsScreenTest, AChosenActionTakesTheNextKeyAndASwapIsSaid) {
  for (const bool fromMenu : {true, false}) {
    SCOPED_TRACE(fromMenu ? "from the menu" : "from the paused game");
    SetUp();
    OpenControls(fromMenu);
    EXPECT_TRUE(Drew("CONTROLS"));
    EXPECT_TRUE(DrewPart("RoomWalkleftLeft,AD-padleft"));
    LineTo(LineOf(Bind::B));
    Tap(Key::Enter);
    EXPECT_EQ(app->controlsWaiting, 2);  // the Enter that chose it is let go
    Tap(Key::F1);                        // the debug line's, as ever
    EXPECT_NE(app->controlsWaiting, 0);
    Tap(Key::Space);  // button A's
    EXPECT_EQ(app->controlsWaiting, 0);
    EXPECT_TRUE(app->bindings.HasKey(Bind::B, Key::Space));
    EXPECT_FALSE(app->bindings.HasKey(Bind::A, Key::Space));
    EXPECT_TRUE(app->bindings.HasKey(Bind::A, 'X'));
    EXPECT_NE(app->controlsSaid.find("swapped"), std::string::npos) << app->controlsSaid;
    Tick();
    EXPECT_TRUE(DrewPart("B:jumpSpaceB")) << "the row shows the new key";

    // A pad button, pressed on any pad.
    Tap(Key::Enter);
    Tap(Key::JoyKey(2, Key::Pad::Y));
    EXPECT_TRUE(app->bindings.HasPad(Bind::B, Key::Pad::Y));

    Tap(Key::Escape);
    EXPECT_EQ(app->controlsOpen, 0);
    EXPECT_EQ(app->optionsOpen, 1);  // back to the box
    EXPECT_NE(fake.savedState.find("|8202|"), std::string::npos);
  }
}

TEST_F(ControlsScreenTest, AWaitOrAClickChangesNothing) {
  OpenControls();
  LineTo(LineOf(Bind::Left));
  Tap(Key::Enter);
  Tick(300);
  EXPECT_EQ(app->controlsWaiting, 0);
  Tap(Key::Enter);
  PointerDown(600, 20);
  Tick();
  PointerUp();
  Tick();
  EXPECT_EQ(app->controlsWaiting, 0);
  Tap('Q');
  EXPECT_TRUE(app->bindings == KeyBindings::Defaults());
}

TEST_F(ControlsScreenTest, TheOptionLinesToggleAndTheDefaultsComeBack) {
  OpenControls();
  app->bindings.BindKey(Bind::Hint, 'Q');
  LineTo(1);
  Tap(Key::Enter);
  EXPECT_EQ(app->options[Option::HoldFree], 1);
  EXPECT_TRUE(Drew("Eatandspit:pressEnter,thenadirection"));
  LineTo(2);
  Tap(Key::Enter);
  EXPECT_EQ(app->options[Option::ReduceMotion], 1);
  Tap(Key::Enter);
  EXPECT_EQ(app->options[Option::ReduceMotion], 0);
  LineTo(3);
  Tap(Key::Enter);
  EXPECT_TRUE(app->bindings == KeyBindings::Defaults());
  EXPECT_EQ(app->options[Option::HoldFree], 1);  // an option, not a key
}

}  // namespace
