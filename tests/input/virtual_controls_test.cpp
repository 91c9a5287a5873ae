/*
 * Checks how held keys, pad buttons, stick positions and the virtualButtons slots become the codes
 * that PlayKey and PlayKeyAll answer for, and how the locks, the input method and the Back slot
 * follow from the same input. Each test writes input into the fake or fields of the app, calls one
 * app method directly and reads the result, without running a frame. That input stays until it is
 * cleared, so the table-driven tests undo each case before the next one.
 */
#include "app_on_fake.h"

namespace {

class VirtualControlsTest : public AppOnFake {
 protected:
  void Hold(int key) { fake.keysDown.insert(key); }
  // Clears the held keys and centres all four sticks. It leaves the app's own fields alone, so
  // virtualButtons, iCadeControls and the latches must be reset by the test that sets them.
  void LetGo() {
    fake.keysDown.clear();
    for (int p = 0; p < 4; ++p) fake.joyX[p] = fake.joyY[p] = 0;
  }
};

// One binding: holding `key` must make PlayKey answer 1 for `code`. Several keys may share a code.
struct KeyCase {
  int code;
  int key;
  bool withICade;  // still bound while the iCade is on
};
// clang-format off
constexpr KeyCase kKeys[] = {
    {0, Key::Up, true}, {0, 'W', false}, {3, Key::Left, true}, {3, 'A', false},
    {5, Key::Right, true}, {5, 'D', false}, {8, Key::Down, true}, {8, 'S', false},
    {10, 'Z', false}, {10, 'J', false}, {10, Key::Space, true}, {10, Key::Enter, true},
    {11, 'X', false}, {11, 'K', false}, {11, Key::Control, true},
    {12, 'C', false}, {12, 'L', false}, {12, Key::Shift, true},
    {13, 'V', false}, {13, 'I', false}, {14, 'B', false}, {14, 'U', false},
    {15, 'N', false}, {15, 'O', false},
    {99, Key::Escape, true}, {99, Key::Backquote, false}, {99, Key::Delete, true},
    {99, Key::Backspace, true},
};
// clang-format on
constexpr int kCodes[] = {0, 3, 5, 8, 10, 11, 12, 13, 14, 15, 99};

TEST_F(VirtualControlsTest, KeyboardBindingsOnEveryPort) {
  for (const auto& k : kKeys) {
    for (int icade : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "key " << k.key << " iCade " << icade);
      app->iCadeControls = icade;
      Hold(k.key);
      // The condition groups as (icade == 0 || withICade) ? 1 : 0. 'W' is wanted only with the
      // iCade off, Key::Up in both rounds.
      const int want = icade == 0 || k.withICade ? 1 : 0;
      // Asking for every code, not just the bound one, also catches a key that triggers a second
      // code.
      for (int code : kCodes) {
        const int expect = code == k.code ? want : 0;
        EXPECT_EQ(app->PlayKey(code, 1, -1), expect) << code;
        // A keyboard key counts once for each of the four ports, so the total is 4, while a pad
        // button in the next test adds just 1.
        EXPECT_EQ(app->PlayKeyAll(code, 1), 4 * expect) << code;
      }
      // Port -2 hears neither the keyboard nor, as ExtraButtonSlots shows, the extra slots.
      EXPECT_EQ(app->PlayKey(k.code, 1, -2), 0);
      LetGo();
    }
  }
}

TEST_F(VirtualControlsTest, PadButtonsOnTheirOwnPort) {
  struct PadCase {
    int code, button;
  };
  const PadCase pads[] = {{0, 9},  {3, 8},  {5, 10}, {8, 11}, {10, 0}, {11, 1}, {12, 2},
                          {13, 3}, {14, 4}, {15, 5}, {99, 6}, {99, 7}, {99, 14}};
  for (const auto& pc : pads) {
    Hold(Key::JoyKey(2, pc.button));
    EXPECT_EQ(app->PlayKey(pc.code, 1, 2), 1) << pc.button;
    EXPECT_EQ(app->PlayKey(pc.code, 1, 0), 0) << pc.button;  // the player steers with pad 0
    EXPECT_EQ(app->PlayKey(pc.code, 1, -1), 0) << pc.button;
    EXPECT_EQ(app->PlayKeyAll(pc.code, 1), 1) << pc.button;
    LetGo();
  }
}

