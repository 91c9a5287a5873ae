#include <cmath>
#include <string>
#include <vector>

#include "menus/credit_lines.h"
#include "overlay_fixture.h"

namespace {

class CreditBoxTest : public OverlayTest {
 protected:
  // The box fully open over the main menu, with nothing held.
  void OpenCredits() {
    app->screenMode = 1;
    app->menuCursor = 1;
    app->creditsOpen = 1;
    app->creditsTimer = 30;
  }
  void Draw() {
    app->drawCount = 0;
    app->CreditBox();
  }
};

TEST_F(CreditBoxTest, TheLinesAreOursAndTheFixedOnesStand) {
  ASSERT_EQ(kCreditLines.size(), 49u);
  for (size_t i = 0; i < kCreditLines.size(); ++i) EXPECT_EQ(app->CreditText[i], kCreditLines[i]);
  EXPECT_EQ(app->CreditText[1], "A Game by");
  EXPECT_EQ(app->CreditText[8], "C++ and SDL2");
  EXPECT_EQ(app->CreditText[9], "https://www.libsdl.org");
  EXPECT_EQ(app->CreditText[19].rfind("by ", 0), 0u);
  EXPECT_EQ(app->CreditText[46].rfind("at ", 0), 0u);
  EXPECT_EQ(app->CreditText[48], "-=-=-");
  EXPECT_EQ(app->CreditText[49], "");
  // Every picture, sound, the tune and the font come from tools/artgen; the roll credits nobody
  // and no tool whose work is not in the game.
  std::string roll;
  for (const std::string_view line : kCreditLines) roll += std::string(line) + "\n";
  for (const char* made :
       {"Every picture drawn by\nour own artgen", "Font : Gobblox Pixel\nby the Gobblox",
        "Sound and Music\nsynthesised by artgen", "SDL2, SDL2_image", "Cairo", "libvorbis"})
    EXPECT_NE(roll.find(made), std::string::npos) << made;
  for (const char* stranger : {"Quillfen", "FLStudio", "KORG", "SFXr", "Cool Edit", "EditUndo"})
    EXPECT_EQ(roll.find(stranger), std::string::npos) << stranger;
}

TEST_F(CreditBoxTest, FullyOpenAt640x480TheDialsCardAndLogoSitInPlace) {
  OpenCredits();
  Draw();
  const auto ovals = RecordsOf(-3716);
  ASSERT_EQ(ovals.size(), 8u);  // a white and a grey disc per dial
  const float want[4][2] = {{80, 80}, {560, 80}, {80, 400}, {560, 400}};
  for (int d = 0; d < 4; ++d) {
    EXPECT_NEAR(ovals[2 * d].x, want[d][0], 0.01f) << d;
    EXPECT_NEAR(ovals[2 * d].y, want[d][1], 0.01f) << d;
    EXPECT_NEAR(ovals[2 * d].sx, 640.0f / 12, 0.01f);
    EXPECT_NEAR(ovals[2 * d + 1].sx, 640.0f / 12 - 3, 0.01f);
  }
  const auto card = RecordsOf(91);
  ASSERT_EQ(card.size(), 1u);
  EXPECT_FLOAT_EQ(card[0].x, 320);
  EXPECT_FLOAT_EQ(card[0].y, 240);
  const auto logo = RecordsOf(98);
  ASSERT_EQ(logo.size(), 1u);
  EXPECT_NEAR(logo[0].y, 426.67f, 0.01f);
  EXPECT_FLOAT_EQ(logo[0].sx, 0.4f);
  // 13 columns by 10 rows of squares, each with an inset but the four corners.
  EXPECT_EQ(RecordsOf(-3717).size(), 13u * 10u * 2u - 4u);
}

TEST_F(CreditBoxTest, APortraitScreenTurnsTheGrid) {
  app->jscrw = 480;
  app->jscrh = 640;
  OpenCredits();
  Draw();
  EXPECT_EQ(RecordsOf(-3717).size(), 10u * 13u * 2u - 4u);
  const auto ovals = RecordsOf(-3716);
  ASSERT_EQ(ovals.size(), 8u);
  EXPECT_NEAR(ovals[6].x, 400, 0.01f);
  EXPECT_NEAR(ovals[6].y, 560, 0.01f);
}

TEST_F(CreditBoxTest, TheBorderRampsAndTheBarOfTheLastInnerRow) {
  OpenCredits();
  Draw();
  const float c = 640.0f / 12;
  const auto rects = RecordsOf(-3717);
  auto insetAt = [&](float x, float y) -> const Record* {
    for (size_t i = 1; i < rects.size(); ++i)
      if (std::fabs(rects[i].x - x) < 0.01f && std::fabs(rects[i].y - y) < 0.01f) return &rects[i];
    return nullptr;
  };
  // Top row, column 1: pure green; column 11: red 512, clamped.
  const Record* top1 = insetAt(c - c / 2 + 8, -c / 2);
  ASSERT_NE(top1, nullptr);
  EXPECT_EQ(top1->r, 0);
  EXPECT_EQ(top1->g, 255);
  const Record* top11 = insetAt(11 * c - c / 2 + 8, -c / 2);
  ASSERT_NE(top11, nullptr);
  EXPECT_EQ(top11->r, 255);
  EXPECT_EQ(top11->g, 0);
  // Row 8 (the last inner row), column 5: the grey bar reaches 6 left and 24 wider.
  const Record* bar = insetAt(5 * c - c / 2 - 6, 8 * c - c / 2 + 2);
  ASSERT_NE(bar, nullptr);
  EXPECT_NEAR(bar->sx, c + 24, 0.01f);
  EXPECT_EQ(bar->r, 128);
  const Record* barEnd = insetAt(9 * c - c / 2 - 6, 8 * c - c / 2 + 2);
  ASSERT_NE(barEnd, nullptr);
  EXPECT_NEAR(barEnd->sx, c + 4, 0.01f);
}

// A side of two cells has no inner cell for its ramp to run over: its edge cells stay black,
// and every colour stays a channel value (a 2000 x 400 window gives 640 x 128).
TEST_F(CreditBoxTest, AGridTooSmallForARampDrawsItsEdgesBlack) {
  const struct {
    float w, h;
    size_t rects;  // two a cell, less the corners' insets and the ramps that are left out
  } cases[] = {
      {640, 128, 13 * 3 * 2 - 4 - 2}, {128, 640, 3 * 13 * 2 - 4 - 2}, {640, 100, 13 * 2 * 2 - 4}};
  for (const auto& c : cases) {
    app->jscrw = c.w;
    app->jscrh = c.h;
    OpenCredits();
    Draw();
    const auto rects = RecordsOf(-3717);
    EXPECT_EQ(rects.size(), c.rects) << c.w << "x" << c.h;
    for (const Record& r : rects)
      for (float channel : {r.r, r.g, r.b}) {
        EXPECT_GE(channel, 0) << c.w << "x" << c.h;
        EXPECT_LE(channel, 255) << c.w << "x" << c.h;
      }
  }
}

TEST_F(CreditBoxTest, SquaresFlyInFromFarOutAndGrow) {
  OpenCredits();
  app->creditsTimer = 10;  // D = 20, squares half grown
  Draw();
  const auto rects = RecordsOf(-3717);
  const float c = 640.0f / 12, s = c / 2;
  // Cell (0, 0): ranks -7 and -5 from the middle (there is no rank 0).
  EXPECT_NEAR(rects[0].x, -s / 2 - 20 * 49, 0.01f);
  EXPECT_NEAR(rects[0].y, -s / 2 - 20 * 25, 0.01f);
  EXPECT_NEAR(rects[0].sx, s + 1, 0.01f);
  EXPECT_NEAR(rects[0].alpha, 10.0f / 30, 0.001f);
}

TEST_F(CreditBoxTest, ALinePassesIn54UpdatesAndHeldKeysOnlySpeedItUp) {
  OpenCredits();
  for (int i = 0; i < 53; ++i) Draw();
  EXPECT_EQ(app->creditsLine, 0);
  Draw();
  EXPECT_EQ(app->creditsLine, 1);
  for (int i = 54; i < 60; ++i) Draw();
  EXPECT_NEAR(app->creditsScroll, -2.0f, 0.05f);

  Hold(Key::Up);
  float last = app->creditsScroll;
  int lineBefore = app->creditsLine;
  for (int i = 0; i < 20; ++i) {
    Draw();
    const float moved = (app->creditsLine - lineBefore) * 16 + (last - app->creditsScroll);
    EXPECT_NEAR(moved, 1.8f, 0.01f);
    last = app->creditsScroll;
    lineBefore = app->creditsLine;
  }
}

TEST_F(CreditBoxTest, TheRollWrapsAroundTheLines) {
  OpenCredits();
  app->creditsLine = 47;  // lines 44 to 48, then 0 to 2
  Draw();
  EXPECT_TRUE(Drew("GoogleTest"));
  EXPECT_TRUE(Drew("AGameby"));
  EXPECT_TRUE(Drew("theGobbloxteam"));
  EXPECT_FALSE(Drew("Freesoftware(MIT)"));
  app->creditsLine = 49 * 3;  // the count keeps growing; lines 46 to 48, then 0 to 4
  Draw();
  EXPECT_TRUE(Drew("atwww.debian.org"));
}

TEST_F(CreditBoxTest, LinesFadeWithDistanceFromTheCentre) {
  OpenCredits();
  app->creditsLine = 1;
  Draw();  // scroll -0.3: line 1 at the centre, line 2 16 below, line 3 32 below
  std::vector<float> alphas;
  for (const auto& r : Records())
    if (int(r.kind) == app->fontSlot && r.frame == 'y' - 32)
      alphas.push_back(r.alpha);  // "A Game by"
  ASSERT_EQ(alphas.size(), 1u);
  EXPECT_FLOAT_EQ(alphas[0], 1.0f);
  for (const auto& r : Records()) {
    if (int(r.kind) == app->fontSlot && r.frame == 'x' - 32) {  // "the Gobblox team"
      EXPECT_NEAR(r.alpha, 1 - (15.7f / 40 - 0.3f), 0.001f);
    }
  }
}

TEST_F(CreditBoxTest, AClickAButtonOrBackClosesIt) {
  struct Case {
    const char* how;
    int key;  // 0: a click
  } cases[] = {
      {"click", 0}, {"A", Key::Space}, {"B", Key::Control}, {"R1", 'N'}, {"Back", Key::Escape}};
  for (const auto& c : cases) {
    OpenCredits();
    Tick();
    ASSERT_EQ(app->creditsOpen, 1) << c.how;
    if (c.key)
      Hold(c.key);
    else
      PointerDown(300, 300);
    Tick();
    EXPECT_EQ(app->creditsOpen, 0) << c.how;
    EXPECT_EQ(app->keyLatch || app->pointerLatch, true) << c.how;
    // It flies out over 30 updates, still taking the input, then stops being drawn.
    Tick(28);
    EXPECT_EQ(app->creditsTimer, 1) << c.how;
    Tick();
    EXPECT_EQ(app->creditsTimer, 0) << c.how;
    EXPECT_EQ(app->screenMode, 1) << c.how;
    if (c.key)
      Let(c.key);
    else
      PointerUp();
    Tick();
  }
}

TEST_F(CreditBoxTest, ThePressThatOpenedItDoesNotCloseIt) {
  app->screenMode = 1;
  app->menuCursor = 1;
  Hold('N');  // R1 on the main menu opens the credits
  Tick(3);
  ASSERT_EQ(app->creditsOpen, 1);
  Tick(40);
  EXPECT_EQ(app->creditsOpen, 1);
  EXPECT_EQ(app->creditsTimer, 30);
  Let('N');
  Tick();
  Tap(Key::Space);
  EXPECT_EQ(app->creditsOpen, 0);
  Tick(30);
  ASSERT_EQ(app->creditsTimer, 0);
  // Reopened, the roll goes on from where it stopped.
  const int line = app->creditsLine;
  const float scroll = app->creditsScroll;
  Tick(5);
  app->creditsOpen = 1;
  Tick();
  EXPECT_NEAR(app->creditsLine * 16 - app->creditsScroll, line * 16 - scroll + 0.3f, 0.001f);
}

TEST_F(CreditBoxTest, TheBoxesRunOnlyOverTheMainMenu) {
  app->screenMode = 0;
  app->creditsOpen = 1;
  app->creditsTimer = 30;
  app->badgesOpen = 1;
  Tick(5);
  EXPECT_TRUE(RecordsOf(91).empty());
  EXPECT_TRUE(RecordsOf(-3717).empty());
  EXPECT_FLOAT_EQ(app->creditsScroll, 0.0f);
}

}  // namespace
