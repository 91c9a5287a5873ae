#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "menu_fixture.h"

namespace {

class GameOverTest : public MenuFixture {
 protected:
  GameOverTest() {
    app->screenMode = 10;
    app->selectedPack = 2;
    app->gameOver = 1;
    app->tunePlaying = 1;
  }
  void Call(int n = 1) {
    for (int i = 0; i < n; ++i) {
      app->CLS2D(0, 0, 0, 1);
      app->GameOver();
    }
  }
  void Best(std::vector<int> best) { std::copy(best.begin(), best.end(), app->scoreTable + 10); }
  bool HighscoreBarShown() const {
    for (const Box& b : Rects())
      if (b.r == 0 && b.g == 125 && b.b == 255) return true;
    return false;
  }
};

TEST_F(GameOverTest, MyNthRanksAgainstTheBestTen) {
  struct Case {
    std::vector<int> best;
    int result;
    int rank;
    std::string text;
  };
  const Case cases[] = {
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 1, "1st!"},  // 0 >= 0, though it will not be filed
      {{4, 3, 3, 3, 3, 3, 3, 3, 3, 3}, 4, 1, "1st!"},
      {{5, 4, 4, 3, 0, 0, 0, 0, 0, 0}, 4, 2, "2nd"},
      {{5, 5, 4, 4, 4, 4, 4, 4, 4, 4}, 3, 0, ""},
      {{5, 5, 5, 5, 5, 5, 5, 5, 5, 2}, 2, 10, "10th"},
      {{5, 5, 4, 4, 4, 4, 4, 4, 4, 4}, 4, 3, "3rd"},
  };
  for (const Case& c : cases) {
    Best(c.best);
    app->levelReached = c.result;
    int rank = -1;
    EXPECT_EQ(app->MyNth(rank), c.text);
    EXPECT_EQ(rank, c.rank);
  }
  app->selectedPack = 9;
  int rank = -1;
  EXPECT_EQ(app->MyNth(rank), "");
  EXPECT_EQ(rank, 0);
}

TEST_F(GameOverTest, BannerRunsNinetyUpdatesThenHandsOverToTheMenu) {
  Call();
  EXPECT_EQ(app->gameOverTimer, 1);
  EXPECT_EQ(app->drawCount, 0);  // the first call only starts the timer
  Call(88);
  EXPECT_EQ(app->screenMode, 10);
  EXPECT_EQ(app->keyLatch, 1);
  EXPECT_EQ(app->pointerLatch, 1);
  EXPECT_EQ(fake.CountOf("StopMusic"), 0);
  Call();
  EXPECT_EQ(app->screenMode, 2);
  EXPECT_EQ(app->gameOverTimer, 73);
  EXPECT_EQ(app->tunePlaying, 0);
  EXPECT_EQ(fake.CountOf("StopMusic"), 1);
}

TEST_F(GameOverTest, BarsAndWordsStopAtTheirPlacesOn640x480) {
  Call(19);  // timer 18 when drawn: the bars are full
  const auto rects = Rects();
  ASSERT_GE(rects.size(), 3u);
  EXPECT_NEAR(rects[0].a, 0.45f, 1e-6);  // 18 / 40
  EXPECT_EQ(rects[1].x, -1);
  EXPECT_EQ(rects[1].y, 208);
  EXPECT_EQ(rects[1].w, 432);
  EXPECT_EQ(rects[2].x, 640 - 432);
  EXPECT_EQ(rects[2].w, 433);
  Call(20);
  const auto later = Rects();
  EXPECT_EQ(later[1].w, 432);
  EXPECT_NEAR(later[0].a, 0.7f, 1e-6);
}

TEST_F(GameOverTest, WordsAndTheHighscoreLineRestInPlaceOn640x480) {
  Best({5, 4, 4, 3, 0, 0, 0, 0, 0, 0});
  app->levelReached = 0;  // ranks 5th
  Call(19);               // L = 216
  const auto glyphs = ImagesOf(90);
  std::vector<Glyph> game, over, line1, line2;
  for (const Glyph& g : glyphs) {
    if (g.y == 216) game.push_back(g);
    if (g.y == 264) over.push_back(g);
    if (g.y == 326) line1.push_back(g);  // 480 - 216 / 1.5, raised half a line
    if (g.y == 346) line2.push_back(g);
  }
  const auto spell = [](const std::vector<Glyph>& gs) {
    std::string s;
    for (const Glyph& g : gs) s += char(g.frame + 32);
    return s;
  };
  EXPECT_EQ(spell(game), "GAME");
  EXPECT_EQ(spell(over), "OVER");
  EXPECT_EQ(spell(line1), "NewHighscore");
  ASSERT_EQ(spell(line2), "5th");
  // Centred on 0.35 and 0.65 of the width at scale 4 (28 a letter, M one wider): GAME measures
  // 116 with its lead space, OVER 112, and each first letter follows the lead space.
  EXPECT_FLOAT_EQ(game.front().x, 224 - 58 + 28);
  EXPECT_FLOAT_EQ(over.front().x, 416 - 56 + 28);
  // The second line starts at the line start, so after its 11 spaces (scale 2) the ordinal
  // stands 11 advances from there: 10 beyond the first line's N, which follows the lead space.
  EXPECT_FLOAT_EQ(line2.front().x - line1.front().x, 10 * 14);
  bool bar = false;
  for (const Box& b : Rects())
    bar = bar || (b.r == 0 && b.g == 125 && b.b == 255 && b.x == 224 && b.y == 320 && b.w == 192 &&
                  b.h == 32 && b.a == 0.5f);
  EXPECT_TRUE(bar);
}

TEST_F(GameOverTest, TheHighscoreLineShowsOnlyForATopTenResult) {
  Best({5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
  app->levelReached = 4;
  Call(10);
  EXPECT_FALSE(HighscoreBarShown());
  app->levelReached = 5;
  Call();
  EXPECT_TRUE(HighscoreBarShown());
}

TEST_F(GameOverTest, OverTheMenuTheBannerShrinksAwayAndHoldsTheLatches) {
  app->screenMode = 1;
  app->gameOverTimer = 71;
  Call(35);
  EXPECT_EQ(app->gameOverTimer, 1);
  EXPECT_EQ(app->keyLatch, 1);
  Call();
  EXPECT_EQ(app->gameOverTimer, 0);
  app->keyLatch = app->pointerLatch = 0;
  Call();
  EXPECT_EQ(app->gameOverTimer, 0);
  EXPECT_EQ(app->keyLatch, 0);
  EXPECT_EQ(app->drawCount, 0);
}

TEST_F(GameOverTest, ThroughTheUpdateOrderTheMenuComesBackWithTheResultFiled) {
  app->levelReached = 3;
  for (int i = 0; i < 89; ++i) {
    app->GameOver();
  }
  ASSERT_EQ(app->screenMode, 10);
  app->GameOver();  // the 90th: mode 2
  ASSERT_EQ(app->screenMode, 2);
  Update();  // files the result, plays the jingle, back on the menu
  EXPECT_EQ(app->screenMode, 1);
  EXPECT_EQ(app->scoreTable[10], 3);
  EXPECT_EQ(app->scoreTable[90], 3);
  EXPECT_EQ(Played("sfx/096.wav"), 1);
  EXPECT_EQ(app->gameOverTimer, 71);
}

}  // namespace