TEST_F(VirtualControlsTest, CodesOutsideTheTableAreNeverDown) {
  // With keys 1 to 511 and all 20 slots set at once, a code that still answers 0 has no binding
  // among them.
  for (int key = 1; key < 512; ++key) Hold(key);
  for (int slot = 0; slot < 20; ++slot) app->virtualButtons[slot] = 2;
  for (int code : {1, 2, 4, 16, 17, 19, 98, 100}) EXPECT_EQ(app->PlayKey(code, 1, 0), 0) << code;
  // At 2 even code 10 is silent, although 'Z', 'J' and slot 10 are still set.
  app->iCadeControls = 2;
  EXPECT_EQ(app->PlayKey(10, 1, 0), 0);
}

TEST_F(VirtualControlsTest, StickThresholdsAreStrict) {
  // JoyX, JoyY (up positive) of pad 1 -> code expected down
  struct StickCase {
    float x, y;
    int code;
    int down;
  };
  // The limit is 0.4 and must be passed: 0.4 gives 0 and 0.41 gives 1. Y is positive upwards here,
  // so 0.41 means code 0 and -0.41 code 8.
  const StickCase cases[] = {
      {0.4f, 0, 5, 0}, {0.41f, 0, 5, 1},  {-0.4f, 0, 3, 0}, {-0.41f, 0, 3, 1}, {0, 0.41f, 0, 1},
      {0, 0.4f, 0, 0}, {0, -0.41f, 8, 1}, {0, -0.4f, 8, 0}, {0, 0.41f, 8, 0},  {0.9f, 0, 3, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " code " << c.code);
    fake.joyX[1] = c.x;
    fake.joyY[1] = c.y;
    EXPECT_EQ(app->PlayKey(c.code, 1, 1), c.down);
    EXPECT_EQ(app->PlayKey(c.code, 0, 1), 0);   // only useStick 1 reads the stick
    EXPECT_EQ(app->PlayKey(c.code, 1, -1), 0);  // the keyboard port has no stick
    app->iCadeControls = 1;
    EXPECT_EQ(app->PlayKey(c.code, 1, 1), 0);
    app->iCadeControls = 0;
  }
  // StickY turns the sign round, so up is negative, while StickX keeps it. Neither applies the 0.4
  // limit: 0.25 comes through whole.
  fake.joyY[1] = 0.5f;
  EXPECT_FLOAT_EQ(app->StickY(0, 1), -0.5f);
  EXPECT_FLOAT_EQ(app->StickY(0, -1), 0.0f);
  fake.joyX[1] = 0.25f;
  EXPECT_FLOAT_EQ(app->StickX(0, 1), 0.25f);
  EXPECT_FLOAT_EQ(app->StickX(0, -1), 0.0f);
}

TEST_F(VirtualControlsTest, ExtraButtonSlots) {
  struct SlotCase {
    int slot, code;
  };
  // Slots up to 15 answer for the code of the same number; 16, 17 and 19 all answer for 99.
  const SlotCase cases[] = {{0, 0},   {3, 3},   {5, 5},   {8, 8},   {10, 10}, {11, 11}, {12, 12},
                            {13, 13}, {14, 14}, {15, 15}, {16, 99}, {17, 99}, {19, 99}};
  for (const auto& c : cases) {
    app->virtualButtons[c.slot] = 1;
    EXPECT_EQ(app->PlayKey(c.code, 1, -1), 1) << c.slot;
    EXPECT_EQ(app->PlayKeyAll(c.code, 1), 4) << c.slot;
    EXPECT_EQ(app->PlayKey(c.code, 1, -2), 0) << c.slot;
    app->virtualButtons[c.slot] = 0;
  }
  // These slots feed no code, even at 2.
  for (int slot : {1, 2, 4, 6, 7, 9, 18}) {
    app->virtualButtons[slot] = 2;
    for (int code : kCodes) EXPECT_EQ(app->PlayKeyAll(code, 1), 0) << slot;
    app->virtualButtons[slot] = 0;
  }
}

