// The touch build's on-screen pad: four arrows and two action buttons over the game. While the
// game is paused the arrows move the pause panel's highlight, a finger put down on the pad's
// middle drags it into place, and two fingers spread apart resize it.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/my_app.h"
#include "assets/image_frames.h"

namespace {

struct PadArrow {
  int frame;
  float dx, dy;  // in steps of the arrow pitch
  int slot;      // virtualButtons slot
};

constexpr PadArrow kArrows[] = {
    {DpadFrame::Left, -1, 0, Btn::Left},
    {DpadFrame::Up, 0, -1, Btn::Up},
    {DpadFrame::Down, 0, 1, Btn::Down},
    {DpadFrame::Right, 1, 0, Btn::Right},
};

// The first two touches down (a page's fingers start at touch 1, a mouse is touch 0): how many
// there are, at most two, and their numbers in `at`.
int FirstTouches(const MyApp& app, int (&at)[2]) {
  int n = 0;
  for (int i = 0; i < 10 && n < 2; ++i)
    if (app.touchDown[i] != 0) at[n++] = i;
  return n;
}

// The floor first, then the ceiling: on a screen too narrow for both, the ceiling wins.
int Clamp(int v, int lo, int hi) {
  if (v < lo) v = lo;
  return v > hi ? hi : v;
}

}  // namespace

PadBounds MyApp::PadArea() const {
  // Where OnScreenPad puts the pad at this update, from the options as it holds them.
  const float x = float(Clamp(options[Option::PadX], 32, int(jscrw - 32)));
  const float y = jscrh - float(Clamp(options[Option::PadHeight], 32, int(jscrh - 32)));
  const float scale = float(Clamp(options[Option::PadSize], 8, 25)) / 10.0f;
  const float u = 32 * scale, v = 24 * scale;
  PadBounds b;
  b.top = y - std::max(1.5f * u, 2.0f * v);
  b.arrowsRight = x + 1.5f * u;
  b.buttonsLeft = jscrw - x - 2.0f * v;
  return b;
}

bool MyApp::OnPad(float x, float y) const {
  if (OnScreenControls != 1 || iCadeControls != 0 || padScale <= 0) return false;
  const float u = 32 * padScale, v = 24 * padScale;
  const auto near = [x, y](float cx, float cy, float reach) {
    return std::abs(x - cx) <= reach && std::abs(y - cy) <= reach;
  };
  // The arrows' cross, then the two buttons.
  return near(float(padX), float(padY), 1.5f * u) || near(jscrw - padX + v, padY - v, 1.5f * v) ||
         near(jscrw - padX - v, padY + v, 1.5f * v);
}

void MyApp::OnScreenPad() {
  options[Option::PadX] = Clamp(options[Option::PadX], 32, int(jscrw - 32));
  options[Option::PadHeight] = Clamp(options[Option::PadHeight], 32, int(jscrh - 32));
  options[Option::PadSize] = Clamp(options[Option::PadSize], 8, 25);

  padX = options[Option::PadX];
  padY = int(jscrh - options[Option::PadHeight]);
  padScale = options[Option::PadSize] / 10.0f;
  const float u = 32 * padScale;

  // While paused, a finger put down on the pad's middle drags it; one put down elsewhere does
  // not, however it then moves.
  int finger[2] = {0, 1};
  const int fingers = FirstTouches(*this, finger);
  const int fx = touchX[finger[0]], fy = touchY[finger[0]];
  if (pauseOpen == 0 || fingers == 0) {
    padDrag = PadDrag::None;
  } else if (padDrag == PadDrag::None) {
    const bool middle =
        std::abs(float(fx - padX)) < 0.5f * u && std::abs(float(fy - padY)) < 0.5f * u;
    padDrag = middle ? PadDrag::Dragging : PadDrag::Elsewhere;
  }

  ResetDraw();
  SetSize(padScale);
  Alpha(0.6f);
  // Arrow presses last one update; holding a finger on an arrow renews them every update.
  for (const auto& arrow : kArrows)
    if (Button(Image::Dpad, padX + arrow.dx * u, padY + arrow.dy * u, arrow.frame) &&
        padDrag != PadDrag::Dragging)
      virtualButtons[arrow.slot] = 1;
  DrawImg(Image::Dpad, padX, padY, DpadFrame::Centre);

  if (pauseOpen > 0) {
    SetSize(3);
    DrawImg(Image::Dpad, padX, padY, DpadFrame::Key);
    if (padDrag == PadDrag::Dragging && fingers == 1) {
      options[Option::PadX] = fx;
      options[Option::PadHeight] = int(jscrh - fy);
    }
    if (fingers < 2) {
      pinchActive = 0;
      pinchLast = 0;
    } else {
      // Sixteen pixels more between the fingers is one tenth more size.
      const int q = -std::abs(fx - touchX[finger[1]]) / 16;
      if (pinchActive == 1) options[Option::PadSize] += pinchLast - q;
      pinchLast = q;
      pinchActive = 1;
    }
  }

  SetSize(1.5f * padScale);
  const float v = 24 * padScale;
  if (Button(Image::Dpad, jscrw - padX + v, padY - v, DpadFrame::Key)) virtualButtons[Btn::A] = 1;
  if (Button(Image::Dpad, jscrw - padX - v, padY + v, DpadFrame::Key)) virtualButtons[Btn::B] = 1;
  // What each button does, on it.
  SetSize(0.8f * padScale);
  SetCol(255, 255, 255, 0.9f);
  Text(jscrw - padX + v, padY - v, "Eat", 1.0f, 1.0f);
  Text(jscrw - padX - v, padY + v, "Jump", 1.0f, 1.0f);
}
