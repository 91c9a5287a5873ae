// The credits box: a television test card of squares that fly in from far outside, live
// figures in four corner dials, the logo, and the credit lines rolling up through the middle.
#include <cmath>
#include <string>

#include "app/my_app.h"
#include "assets/image_frames.h"
#include "menus/credit_lines.h"

namespace {

constexpr int kUp = 0, kDown = 8, kA = 10, kB = 11, kR1 = 15;
constexpr int kLineCount = int(kCreditLines.size());
constexpr float kLinePitch = 16;

// Clamped before the cut to int, so that no ramp value can be out of the int range.
int Channel(float v) { return v > 0 ? int(std::fmin(v, 255.0f)) : 0; }

// Ranks of columns and rows from the middle, skipping 0, so that every square flies.
int Rank(int i, int count) {
  int r = i - count / 2;
  if (r <= 0) r -= 1;
  return r;
}

struct Grid {
  float c, x0, y0;
  int cols, rows;
};

Grid MakeGrid(float W, float H) {
  Grid g;
  g.c = std::fmax(W / 12, H / 12);
  g.cols = int(W / g.c);
  g.rows = int(H / g.c);
  g.x0 = W / 2 - g.cols * g.c / 2;
  g.y0 = H / 2 - g.rows * g.c / 2;
  return g;
}

void DrawCell(MyApp& app, const Grid& g, int i, int j, float s, float X, float Y) {
  const bool border = i == 0 || j == 0 || i == g.cols || j == g.rows;
  const float shade = border ? 0.0f : 255.0f;
  app.SetCol(shade, shade, shade);
  app.Rect(X, Y, s + 1, s + 1);

  if (!border) {
    float x = X + 2, w = s - 4;
    if (j == g.rows - 1) {  // the bar along the last inner row
      if (i > 3 && i < g.cols - 2) {
        x = X - 6;
        w = s + 24;
      }
      if (i == g.cols - 3) w = s + 4;
    }
    app.SetCol(128, 128, 128);
    app.Rect(x, Y + 2, w, s - 4);
    return;
  }

  const bool left = i == 0, right = i == g.cols, top = j == 0, bottom = j == g.rows;
  if ((left || right) && (top || bottom)) return;  // corners stay black
  // The ramps run over the inner cells; a grid with fewer than three a side has none to run over.
  if ((top || bottom) ? g.cols < 3 : g.rows < 3) return;
  const float a = (top || bottom) ? 512.0f / (g.cols - 2) : 0.0f;
  const float b = (left || right) ? 512.0f / (g.rows - 2) : 0.0f;
  if (top)
    app.SetCol(Channel(a * (i - 1)), Channel(512 - a * (i - 1)), 0);
  else if (left)
    app.SetCol(0, Channel(512 - b * (j - 1)), Channel(b * (j - 1)));
  else if (right)
    app.SetCol(Channel(512 - b * (j - 1)), 0, Channel(b * (j - 1)));
  else {
    const int grey = Channel(255.0f / (g.cols - 2) * (i - 1));
    app.SetCol(grey, grey, grey);
  }
  const float dx = (left || right) ? 0 : 8, dw = (left || right) ? 0 : 16;
  const float dy = (top || bottom) ? 0 : 8, dh = (top || bottom) ? 0 : 16;
  app.Rect(X + dx, Y + dy, s - dw, s - dh);
}

void DrawDial(MyApp& app, float x, float y, float s) {
  app.SetCol(255, 255, 255);
  app.Oval(x, y, s, s);
  app.SetCol(128, 128, 128);
  app.Oval(x, y, s - 3, s - 3);
  app.SetCol(255, 255, 255);
}

void DialFigures(MyApp& app, float x, float y, int a, int b, int c) {
  app.Text(x, y - 16, std::to_string(a), 0.8f, 0.8f);
  app.Text(x, y, std::to_string(b), 0.8f, 0.8f);
  app.Text(x, y + 16, std::to_string(c), 0.8f, 0.8f);
}

}  // namespace

void MyApp::CreditBox() {
  const float W = jscrw, H = jscrh;
  const int T = creditsTimer;
  const float D = float(30 - T);  // 30 closed, 0 fully open
  const float fade = T / 30.0f;

  ResetDraw();
  const Grid g = MakeGrid(W, H);
  Alpha(fade);
  const float s = T >= 20 ? g.c : (T / 20.0f) * g.c;
  for (int i = 0; i <= g.cols; ++i) {
    const int ri = Rank(i, g.cols);
    for (int j = 0; j <= g.rows; ++j) {
      const int rj = Rank(j, g.rows);
      const float X = g.x0 + i * g.c - s / 2 + D * ri * std::abs(ri);
      const float Y = g.y0 + j * g.c - s / 2 + D * rj * std::abs(rj);
      DrawCell(*this, g, i, j, s, X, Y);
    }
  }

  SetCol(255, 255, 255);
  SetSize(1);
  DrawImg(Image::Testcard, W / 2, H / 2 - 24 * D, 0);

  // The roll: a slow climb, faster while Up or Down is held (never backwards).
  creditsScroll -= 0.3f;
  if (PlayKeyAll(kDown, 1) || PlayKeyAll(kUp, 1)) creditsScroll -= 1.5f;
  if (creditsScroll < -kLinePitch) {
    creditsScroll += kLinePitch;
    ++creditsLine;
  }
  for (int k = -3; k <= 4; ++k) {
    const int line = ((k + creditsLine) % kLineCount + kLineCount) % kLineCount;
    const float o = kLinePitch * k + creditsScroll;
    const float alpha = 1 - (std::fabs(o) / 40 - 0.3f);
    SetCol(255, 255, 255, alpha > 1 ? 1 : (alpha < 0 ? 0 : alpha));
    Text(W / 2 + 24, H / 2 - 24 * D + o, CreditText[line], 0.8f, 0.8f);
  }

  SetCol(255, 255, 255, fade);
  SetSize(0.4f);
  DrawImg(Image::Logo, W / 2, g.y0 + (g.rows - 1) * g.c + 4 * D, 0);

  ResetDraw();
  Alpha(fade);
  const float left = g.x0 + 1.5f * g.c - 6 * D, right = g.x0 + (g.cols - 1.5f) * g.c + 6 * D;
  const float top = g.y0 + 1.5f * g.c - 3 * D, bottom = g.y0 + (g.rows - 1.5f) * g.c + 3 * D;
  DrawDial(*this, left, top, s);
  DialFigures(*this, left, top, p().DeviceWidth(), p().DeviceHeight(), updateRateAvg);
  DrawDial(*this, right, top, s);
  DialFigures(*this, right, top, int(W), int(H), renderFps);
  DrawDial(*this, left, bottom, s);
  SetSize(1);
  DrawImg(Image::Buttons, left, bottom, ButtonFrame::Dial);
  DrawDial(*this, right, bottom, s);
  SetSize(0.3f);
  DrawImg(Image::StudioLogo, right, bottom, 0);

  if (pointerDown > 0 && pointerLatch == 0) {
    TakePointer();
    creditsOpen = 0;
    PlaySFX(Sound::MenuMove, 1, 1, 0);
  }
  if (keyLatch == 0 && (PlayKeyAll(kR1, 1) || PlayKeyAll(kA, 1) || PlayKeyAll(kB, 1))) {
    TakeKeys();
    creditsOpen = 0;
    PlaySFX(Sound::MenuMove, 1, 1, 0);
  }
}
