/*
 * Drives the main menu through a fake platform layer: each test places keys or the pointer, runs a
 * number of updates, then reads the app's fields, the drawn images and the sounds played. A choice
 * takes two steps, first moving the highlight and then confirming it, and a start shows as
 * screenMode 11 with selectedPack and inputMethod set. The row's place comes from scrollPos, so a
 * test that aims at a button must first let the row come to rest. The last tests cover the score
 * tables, which decide the packs that are open and the faces drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "menu_fixture.h"

namespace {

constexpr float kRowY = 384;                                    // 480 - 96
// Gives 320 for button 1 and 408 for button 2. It holds only on a 640 wide landscape screen with
// scrollPos at 0; once the row has moved, the highlighted button is at x 320 instead.
float ButtonX(int i) { return 320.0f + 88.0f * float(i - 1); }  // with the row at rest on button 1

class MainMenuTest : public MenuFixture {
 protected:
  // The slide takes 32 updates to bring menuSlide to 0, so 33 leaves one to spare.
  void SlideIn() { Update(33); }
  // Releasing first ends the press, so the next PointerAt counts as a new tap; the 80 updates give
  // the row time to glide to scrollTarget.
  void Settle() {
    PointerUp();
    Update(80);
  }
};

TEST_F(MainMenuTest, FreshDataOnlyPackOneStarts) {
  Update();
  EXPECT_EQ(app->menuCursor, 1);
  EXPECT_EQ(app->selectedPack, 1);
  EXPECT_EQ(FramesAt(ButtonX(1), kRowY), std::vector<float>{0});
  for (int i = 2; i <= 8; ++i) {
    const auto frames = FramesAt(ButtonX(i), kRowY);
    ASSERT_EQ(frames.size(), 1u) << "pack " << i;
    // A locked pack may show any frame from 4 to 7, so a range is checked, while an open pack
    // shows its face, 0 here.
    EXPECT_GE(frames[0], 4) << "pack " << i;
    EXPECT_LE(frames[0], 7) << "pack " << i;
  }
  // Button 9 is no pack but the options cog, built from three images at one spot.
  EXPECT_EQ(FramesAt(ButtonX(9), kRowY), (std::vector<float>{8, 9, 10}));

  Tap(Key::Right);
  EXPECT_EQ(app->menuCursor, 2);
  fake.ClearCalls();
  Tap(Key::Space);
  EXPECT_EQ(app->screenMode, 1);  // locked: confirming does nothing
  EXPECT_EQ(Played("sfx/098.wav"), 0);

  Tap(Key::Left);
  Hold(Key::Space);
  Update();
  EXPECT_EQ(app->screenMode, 11);
  EXPECT_EQ(app->selectedPack, 1);
  EXPECT_EQ(app->inputMethod, 0);
  EXPECT_EQ(Played("sfx/098.wav"), 1);
}

TEST_F(MainMenuTest, FacesAndLocksFollowTheBestResults) {
  struct Case {
    int best1;
    float face1;
    bool pack2Open;
  };
  // The face changes at 3 and again at 5, and a best of 3 in pack 1 is also what opens pack 2.
  const Case cases[] = {{0, 0, false}, {2, 0, false}, {3, 1, true}, {4, 1, true}, {5, 2, true}};
  for (const Case& c : cases) {
    app->scoreTable[0] = c.best1;
    Update();
    EXPECT_EQ(FramesAt(ButtonX(1), kRowY), std::vector<float>{c.face1}) << "best " << c.best1;
    const auto face2 = FramesAt(ButtonX(2), kRowY);
    ASSERT_EQ(face2.size(), 1u);
    EXPECT_EQ(face2[0] == 0, c.pack2Open) << "best " << c.best1;
    EXPECT_EQ(app->PackUnlocked(2), c.pack2Open);
  }
}

TEST_F(MainMenuTest, HoldingAKeyMovesTheHighlightOnce) {
  Update();
  Hold(Key::Right);
  Update(6);
  EXPECT_EQ(app->menuCursor, 2);
  EXPECT_EQ(Played("sfx/099.wav"), 1);
  Let(Key::Right);
  Update();
  Hold(Key::Right);
  Update(3);
  Let(Key::Right);
  EXPECT_EQ(app->menuCursor, 3);

  // From 3, six taps reach 9 and the other four must stop there rather than wrap round to 1.
  for (int i = 0; i < 10; ++i) Tap(Key::Right);
  EXPECT_EQ(app->menuCursor, 9);
  Update(60);
  fake.ClearCalls();
  Tap(Key::Right);
  EXPECT_EQ(app->menuCursor, 9);
  EXPECT_EQ(Played("sfx/099.wav"), 0);

  // Up steps back just as Left does; eight taps reach 1 and two are spare.
  for (int i = 0; i < 10; ++i) Tap(Key::Up);
  EXPECT_EQ(app->menuCursor, 1);
  Update(60);
  fake.ClearCalls();
  Tap(Key::Left);
  EXPECT_EQ(app->menuCursor, 1);
  EXPECT_EQ(Played("sfx/099.wav"), 0);
}

TEST_F(MainMenuTest, TapHighlightsThenASecondTapStarts) {
  app->scoreTable[0] = 3;  // pack 2 open
  SlideIn();
  PointerAt(ButtonX(2), kRowY);
  Update();
  EXPECT_EQ(app->menuCursor, 2);
  EXPECT_EQ(app->scrollSettle, 2);
  // The target is the shift that centres the button: one pitch of 88 to the left for button 2.
  EXPECT_EQ(app->scrollTarget, -88.0f);
  EXPECT_EQ(Played("sfx/099.wav"), 1);
  Update(3);  // held: nothing more
  EXPECT_EQ(app->screenMode, 1);
  Settle();
  EXPECT_NEAR(app->scrollPos, -88.0f, 1.0f);
  EXPECT_EQ(app->menuCursor, 2);

  // After settling, button 2 stands at 320, so this second tap lands on the highlighted button and
  // starts it.
  PointerAt(320, kRowY);
  Update();
  EXPECT_EQ(app->screenMode, 11);
  EXPECT_EQ(app->selectedPack, 2);
  EXPECT_EQ(app->inputMethod, 2);
  EXPECT_EQ(Played("sfx/098.wav"), 1);
}

TEST_F(MainMenuTest, LockedPackAndItsStartButtonDoNothing) {
  SlideIn();
  PointerAt(ButtonX(2), kRowY);
  Update();
  Settle();
  ASSERT_EQ(app->menuCursor, 2);
  // Both ways to start by pointer are tried on the locked pack: its own button, now centred, and
  // the green start button.
  PointerAt(320, kRowY);
  Update();
  PointerUp();
  Update();
  PointerAt(570, 432);
  Update();
  EXPECT_EQ(app->screenMode, 1);
  EXPECT_EQ(Played("sfx/098.wav"), 0);
}

TEST_F(MainMenuTest, GreenStartButtonStartsTheHighlightedPack) {
  SlideIn();
  Update();
  const auto rects = ImagesOf(97);
  ASSERT_FALSE(rects.empty());
  EXPECT_EQ(rects[0].x, 570);
  EXPECT_EQ(rects[0].y, 432);
  PointerAt(570, 432);
  Update();
  EXPECT_EQ(app->screenMode, 11);
  EXPECT_EQ(app->selectedPack, 1);
  EXPECT_EQ(app->inputMethod, 2);
}

TEST_F(MainMenuTest, DragMovesTheRowAndTheHighlightFollowsWithoutTapping) {
  SlideIn();
  PointerAt(500, 250);  // above the row
  Update();
  fake.ClearCalls();
  // Twelve steps of 20 drag the row 240 to the left, more than two pitches of 88, so the highlight
  // has to change on the way.
  for (int i = 1; i <= 12; ++i) {
    PointerAt(500.0f - 20.0f * float(i), 250);
    Update();
  }
  EXPECT_EQ(app->pointerLatch, 2);
  EXPECT_GT(app->menuCursor, 1);
  EXPECT_EQ(Played("sfx/099.wav"), app->menuCursor - 1);  // one tick per change of highlight
  PointerAt(320, kRowY);  // onto the highlighted button while still pressed: no tap
  Update();
  EXPECT_EQ(app->screenMode, 1);
  PointerUp();
  Update();
  EXPECT_EQ(app->pointerLatch, 0);
}

TEST_F(MainMenuTest, DraggingPastTheFirstButtonPullsTheRowBack) {
  SlideIn();
  PointerAt(100, 250);
  Update();
  for (int i = 1; i <= 20; ++i) {
    PointerAt(100.0f + 25.0f * float(i), 250);
    Update();
  }
  // At a scrollPos of 160 button 1 stands at 320 + 160 = 480, so the drag has pulled it beyond
  // that before the release.
  EXPECT_GT(app->scrollPos, 160.0f);
  Settle();
  Update(120);
  EXPECT_EQ(app->menuCursor, 1);
  EXPECT_LE(app->scrollPos, 168.0f);  // button 1 back within three quarters of the width
}

// Touch and tablet input come as any float: flings from one far end to the other, again and
// again, then a new screen shape, must leave every position of the row a finite number in reach.
TEST_F(MainMenuTest, FlingsWithFarPointersKeepTheRowInReach) {
  SlideIn();
  const float far[] = {100,
                       1e30f,
                       -1e30f,
                       1e30f,
                       200,
                       std::numeric_limits<float>::max(),
                       -std::numeric_limits<float>::max(),
                       300,
                       -3e9f,
                       3e9f};
  for (int round = 0; round < 100; ++round) {
    for (float x : far) {
      // The same value goes to both axes, so the pointer is far out whichever way the row runs.
      PointerAt(x, x);
      Update();
    }
    PointerUp();
    Update();
  }
  const auto buttons = ImagesOf(95);
  EXPECT_GE(buttons.size(), 9u);
  // A NaN compares false with everything and infinity exceeds the bound, so this one check also
  // catches positions that are not finite.
  for (const Glyph& b : buttons)
    EXPECT_LT(std::fabs(b.x) + std::fabs(b.y), 2e5f) << b.x << "," << b.y;
  for (const auto& [w, h] : {std::pair{4000, 400}, std::pair{400, 4000}}) {
    Resize(w, h);
    app->OnRender();
    Update(3);
    for (float v : {app->scrollPos, app->scrollTarget}) EXPECT_LE(std::fabs(v), 1e5f) << v;
    EXPECT_LT(std::fabs(app->scrollMomentum), 1e8f);
    EXPECT_GE(app->menuCursor, 1);
    EXPECT_LE(app->menuCursor, 9);
  }
}

TEST_F(MainMenuTest, BackEndsTheProgramUnlessABoxIsOpen) {
  Update();
  app->creditsOpen = 1;
  Hold(Key::Escape);
  Update();
  EXPECT_EQ(app->creditsOpen, 0);
  EXPECT_EQ(fake.exitRequests, 0);
  // The key must be seen released for an update, or the second press would be only a continued
  // hold of the one that closed the box.
  Let(Key::Escape);
  Update();
  Hold(Key::Escape);
  Update();
  EXPECT_EQ(fake.exitRequests, 1);
}

TEST_F(MainMenuTest, CreditsOpenFromR1AndTheLogoButton) {
  Update();
  Tap('O');
  EXPECT_EQ(app->creditsOpen, 1);
  EXPECT_EQ(Played("sfx/099.wav"), 1);

  // Closes the box by hand, so that the logo button has to open it again.
  app->creditsOpen = 0;
  app->creditsTimer = 0;
  SlideIn();
  PointerAt(570, 32);
  Update();
  EXPECT_EQ(app->creditsOpen, 1);
}

TEST_F(MainMenuTest, AnOpenBoxHidesTheRowAndIgnoresKeys) {
  Update();
  app->creditsOpen = 1;
  app->creditsTimer = 30;
  fake.Press(Key::Right);
  Update();
  EXPECT_EQ(app->menuCursor, 1);
  for (int i = 1; i <= 9; ++i) EXPECT_TRUE(FramesAt(ButtonX(i), kRowY).empty()) << i;
  EXPECT_FALSE(ImagesOf(99).empty());  // the backdrop stays
}

TEST_F(MainMenuTest, TheCogSpinsAndOpensTheOptions) {
  app->menuCursor = 9;
  // Eight pitches to the left bring button 9 to 320 at once, with target and position equal so
  // that nothing glides.
  app->scrollPos = app->scrollTarget = -8 * 88.0f;
  Update();
  EXPECT_EQ(app->buttonSpin, 0.5f);
  Update();
  EXPECT_EQ(FramesAt(320, kRowY), (std::vector<float>{8, 9, 10}));
  for (int i = 0; i < app->drawCount; i += MyApp::kDrawRecord) {
    const float* r = app->drawList + i;
    // Picks the hub by image 95 and frame 10. The FramesAt check above proves that such a record
    // is drawn, so the loop cannot pass by finding none.
    if (r[0] == 95 && r[6] == 10) {
      EXPECT_EQ(r[3], -1.0f);  // the hub turns with buttonSpin
    }
  }
  // Starts away from 0 to show that opening the options resets the cursor.
  app->optionsCursor = 3;
  Hold(Key::Space);
  Update();
  EXPECT_EQ(app->optionsOpen, 1);
  EXPECT_EQ(app->optionsCursor, 0);
  EXPECT_EQ(Played("sfx/098.wav"), 1);
}

TEST_F(MainMenuTest, BackdropTitleAndCornerButtonsSlideIn) {
  Update();
  EXPECT_EQ(app->menuSlide, -31);
  Update(30);
  EXPECT_EQ(app->menuSlide, -1);
  Update();
  EXPECT_EQ(app->menuSlide, 0);
  EXPECT_EQ(ImagesOf(99)[0].y, 240);
  EXPECT_EQ(ImagesOf(98)[0].y, 128);
  EXPECT_EQ(ImagesOf(93)[0].y, 32);
}

TEST_F(MainMenuTest, APortraitScreenStandsTheRowUpright) {
  app->jscrw = 360;
  app->jscrh = 480;
  app->landscape = 0;
  Update();
  EXPECT_EQ(FramesAt(180, 288).size(), 1u);  // 0.6 of the height
  // The pitch of 88 now runs downwards: 288 + 88 = 376 for button 2.
  EXPECT_EQ(FramesAt(180, 376).size(), 1u);
  PointerAt(180, 376);
  Update();
  EXPECT_EQ(app->menuCursor, 2);
}

TEST_F(MainMenuTest, LoadMenuFilesTheResultAndSaves) {
  struct Case {
    std::vector<int> best;
    int result;
    std::vector<int> bestAfter;
  };
  const Case cases[] = {
      {{5, 4, 4, 3, 0, 0, 0, 0, 0, 0}, 4, {5, 4, 4, 4, 3, 0, 0, 0, 0, 0}},  // after both 4s
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},  // not better: not kept
      {{5, 5, 5, 5, 5, 5, 5, 5, 5, 1}, 3, {5, 5, 5, 5, 5, 5, 5, 5, 5, 3}},  // the tenth is lost
      {{5, 5, 5, 5, 5, 5, 5, 5, 5, 5}, 5, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5}},
  };
  for (const Case& c : cases) {
    std::fill(app->scoreTable, app->scoreTable + 400, 0);
    // Each pack has ten best results from (pack - 1) * 10, and ten newest from 80 + (pack - 1) *
    // 10, which gives 20 and 100 for pack 3.
    std::copy(c.best.begin(), c.best.end(), app->scoreTable + 20);  // pack 3
    app->scoreTable[100] = 9;                                       // pack 3's newest
    app->selectedPack = 3;
    app->levelReached = c.result;
    fake.hasSaved = false;
    app->LoadMenu();
    EXPECT_TRUE(std::equal(c.bestAfter.begin(), c.bestAfter.end(), app->scoreTable + 20))
        << "result " << c.result;
    // The newest result goes in front and pushes the 9 along, even when it was too low for the
    // best ten.
    EXPECT_EQ(app->scoreTable[100], c.result);
    EXPECT_EQ(app->scoreTable[101], 9);
    EXPECT_TRUE(fake.hasSaved);
  }

  // Pack 9 is reached only by warping and has no tables: nothing else is overwritten.
  std::fill(app->scoreTable, app->scoreTable + 400, 1);
  // By the same sum pack 9's best results would begin at 80, on top of pack 1's newest; a 4
  // written anywhere would break the count of 400 ones.
  app->selectedPack = 9;
  app->levelReached = 4;
  app->LoadMenu();
  EXPECT_EQ(std::count(app->scoreTable, app->scoreTable + 400, 1), 400);
}

TEST_F(MainMenuTest, ReturningToTheMenuFilesPlaysTheJingleAndShowsTheResult) {
  app->screenMode = 2;
  app->selectedPack = 1;
  app->menuCursor = 1;
  app->levelReached = 4;
  // One update in mode 2 does all the filing and ends in mode 1; the row is checked after the next
  // one, where a best of 4 gives face 1 and opens pack 2.
  Update();
  EXPECT_EQ(app->screenMode, 1);
  EXPECT_EQ(app->scoreTable[0], 4);
  EXPECT_EQ(app->scoreTable[80], 4);
  EXPECT_EQ(Played("sfx/096.wav"), 1);
  EXPECT_NE(fake.savedState.find("|4|4|"), std::string::npos);
  Update();
  EXPECT_EQ(FramesAt(ButtonX(1), kRowY), std::vector<float>{1});
  EXPECT_TRUE(app->PackUnlocked(2));
}

}  // namespace
