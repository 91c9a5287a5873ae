// The end-of-run banner: the picture darkens, two bars grow in from the sides, GAME and OVER
// slide toward the middle and a result in the pack's top ten gets its rank. After 90 updates the
// result is handed to the menu, over which the banner shrinks away again.
#include <algorithm>
#include <string>
#include <string_view>

#include "app/my_app.h"
#include "save/score_table.h"

namespace {

constexpr std::string_view kOrdinals[11] = {"",    "1st!", "2nd", "3rd", "4th", "5th",
                                            "6th", "7th",  "8th", "9th", "10th"};
constexpr std::string_view kHighscoreLine = "New Highscore\\n           ";
constexpr int kBannerUpdates = 90;
constexpr int kFadeStart = 73;  // the banner restarts its shrinking from here over the menu

}  // namespace

std::string_view MyApp::MyNth(int& rank) {
  rank = 0;
  const int pack = selectedPack;
  if (pack >= 1 && pack <= 8) {  // pack 9 (reached only by warping) has no table
    const int* best = scoreTable + ScoreTable::BestOf(pack);
    for (int k = 1; k <= 10; ++k) {
      if (levelReached >= best[k - 1]) {
        rank = k;
        break;
      }
    }
  } else if (pack == kOwnPack) {
    rank = OwnRank();
  }
  return kOrdinals[rank];
}

int MyApp::GameOver() {
  if (gameOverTimer >= 1) {
    TakeInput();
    SetCol(0, 0, 0, std::min(float(gameOverTimer) / 40.0f, 0.7f));
    Rect(-1, -1, jscrw + 2, jscrh + 2);

    const int bar = std::min(12 * gameOverTimer, int(0.45f * jscrh));
    SetSize(1);
    SetRot(0);
    drawBlend = 1;
    SetCol(255, 255, 0, 0.5f);
    Rect(-1, 0.45f * jscrh - 8, float(2 * bar), 16);
    SetCol(255, 128, 0, 0.5f);
    Rect(jscrw - float(2 * bar), 0.55f * jscrh - 8, float(2 * bar + 1), 16);

    SetSize(4);
    SetCol(255, 180, 180, 1);
    Text(0.35f * jscrw, float(bar), "GAME", 1, 1);
    Text(0.65f * jscrw, jscrh - float(bar), "OVER", 1, 1);

    int rank = 0;
    const std::string_view ordinal = MyNth(rank);
    if (rank >= 1) {
      const float y = jscrh - float(bar) / 1.5f;
      SetSize(1);
      SetCol(0, 125, 255, 0.5f);
      Rect(0.35f * jscrw, y - 16, 0.3f * jscrw, 32);
      SetSize(2);
      SetCol(100, 255, 100, 1);
      gameOverLine.assign(kHighscoreLine);  // reused: the banner allocates nothing per update
      gameOverLine.append(ordinal);
      Text(0.5f * jscrw, y, gameOverLine, 0.5f, 2);
    }
  }

  if (screenMode == ScreenMode::Playing) {
    gameOverTimer += 1;
    if (gameOverTimer >= kBannerUpdates) {
      screenMode = ScreenMode::ReturnToMenu;
      StopTune();
      gameOverTimer = kFadeStart;
    }
  } else if (screenMode < ScreenMode::Playing) {
    gameOverTimer = std::max(gameOverTimer - 2, 0);
  }
  return 0;
}