TEST_F(VirtualControlsTest, KeyLockReleasesOnlyWhenNothingIsHeld) {
  Hold(Key::Left);
  app->keyLatch = 1;  // the menu acted on Left
  app->UpdateLatches();
  EXPECT_EQ(app->keyLatch, 1);
  Hold(Key::Space);  // a second button while Left is still held
  app->UpdateLatches();
  EXPECT_EQ(app->keyLatch, 1);
  // The key that set the lock is up, but Space still holds it: the lock waits for all input to
  // end, not for one key.
  fake.keysDown.erase(Key::Left);
  app->UpdateLatches();
  EXPECT_EQ(app->keyLatch, 1);
  LetGo();
  fake.joyX[3] = 0.5f;  // a pushed stick on any port holds it too
  app->UpdateLatches();
  EXPECT_EQ(app->keyLatch, 1);
  LetGo();
  app->UpdateLatches();
  EXPECT_EQ(app->keyLatch, 0);
}

TEST_F(VirtualControlsTest, BackClosesTheMenuBoxes) {
  // screenMode, keyLatch, pointerLatch -> boxes closed
  struct Case {
    int mode, keyLatch, pointerLatch;
    bool closes;
  };
  // Escape closes the boxes only outside mode 10 and with both locks at 0.
  const Case cases[] = {{1, 0, 0, true}, {10, 0, 0, false}, {1, 1, 0, false}, {1, 0, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode);
    Hold(Key::Escape);
    app->screenMode = c.mode;
    app->keyLatch = c.keyLatch;
    app->pointerLatch = c.pointerLatch;
    app->creditsOpen = 1;
    app->badgesOpen = 1;
    app->UpdateLatches();
    EXPECT_EQ(app->creditsOpen, c.closes ? 0 : 1);
    EXPECT_EQ(app->badgesOpen, c.closes ? 0 : 1);
    // Closing sets both locks, and as the last two cases show, a set lock keeps a held Escape from
    // closing anything more.
    if (c.closes) {
      EXPECT_EQ(app->keyLatch, 1);
      EXPECT_EQ(app->pointerLatch, 1);
    }
    LetGo();
  }
  // The options box stays open and holds both locks, held key or not.
  app->screenMode = 1;
  // The last case leaves pointerLatch at 1, so both start from 0 here to prove that UpdateLatches
  // sets them.
  app->keyLatch = app->pointerLatch = 0;
  app->optionsOpen = 1;
  app->UpdateLatches();
  EXPECT_EQ(app->optionsOpen, 1);
  EXPECT_EQ(app->keyLatch, 1);
  EXPECT_EQ(app->pointerLatch, 1);
}

TEST_F(VirtualControlsTest, InputMethodFromTheStartingPress) {
  // keys held -> inputMethod
  struct Case {
    std::vector<int> keys;
    int method;
  };
  // A keyboard key outweighs a pad button held with it, and Start alone does not choose the pad.
  const Case cases[] = {
      {{Key::Space}, 0},
      {{Key::JoyKey(2, Key::Pad::A)}, 1},
      {{Key::JoyKey(0, Key::Pad::Y)}, 1},
      {{Key::JoyKey(3, Key::Pad::X), 'J'}, 0},
      {{Key::JoyKey(1, Key::Pad::Start)}, 0},
      {{}, 0},
  };
  for (const auto& c : cases) {
    for (int k : c.keys) Hold(k);
    // No case expects 2, so a call that left the field unwritten would fail.
    app->inputMethod = 2;
    app->ChooseInputMethod();
    EXPECT_EQ(app->inputMethod, c.method) << testing::PrintToString(c.keys);
    LetGo();
  }
}

TEST_F(VirtualControlsTest, BackKeyHitsAndClearingTheSlots) {
  fake.keyHits[Key::Back] = 3;
  app->ReadBackKey();
  EXPECT_EQ(app->virtualButtons[19], 3);
  fake.ClearHits();
  app->ReadBackKey();
  EXPECT_EQ(app->virtualButtons[19], 0);

  // The slots get 0, 1, 2 in turn. ClearOneShotButtons drops the 1s and keeps the 2s, but slot 19,
  // which holds 19 % 3 = 1, survives.
  for (int i = 0; i < 20; ++i) app->virtualButtons[i] = i % 3;
  app->ClearOneShotButtons();
  for (int i = 0; i < 19; ++i) EXPECT_EQ(app->virtualButtons[i], i % 3 == 1 ? 0 : i % 3) << i;
  EXPECT_EQ(app->virtualButtons[19], 1);
  // This one clears the 2s as well, yet still spares slot 19, the one ReadBackKey writes.
  app->ClearVirtualButtons();
  for (int i = 0; i < 19; ++i) EXPECT_EQ(app->virtualButtons[i], 0) << i;
  EXPECT_EQ(app->virtualButtons[19], 1);
}

}  // namespace
