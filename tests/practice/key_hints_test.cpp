// Every key hint the game shows comes from the player's bindings: with every action rebound to a
// key the game never gives it, each footer, hint line, pause line, editor button, tutorial hint
// and the controls screen names the new key, and none the old.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "practice_fixture.h"

namespace {

constexpr int kPgUp = 33, kEnd = 35;
// D(n) is the key of digit n, which a hint shows as the digit itself: Bind::A on D(5) gives the 5
// in "5orclick:play".
constexpr int D(int n) { return Key::Digit0 + n; }

// No two actions read in one place share a key here, so that no binding swaps another away.
constexpr std::pair<int, int> kOwnKeys[] = {
    {Bind::Up, D(1)},
    {Bind::Left, D(2)},
    {Bind::Right, D(3)},
    {Bind::Down, D(4)},
    {Bind::A, D(5)},
    {Bind::B, D(6)},
    {Bind::X, D(7)},
    {Bind::Y, D(8)},
    {Bind::L1, D(9)},
    {Bind::R1, D(0)},
    {Bind::Back, kPgUp},
    {Bind::Watch, 'F'},
    {Bind::Practice, 'G'},
    {Bind::RoomEdit, 'Q'},
    {Bind::RoomNew, 'Y'},
    {Bind::OwnPacks, kEnd},
    {Bind::Undo, 'F'},
    {Bind::Redo, 'G'},
    {Bind::Restart, 'Q'},
    {Bind::Hint, 'Y'},
    {Bind::EditUp, D(1)},
    {Bind::EditLeft, D(2)},
    {Bind::EditRight, D(3)},
    {Bind::EditDown, D(4)},
    {Bind::EditPaint, D(5)},
    {Bind::EditNextTile, D(6)},
    {Bind::EditPrevTile, D(7)},
    {Bind::EditTest, D(8)},
    {Bind::EditCheck, D(9)},
    {Bind::EditWatch, D(0)},
    {Bind::EditUndo, 'F'},
    {Bind::EditRedo, 'G'},
    {Bind::EditSlot, 'Q'},
    {Bind::EditPlay, 'Y'},
};
// An action without an entry stops the build here. The count alone would let a doubled action hide
// a left-out one, but that one keeps its default key and fails the check in RebindAll.
static_assert(std::size(kOwnKeys) == Bind::kCount);

class KeyHints : public PracticeTest {
 protected:
  // Each bind must return -1, meaning no other action lost its key to it. The second loop then
  // proves that no action still has its default key, nor a second key that a hint could name
  // instead.
  void RebindAll() {
    for (const auto& [action, key] : kOwnKeys) EXPECT_EQ(app->bindings.BindKey(action, key), -1);
    for (int a = 0; a < Bind::kCount; ++a) {
      ASSERT_NE(app->bindings.Key(a), KeyBindings::Defaults().Key(a)) << a;
      ASSERT_EQ(app->bindings.Of(a).keys[1], 0) << a;
    }
  }
  // Forgets what was drawn so far, so that a text left from an earlier screen can't satisfy the
  // next check.
  void Fresh() { app->drawCount = 0; }
  void ExpectParts(std::initializer_list<const char*> parts) {
    for (const char* part : parts) EXPECT_TRUE(DrewPart(part)) << part;
  }
};

// The scenes share one app: the new bindings and whatever state a scene sets carry over into the
// next, so their order matters.
TEST_F(KeyHints, EveryHintShownNamesTheNewKeys) {
  RebindAll();

  {
    SCOPED_TRACE("the main menu's practice button");
    Fresh();
    app->MenuPracticeButton();
    EXPECT_TRUE(Drew("G"));
  }
  {
    SCOPED_TRACE("the room select");
    app->OpenRoomSelect();
    Update();
    // The move keys read up, left, down, right, hence 1243 and not 1234.
    ExpectParts(
        {"1243move", "5orclick:play", "PgUpback", "Qeditacopy", "Ynewroom", "Endyourpacks"});
  }
  {
    SCOPED_TRACE("a practice room: the hint line, by the new hint key");
    Open(1, 1);
    // The hint needs a solution for the position now shown. The limit of 600 updates turns a
    // search that never ends into a failed hintShown check instead of a hang.
    for (int i = 0; i < 600 && app->practice.solutionFor != History().Index(); ++i) Update();
    fake.Press('Y');
    Update();
    fake.Release('Y');
    Update(2);
    ASSERT_TRUE(app->practice.hintShown);
    // Redo is named here as Shift with the undo key, so F appears twice and redo's own G not at
    // all; the editor's button below does show G.
    ExpectParts({"-Yagainplaysit", "FundoShift+FredoQrestartYhintShift+YsolutionPgUppause"});
    // A pad player's footer names the pad buttons.
    EXPECT_EQ(app->bindings.BindPad(Bind::Undo, Key::Pad::Y), -1);
    EXPECT_EQ(app->bindings.BindPad(Bind::Redo, Key::Pad::X), -1);
    app->inputMethod = InputMethod::Pad;
    Update();
    // The first Y is the pad button now bound to undo, the later ones the keyboard's hint key.
    ExpectParts({"YundoXredo(keys:QrestartYhintShift+Ysolution)"});
    app->inputMethod = InputMethod::Keyboard;
    Fresh();
    app->PauseSolutionHint(320, 400, true);
    ExpectParts({"pressYforahint"});
    Fresh();
    app->practice.cleared = true;
    app->PracticeClearPanel();
    ExpectParts({"Qagain", "Fundo", "5orclick:theroomlist"});
  }
  {
    SCOPED_TRACE("a run's room: the pause line, the demonstration's line, the tutorial");
    app->screenMode = ScreenMode::Playing;
    Fresh();
    // The same call as in the practice room, but in Playing mode it names the watch key F instead
    // of the hint key Y.
    app->PauseSolutionHint(320, 400, true);
    ExpectParts({"pressFtoseeitsolved"});
    Fresh();
    app->demoActive = 1;
    app->demoMoves = 3;
    app->DemoLine();
    ExpectParts({"Ftostop"});
    app->demoActive = 0;
    app->selectedPack = 1;
    app->levelNumber = 1;
    app->inputMethod = InputMethod::Keyboard;
    // Step 0 wants B's key alone, steps 1 and 3 want A's key with left (2) or right (3).
    for (const auto& [step, keys] : {std::pair{0, "6"}, std::pair{1, "5&2"}, std::pair{3, "5&3"}}) {
      app->tutorialStep = step;
      Fresh();
      app->TutorialHints();
      EXPECT_TRUE(Drew(keys)) << step;
    }
  }
  {
    SCOPED_TRACE("the editor's buttons and footer");
    app->OpenEditor("");
    Fresh();
    app->Editor();
    ExpectParts({"Test8", "Check9", "Watch0", "UndoF", "RedoG", "RoomQ", "PlaypackY", "BackPgUp",
                 "Keys:1243move,5paints,6ortyping"});
  }
  {
    SCOPED_TRACE("one's own packs");
    app->OpenOwnPacks();
    Fresh();
    app->OwnPacks();
    ExpectParts({"1243move5:playasarunQ:editPgUpback", "(Y,thenCtrl+S)"});
  }
  {
    SCOPED_TRACE("the controls screen");
    app->OpenControls();
    Fresh();
    app->ControlsScreen();
    ExpectParts({"14move5orclick:changePgUpback", "Eatandspit:hold5withadirection"});
  }
}

}  // namespace
