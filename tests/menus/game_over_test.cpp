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
