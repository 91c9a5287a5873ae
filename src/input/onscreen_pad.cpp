// The touch build's on-screen pad: four arrows and two action buttons over the game. While the
// game is paused the player drags it into place and spreads two fingers to resize it.
#include <cstdlib>

#include "app/my_app.h"

namespace {

constexpr int kPadImage = 94;
constexpr int kPadX = 10, kPadHeight = 11, kPadSize = 12;  // options slots

struct PadArrow {
  int frame;
  float dx, dy;  // in steps of the arrow pitch
  int slot;      // virtualButtons slot
};

constexpr PadArrow kArrows[] = {
    {4, -1, 0, 3},  // Left
    {1, 0, -1, 0},  // Up
    {9, 0, 1, 8},   // Down
    {6, 1, 0, 5},   // Right
};

// The floor first, then the ceiling: on a screen too narrow for both, the ceiling wins.
int Clamp(int v, int lo, int hi) {
  if (v < lo) v = lo;
  return v > hi ? hi : v;
}

}  // namespace

void MyApp::OnScreenPad() {
  options[kPadX] = Clamp(options[kPadX], 32, int(jscrw - 32));
  options[kPadHeight] = Clamp(options[kPadHeight], 32, int(jscrh - 32));
  options[kPadSize] = Clamp(options[kPadSize], 8, 25);

  padX = options[kPadX];
  padY = int(jscrh - options[kPadHeight]);
  padScale = options[kPadSize] / 10.0f;
  const float u = 32 * padScale;

  ResetDraw();
  SetSize(padScale);
  Alpha(0.6f);
  // Arrow presses last one update; holding a finger on an arrow renews them every update.
  for (const auto& arrow : kArrows)
    if (Button(kPadImage, padX + arrow.dx * u, padY + arrow.dy * u, arrow.frame) && pauseOpen == 0)
      virtualButtons[arrow.slot] = 1;
  DrawImg(kPadImage, padX, padY, 5);

  if (pauseOpen > 0) {
    SetSize(3);
    if (Button0(kPadImage, padX, padY, 0) && touchDown[1] == 0) {
      options[kPadX] = touchX[0];
      options[kPadHeight] = int(jscrh - touchY[0]);
    }
    if (touchDown[1] == 0) {
      pinchActive = 0;
      pinchLast = 0;
    }
    if (touchDown[0] && touchDown[1]) {
      // Sixteen pixels more between the fingers is one tenth more size.
      const int q = -std::abs(touchX[0] - touchX[1]) / 16;
      if (pinchActive == 1) options[kPadSize] += pinchLast - q;
      pinchLast = q;
      pinchActive = 1;
    }
  }

  SetSize(1.5f * padScale);
  const float v = 24 * padScale;
  if (Button(kPadImage, jscrw - padX + v, padY - v, 0)) virtualButtons[10] = 1;  // Button A
  if (Button(kPadImage, jscrw - padX - v, padY + v, 0)) virtualButtons[11] = 1;  // Button B
}
