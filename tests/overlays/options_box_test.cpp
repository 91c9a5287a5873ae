/*
 * Drives the whole app on a fake platform and checks the options box by the app's fields, the
 * platform calls recorded and the records left in the draw list. A typical test opens the box,
 * which takes 31 updates, walks the cursor down from the back button at 0 and then presses a key
 * or the pointer. Input counts per press, so a release and one more update separate two presses.
 * The sound mode lives in options[5] and steps 1, 2, 3, 0 and round again.
 */
#include <string>
#include <vector>

#include "menus/options_box.h"
#include "overlay_fixture.h"

namespace {

constexpr int kSoundBarY = 130;  // first entry, box fully open
constexpr int kDisplayBarY = 210;

class OptionBoxTest : public OverlayTest {
 protected:
  // Moves the cursor from the back button down to entry k with separate presses of Down.
  void CursorTo(int k) {
    // Counts presses from wherever the cursor stands, so it must start at 0. A failed ASSERT here
    // returns from this helper only; the test itself runs on.
    for (int i = 0; i < k; ++i) Tap(Key::Down);
    ASSERT_EQ(app->optionsCursor, k);
  }
  // Counts since the last ClearCalls, recognising the sound by its file name, which SetUp loads as
  // sfx/099.wav. Callers compare two readings to get the plays of one step.
  int Sounds99() const {
    int n = 0;
    for (const auto& c : fake.CallsNamed("PlaySound"))
      if (c.text.find("099") != std::string::npos) ++n;
    return n;
  }
};

// Labels are written without spaces because blanks do not appear in the glyph runs that Drew
// compares.
TEST_F(OptionBoxTest, FromTheMenuShowsTheDefaultLabelsAndFiveEntries) {
  OpenOptions();
  for (const char* label :
       {"<[BACK]", "Sound:SFX+Music", "iCade:Off", "Fullscreen", "Credits", "Controls"})
    EXPECT_TRUE(Drew(label)) << label;
  // The cursor runs from 0, the back button, to 5, the last entry. The sixth press must leave it
  // at 5 instead of wrapping to the top.
  for (int k = 1; k <= 6; ++k) Tap(Key::Down);
  EXPECT_EQ(app->optionsCursor, 5);
}

TEST_F(OptionBoxTest, FromThePausePanelThereIsNoCreditsEntry) {
  // An open pause panel is what makes the box leave out the credits, so it has to be set before
  // the box is drawn.
  app->pauseOpen = 1;
  OpenOptions();
  EXPECT_FALSE(Drew("Credits"));
  EXPECT_TRUE(Drew("Controls"));
  // With four entries the last index is 4 and the fifth press is the one that must have no effect.
  // Up then gives 3 and Left gives 2, so Left also moves back by one.
  for (int k = 1; k <= 5; ++k) Tap(Key::Down);
  EXPECT_EQ(app->optionsCursor, 4);
  Tap(Key::Up);
  Tap(Key::Left);
  EXPECT_EQ(app->optionsCursor, 2);
}

TEST_F(OptionBoxTest, CreditsOnlyFromTheMenu) {
  OptionEntry e[kMostOptionEntries];
  using E = OptionEntry;
  struct Case {
    bool fromMenu;
    std::vector<E> want;
  } cases[] = {
      {true, {E::Sound, E::ICade, E::Display, E::Credits, E::Controls}},
      {false, {E::Sound, E::ICade, E::Display, E::Controls}},
  };
  for (const auto& c : cases) {
    // The array is shared by both cases, and slots from n on may still hold entries of the
    // previous one. Only the first n are compared.
    const int n = OptionEntries(c.fromMenu, e);
    EXPECT_EQ(std::vector<E>(e, e + n), c.want) << c.fromMenu;
  }
}

TEST_F(OptionBoxTest, HoldingAStepsTheSoundOnceAndFourPressesComeBack) {
  OpenOptions();
  CursorTo(1);
  Hold(Key::Space);
  // Ten updates with the key down must move the mode by a single step, 1 to 2. Three separate taps
  // then go 2, 3, 0, 1, which closes the cycle of four.
  Tick(10);
  EXPECT_EQ(app->options[5], 2);
  Let(Key::Space);
  Tick();
  for (int i = 0; i < 3; ++i) Tap(Key::Space);
  EXPECT_EQ(app->options[5], 1);
  EXPECT_TRUE(Drew("Sound:SFX+Music"));
}

TEST_F(OptionBoxTest, LeavingMusicStopsTheTuneAtOnceAndComingBackStartsNone) {
  app->tunePlaying = 1;
  OpenOptions();
  CursorTo(1);
  // Forgets the calls made while opening and moving, so the counts below belong to the mode
  // changes alone.
  fake.ClearCalls();
  Hold(Key::Enter);
  Tick();  // 1 -> 2, effects only
  EXPECT_EQ(fake.CountOf("StopMusic"), 1);
  EXPECT_EQ(app->tunePlaying, 0);
  Let(Key::Enter);
  Tick();
  // Mode 3 has music again, yet the box itself must not start a tune: PlayMusic stays at 0
  // although tunePlaying was cleared by the step before.
  Tap(Key::Enter);  // 2 -> 3, music only
  EXPECT_EQ(app->options[5], 3);
  EXPECT_EQ(fake.CountOf("PlayMusic"), 0);
  EXPECT_TRUE(Drew("Sound:Music"));
}

TEST_F(OptionBoxTest, TheTickOfTheSoundEntryIsHeardOnlyWhenTheNewModeHasEffects) {
  fake.ClearCalls();
  OpenOptions();
  CursorTo(1);
  struct Step {
    int mode;
    // The new mode decides, not the one being left: 2 to 3 is silent although 2 has effects, and 0
    // to 1 is heard although 0 is silent.
    bool heard;
  } steps[] = {{2, true}, {3, false}, {0, false}, {1, true}};
  for (const auto& s : steps) {
    // Read after the cursor has moved, so that only sounds of this one press enter the difference.
    const int before = Sounds99();
    Hold(Key::Enter);
    Tick();
    EXPECT_EQ(app->options[5], s.mode);
    EXPECT_EQ(Sounds99() - before, s.heard ? 1 : 0) << s.mode;
    Let(Key::Enter);
    Tick();
  }
}

TEST_F(OptionBoxTest, AModeOutsideTheFourShowsNoLabelAndBecomesOff) {
  app->options[5] = 7;
  OpenOptions();
  EXPECT_EQ(app->options[5], 0);
  app->options[5] = -2;
  // The update that meets the bad value sets it to 0 but draws no label for it. "Sound:Off"
  // therefore appears only with the following update.
  Tick();
  EXPECT_EQ(app->options[5], 0);
  EXPECT_FALSE(Drew("Sound:Off"));
  Tick();
  EXPECT_TRUE(Drew("Sound:Off"));
}

TEST_F(OptionBoxTest, ClickingTheSoundBarStepsOncePerClickWithinItsMargins) {
  OpenOptions();
  // The bar is 84..84+472 by 128..152; it takes 6 more on the left and top, 12 on the right
  // and bottom.
  struct Click {
    // The limits themselves are outside. Across, 84 - 6 = 78 and 556 + 12 = 568 miss while 79 and
    // 567 hit; down, 128 - 6 = 122 and 152 + 12 = 164 miss while 123 and 163 hit.
    int x, y;
    bool steps;
  } clicks[] = {{79, 140, true},  {78, 140, false},  {567, 140, true}, {568, 140, false},
                {300, 123, true}, {300, 122, false}, {300, 163, true}, {300, 164, false}};
  for (const auto& c : clicks) {
    // The mode carries over from click to click, so a change is judged against the value just
    // before, not against the default.
    const int before = app->options[5];
    PointerDown(c.x, c.y);
    Tick(5);
    PointerUp();
    Tick();
    EXPECT_EQ(app->options[5] != before, c.steps) << c.x << "," << c.y;
  }
}

TEST_F(OptionBoxTest, HoldingEnterOnICadeTogglesItOnce) {
  OpenOptions();
  CursorTo(2);
  // A non-zero value planted here shows that switching iCade on clears this button state.
  app->virtualButtons[12] = 2;
  Hold(Key::Enter);
  // Eight is even: toggling in every update would end at 0 again, so a 1 afterwards means that
  // holding the key did not repeat.
  Tick(8);
  EXPECT_EQ(app->iCadeControls, 1);
  EXPECT_TRUE(fake.keyboardEnabled);
  EXPECT_EQ(app->virtualButtons[12], 0);
  EXPECT_TRUE(Drew("iCade:On"));
  Let(Key::Enter);
  Tick();
  Tap(Key::Enter);
  EXPECT_EQ(app->iCadeControls, 0);
  EXPECT_FALSE(fake.keyboardEnabled);
}

TEST_F(OptionBoxTest, TheDisplayEntrySwitchesWindowAndFullscreen) {
  OpenOptions();
  // This is y 220, inside the third bar, which covers 208 to 232. The click also moves the cursor
  // to that entry, so Enter can act on it below.
  PointerDown(300, kDisplayBarY + 10);
  Tick();
  PointerUp();
  auto modes = fake.CallsNamed("SetWindowMode");
  ASSERT_EQ(modes.size(), 1u);
  EXPECT_EQ(modes[0].args, (std::vector<float>{1920, 1080, 8, 8, 8, 0, 0, 0, 1}));
  EXPECT_EQ(app->fullscreen, 1);
  EXPECT_EQ(app->optionsCursor, 3);
  // The label follows the new mode one update later. The same update lets the box see the pointer
  // released before Enter is pressed.
  Tick();
  EXPECT_TRUE(Drew("Windowed"));
  Tap(Key::Enter);
  // The earlier list is a copy and does not grow, so it is fetched again. It now holds both calls,
  // whose last number is 1 for fullscreen and 0 for the window.
  modes = fake.CallsNamed("SetWindowMode");
  ASSERT_EQ(modes.size(), 2u);
  EXPECT_EQ(modes[1].args, (std::vector<float>{640, 480, 8, 8, 8, 0, 0, 0, 0}));
}

TEST_F(OptionBoxTest, BackDoesNothingWhileSlidingInAndClosesAndSavesOnceOpen) {
  app->optionsOpen = 1;
  Hold(Key::Escape);
  // Forty updates go well past the 31 needed to open fully. A key held since the slide still does
  // not close the box; it takes a release and a new press.
  Tick(40);
  EXPECT_EQ(app->optionsOpen, 1);
  EXPECT_FALSE(fake.hasSaved);
  Let(Key::Escape);
  Tick();
  Hold(Key::Escape);
  Tick();
  EXPECT_EQ(app->optionsOpen, 0);
  EXPECT_EQ(fake.CountOf("SaveState"), 1);
  // It slides out over 30 updates, still holding the input of the screen beneath.
  Let(Key::Escape);
  // The closing update has already taken the timer from 30 to 29, so 28 more leave 1. The latch is
  // freed only in the update after the timer reaches 0.
  Tick(28);
  EXPECT_EQ(app->optionsTimer, 1);
  EXPECT_EQ(app->keyLatch, 1);
  Tick();
  EXPECT_EQ(app->optionsTimer, 0);
  Tick();
  EXPECT_EQ(app->keyLatch, 0);
  EXPECT_EQ(fake.CountOf("SaveState"), 1);
}

TEST_F(OptionBoxTest, ClickingTheBackButtonClosesAndSaves) {
  OpenOptions();
  PointerDown(100, 60);  // 64 x 64 art at scale 2: a 128-pixel square around (100, 60)
  Tick();
  EXPECT_EQ(app->optionsOpen, 0);
  EXPECT_TRUE(fake.hasSaved);
}

TEST_F(OptionBoxTest, R1ClosesOnTheBackButtonAndIsAnActionButtonElsewhere) {
  OpenOptions();
  CursorTo(1);
  Tap('N');  // N is R1
  EXPECT_EQ(app->options[5], 2);
  EXPECT_EQ(app->optionsOpen, 1);
  Tap(Key::Up);
  // The cursor is back at 0, where the same key closes the box instead of stepping a mode. The
  // saved string must carry the 2 chosen before.
  Hold('N');
  Tick();
  EXPECT_EQ(app->optionsOpen, 0);
  EXPECT_EQ(SavedSoundMode(fake), 2);
}

TEST_F(OptionBoxTest, LeavingForTheCreditsSavesTheSoundMode) {
  OpenOptions();
  CursorTo(1);
  Tap(Key::Enter);  // SFX + Music -> SFX
  // CursorTo(4) would not do here: it counts from the back button, and four presses from entry 1
  // would overshoot to 5.
  for (int i = 0; i < 3; ++i) Tap(Key::Down);
  ASSERT_EQ(app->optionsCursor, 4);
  Tap(Key::Enter);
  EXPECT_EQ(app->creditsOpen, 1);
  EXPECT_EQ(app->optionsOpen, 0);
  EXPECT_EQ(SavedSoundMode(fake), 2);
}

TEST_F(OptionBoxTest, TheScreenBeneathSeesNoInputWhileTheBoxIsUp) {
  app->optionsOpen = 1;
  Tick();
  // Clearing both latches and calling the box directly proves that this very call sets them,
  // rather than finding them left over from the update before.
  app->keyLatch = app->pointerLatch = 0;
  app->OptionBox();
  EXPECT_EQ(app->keyLatch, 1);
  EXPECT_EQ(app->pointerLatch, 1);
  EXPECT_EQ(app->optionsKeyLatch, 0);  // nothing held: the box's own latch is free again
}

TEST_F(OptionBoxTest, ThePanelSlidesDownAndTheBackButtonSlidesIn) {
  app->optionsOpen = 1;
  Tick(15);  // the box ran at timers 0 to 14
  const auto rects = RecordsOf(-3717);
  ASSERT_FALSE(rects.empty());
  // At timer 14 the panel stands at 16 * 24 = 384 and the cog at 168 - 260 = -92. At timer 30 the
  // same formulas give 0 and 100, the resting places.
  EXPECT_FLOAT_EQ(rects[0].y, (30 - 14) * 24);
  const auto cogs = RecordsOf(95);
  ASSERT_EQ(cogs.size(), 3u);
  EXPECT_FLOAT_EQ(cogs[0].x, 12 * 14 - 260);
  EXPECT_FLOAT_EQ(cogs[0].sx, 2);  // the cursor is on it
}

TEST_F(OptionBoxTest, EntriesStackFortyApartWithTheCreditsFiftyLowerAtTheRight) {
  struct Case {
    float w;
    float creditsX;  // whole part of W - 264
  } cases[] = {{640, 376}, {450, 186}, {500.5f, 236}};
  for (const Case& c : cases) {
    app->jscrw = c.w;
    OpenOptions();
    CursorTo(4);
    Tick();
    const auto rects = RecordsOf(-3717);
    ASSERT_EQ(rects.size(), 6u) << c.w;  // the panel, then one bar per entry
    // Each row is x, y, width and height. A full bar leaves 84 on both sides, so 640 gives a width
    // of 472.
    const float bars[5][4] = {{84, 128, c.w - 168, 24},
                              {84, 168, c.w - 168, 24},
                              {84, 208, c.w - 168, 24},
                              {c.creditsX - 16, 258, 180, 24},
                              {84, 308, c.w - 168, 24}};  // the controls, 50 below the credits
    for (int k = 0; k < 5; ++k) {
      const auto& r = rects[k + 1];
      EXPECT_FLOAT_EQ(r.x, bars[k][0]) << c.w << " entry " << k + 1;
      EXPECT_FLOAT_EQ(r.y, bars[k][1]) << c.w << " entry " << k + 1;
      EXPECT_FLOAT_EQ(r.sx, bars[k][2]) << c.w << " entry " << k + 1;
      EXPECT_FLOAT_EQ(r.sy, bars[k][3]) << c.w << " entry " << k + 1;
      EXPECT_FLOAT_EQ(r.alpha, 0.5f);
      // The cursor is at 4 because 0 is the back button, which makes the credits bar number 3 in
      // this zero-based loop.
      EXPECT_EQ(r.g, k == 3 ? 180 : 0) << "only the highlighted bar is light blue";
    }
    // The labels start one space in from their x, half a line below their y, at scale 2.
    const auto glyphs = RecordsOf(90);
    // Finds the glyph at exactly this position and returns its frame, the character code less 32,
    // or -1 when none is there.
    const auto firstAt = [&glyphs](float x, float y) {
      for (const auto& g : glyphs)
        if (g.x == x && g.y == y) return g.frame;
      return -1.0f;
    };
    EXPECT_EQ(firstAt(114, 140), 'S' - 32) << c.w;
    EXPECT_EQ(firstAt(c.creditsX + 14, 270), 'C' - 32) << c.w;
    // Closes the box and lets it slide out completely, because OpenOptions does not reset the
    // timer and the next width must start from 0.
    Hold(Key::Escape);
    Tick(31);
    Let(Key::Escape);
    Tick();
    ASSERT_EQ(app->optionsTimer, 0);
  }
}

TEST_F(OptionBoxTest, OnAPictureNarrowerThanTheBoxItIsDrawnSmallerAndTakesTapsWhereDrawn) {
  app->jscrw = 360;  // laid out on 440 x 586.7, drawn at 9/11
  OpenOptions();
  const float f = 360.0f / 440.0f;
  const auto rects = RecordsOf(-3717);
  ASSERT_EQ(rects.size(), 6u);
  for (const auto& r : rects) EXPECT_LE(r.x + r.sx, 360.0f);
  const auto& sound = rects[1];
  EXPECT_FLOAT_EQ(sound.x, 84 * f);
  EXPECT_FLOAT_EQ(sound.y, 128 * f);
  EXPECT_FLOAT_EQ(sound.sx, (440 - 168) * f);
  EXPECT_FLOAT_EQ(sound.sy, 24 * f);
  EXPECT_FLOAT_EQ(RecordsOf(95)[0].x, 100 * f);  // the back cog

  // At the right end of the drawn sound bar, above where a bar of full size would start.
  const int before = app->options[5];
  // The drawn bar spans about 69 to 291 by 105 to 124, so the point is inside. Divided by 9/11 it
  // becomes about (348, 134), within the bar as laid out; a full-size bar would take nothing above
  // 123.
  PointerDown(285, 110);
  Tick(5);
  PointerUp();
  Tick();
  EXPECT_NE(app->options[5], before);
  EXPECT_EQ(app->iCadeControls, 0);
  EXPECT_FLOAT_EQ(app->jscrw, 360.0f);  // the picture's own size again after the box
}

}  // namespace
