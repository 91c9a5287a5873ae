// The font sheet: white glyphs of our pixel font in 16 x 16 cells (frame f = character f + 32),
// then gamepad button pictures (96-108) and keyboard keycaps (112-124).
#include <cmath>

#include "images/canvas.h"
#include "images/font_glyphs.h"
#include "images/pixel_text.h"
#include "images/sheets.h"

namespace {
constexpr int kCapTop = 4;        // cell row of the cap line; the baseline is row 10
constexpr double kMidY = 7.5;     // middle of the cap height
constexpr double kButtonX = 9.5;  // button pictures sit a little right: the layout gives them
                                  // extra advance after them, none before

// A 3 x 5 face for the two-letter shoulder labels, which the 5 x 7 font is too wide for.
struct MiniGlyph {
  char c;
  const char* rows[5];
};
constexpr MiniGlyph kMini[] = {
    {'L', {"#..", "#..", "#..", "#..", "###"}},
    {'R', {"##.", "#.#", "##.", "#.#", "#.#"}},
    {'B', {"##.", "#.#", "##.", "#.#", "##."}},
};

void MiniText(cairo_t* cr, const char* text, double x, double y) {
  for (; *text; ++text, x += 4)
    for (const MiniGlyph& g : kMini)
      if (g.c == *text)
        for (int r = 0; r < 5; ++r)
          for (int c = 0; c < 3; ++c)
            if (g.rows[r][c] == '#') cairo_rectangle(cr, x + c, y + r, 1, 1);
  cairo_fill(cr);
}

void Letter(cairo_t* cr, char c, Rgb colour) {
  SetColour(cr, colour);
  const char text[2] = {c, 0};
  PixelTextCentred(cr, text, kButtonX, kMidY, 1);
}

void PadFace(cairo_t* cr, char letter, Rgb disc, Rgb ink) {
  Surface(
      cr, [](cairo_t* c) { CirclePath(c, kButtonX, kMidY, 5.5); }, disc, Light::Round, 1, 1.2);
  Letter(cr, letter, ink);
}

void Shoulder(cairo_t* cr, const char* label) {
  Surface(
      cr, [](cairo_t* c) { RoundRectPath(c, 3, 3.5, 13, 8.5, 3.2); }, {0.36, 0.38, 0.48},
      Light::Flat, 1, 1.5);
  SetColour(cr, kWhite);
  MiniText(cr, label, 6, 5);
}

void Pill(cairo_t* cr) {
  Surface(
      cr, [](cairo_t* c) { RoundRectPath(c, 3.5, 3.5, 12, 8, 4); }, {0.36, 0.38, 0.48}, Light::Flat,
      1, 1.5);
  SetColour(cr, kWhite);
}

void PadDirection(cairo_t* cr, int dir) {  // 0 up, 1 down, 2 left, 3 right
  const double cx = kButtonX, cy = kMidY, a = 2.2, l = 5.6;
  auto cross = [=](cairo_t* c) {
    const double xy[] = {cx - a, cy - l, cx + a, cy - l, cx + a, cy - a, cx + l, cy - a,
                         cx + l, cy + a, cx + a, cy + a, cx + a, cy + l, cx - a, cy + l,
                         cx - a, cy + a, cx - l, cy + a, cx - l, cy - a, cx - a, cy - a};
    PolyPath(c, xy, 12);
  };
  Surface(cr, cross, {0.36, 0.38, 0.48}, Light::Flat, 1, 1.2);
  // The pressed arm is lit.
  constexpr double kArm[4][4] = {
      {-1, -1, 1, -0.2}, {-1, 0.2, 1, 1}, {-1, -1, -0.2, 1}, {0.2, -1, 1, 1}};
  const double* k = kArm[dir];
  const bool upright = dir < 2;
  const double x0 = cx + (upright ? k[0] * a : k[0] * l), x1 = cx + (upright ? k[2] * a : k[2] * l);
  const double y0 = cy + (upright ? k[1] * l : k[1] * a), y1 = cy + (upright ? k[3] * l : k[3] * a);
  SetColour(cr, {1.0, 0.85, 0.2});
  cairo_rectangle(cr, x0 + 0.5, y0 + 0.5, x1 - x0 - 1, y1 - y0 - 1);
  cairo_fill(cr);
}

void PadButton(cairo_t* cr, int i) {
  switch (i) {
    case 0:
      PadFace(cr, 'A', {0.30, 0.80, 0.25}, kWhite);
      break;
    case 1:
      PadFace(cr, 'B', {0.92, 0.20, 0.20}, kWhite);
      break;
    case 2:
      PadFace(cr, 'X', {0.22, 0.45, 0.98}, kWhite);
      break;
    case 3:
      PadFace(cr, 'Y', {1.00, 0.85, 0.15}, kInk);
      break;
    case 4:
      Shoulder(cr, "LB");
      break;
    case 5:
      Shoulder(cr, "RB");
      break;
    case 6: {  // start: a play triangle
      Pill(cr);
      const double t[] = {8.2, 5.2, 12.2, 7.5, 8.2, 9.8};
      PolyPath(cr, t, 3);
      cairo_fill(cr);
      break;
    }
    case 7:  // select: two overlapping windows
      Pill(cr);
      cairo_set_line_width(cr, 1);
      cairo_rectangle(cr, 6.5, 5.5, 4, 3);
      cairo_stroke(cr);
      cairo_rectangle(cr, 9, 7, 4, 3);
      cairo_fill(cr);
      break;
    case 8:  // menu: three lines on a round button
      Surface(
          cr, [](cairo_t* c) { CirclePath(c, kButtonX, kMidY, 5.5); }, {0.36, 0.38, 0.48},
          Light::Round, 1, 1.2);
      SetColour(cr, kWhite);
      for (int k = 0; k < 3; ++k) cairo_rectangle(cr, 7, 5 + 2 * k, 5, 1);
      cairo_fill(cr);
      break;
    default:
      PadDirection(cr, i - 9);
      break;
  }
}

void Keycap(cairo_t* cr, char letter) {
  // The key's top face over its darker side: a keyboard key seen slightly from above.
  Surface(
      cr, [](cairo_t* c) { RoundRectPath(c, 4, 1.5, 11, 12, 2.5); }, {0.62, 0.64, 0.72},
      Light::None, 1);
  Surface(
      cr, [](cairo_t* c) { RoundRectPath(c, 4.6, 1.9, 9.8, 9.9, 2); }, {0.93, 0.94, 0.97},
      Light::Flat, 0, 1.2);
  SetColour(cr, kInk);
  const char text[2] = {letter, 0};
  PixelTextCentred(cr, text, kButtonX, kMidY - 1, 1);  // on whole pixels: crisp
}

constexpr char kKeycapLetters[] = "JKLIUOQEFWSAD";
}  // namespace

void DrawFontFrame(cairo_t* cr, int frame) {
  if (frame < 95) {
    const Glyph* g = FindGlyph(static_cast<char>(frame + 32));
    if (!g) return;
    SetColour(cr, kWhite);
    const int half = g->Width() / 2;  // whole pixels: the glyph stays on the pixel grid
    PixelGlyph(cr, g->c, 8 - half + g->shift, kCapTop, 1);
  } else if (frame >= 96 && frame <= 108) {
    PadButton(cr, frame - 96);
  } else if (frame >= 112 && frame <= 124) {
    Keycap(cr, kKeycapLetters[frame - 112]);
  }
}
