// The console build's quit question: Back on the main menu asks before ending the game.
#include <string_view>

#include "app/my_app.h"

namespace {

struct QuitLine {
  std::string_view text;  // "\xC2\xAC" and a letter show that button's glyph
  float scale;
  int dy;  // below the top of the column
};

constexpr QuitLine kQuitLines[] = {
    {"It looks like you're", 3, 0},      {"trying to QUIT!", 3, 32},
    {"Are you absolutely sure", 2, 68},  {"you want to quit the game?", 2, 88},
    {"Isn't this fun?", 2, 116},         {"It'll be a shame to see you go.", 2, 154},
    {"Press \xC2\xACK to Quit", 2, 192}, {"or \xC2\xACJ to return to the fun!", 2, 212},
};

}  // namespace

void MyApp::OuyaQuit() {
  const float W = jscrw, H = jscrh;

  // The question owns the whole picture: a grey clear and the big test-card circle.
  clsRed = clsGreen = clsBlue = 180;
  clsAlpha = -1;
  ResetDraw();
  SetSize(3);
  drawCount = 0;
  DrawImg(Image::Testcard, W / 2, H / 2, 0);

  const float x = float(int(W * 0.65f));
  const int y0 = int(H * 0.3f);
  for (const auto& line : kQuitLines) {
    SetSize(line.scale);
    Text(x, float(y0 + line.dy), line.text, 1, 1);
  }

  if (pointerLatch != 0 || keyLatch != 0) return;
  if (PlayKeyAll(Btn::A, 1)) {
    screenMode = ScreenMode::MainMenu;
    keyLatch = 1;
    pointerLatch = 1;
  }
  // Both at once ends the game: choosing the menu does not stop the quit.
  if (PlayKeyAll(Btn::B, 1) || PlayKeyAll(Btn::X, 1) || PlayKeyAll(Btn::Back, 1)) p().Error("");
}
