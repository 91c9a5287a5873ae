// The tile sheet: pointer cursors (2-4), walls (5-8 side or below, 10-13 with a grassy top),
// edible blocks (30-39) and fixed blocks in riveted metal frames (40-49).
#include <cmath>

#include "images/block_symbols.h"
#include "images/canvas.h"
#include "images/sheets.h"

namespace {
constexpr Rgb kStone{0.80, 0.62, 0.45};
constexpr Rgb kGrass{0.36, 0.80, 0.22};
constexpr Rgb kMetal{0.66, 0.70, 0.78};

// Stone bricks laid in courses that run on from tile to tile (joints at 0 and 16 above, 8 and
// 24 below); the four variants differ in which brick is paler and where a chip or crack sits, so
// a long wall does not look stamped.
void Wall(cairo_t* cr, int variant) {
  SetColour(cr, kStone.Shade().Shade());
  cairo_paint(cr);
  for (int course = 0; course < 2; ++course) {
    const double y = course * 16, start = course ? -8 : 0;
    for (int b = 0; b < 3; ++b) {
      const double x0 = start + b * 16;
      if (x0 >= 32) continue;
      const bool pale = (b + course * 2 + variant) % 4 == 0;
      const Rgb c = pale ? kStone.Mix(kWhite, 0.12) : kStone;
      Surface(
          cr, [=](cairo_t* k) { RoundRectPath(k, x0 + 0.5, y + 0.5, 15, 15, 2.5); }, c, Light::Flat,
          1, 2);
    }
  }
  SetColour(cr, kStone.Shade());
  constexpr double kChips[4][2] = {{6, 9}, {26, 24}, {21, 7}, {13, 26}};
  CirclePath(cr, kChips[variant][0], kChips[variant][1], 1.4);
  CirclePath(cr, kChips[variant][0] + 3, kChips[variant][1] + 1.5, 0.8);
  cairo_fill(cr);
  if (variant % 2) {  // a hairline crack
    SetColour(cr, kInk, 0.6);
    cairo_set_line_width(cr, 0.8);
    const double x = variant == 1 ? 9 : 22, y = variant == 1 ? 19 : 3;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 2.5, y + 3);
    cairo_line_to(cr, x + 1.5, y + 6);
    cairo_line_to(cr, x + 4, y + 9);
    cairo_stroke(cr);
  }
}

void GrassTop(cairo_t* cr, int variant) {
  auto turf = [variant](cairo_t* c) {
    cairo_move_to(c, -1, -1);
    cairo_line_to(c, 33, -1);
    cairo_line_to(c, 33, 6);
    // Tufts hanging over the stone, placed per variant.
    for (int i = 0; i < 5; ++i) {
      const double x = 32 - i * 6.6 - (variant * 1.7);
      const double drop = 3 + ((i + variant) % 3) * 1.6;
      cairo_curve_to(c, x, 6, x - 1.5, 6 + drop, x - 3.2, 6 + drop * 0.6);
      cairo_curve_to(c, x - 4, 6, x - 5, 6, x - 6.6, 6);
    }
    cairo_line_to(c, -1, 6);
    cairo_close_path(c);
  };
  Surface(cr, turf, kGrass, Light::Flat, 1, 2);
  SetColour(cr, kGrass.Light());  // blades on the walking edge
  for (int i = 0; i < 4; ++i) {
    const double x = 4 + i * 8 + variant;
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x + 1, -3);
    cairo_line_to(cr, x + 2, 0);
  }
  cairo_fill(cr);
}

// Edges on half pixels keep the 1-pixel outline crisp at every density.
void Block(cairo_t* cr, int colour, double inset, double symbolR) {
  const Rgb c = kBlockColours[colour];
  Surface(
      cr, [=](cairo_t* k) { RoundRectPath(k, inset, inset, 32 - 2 * inset, 32 - 2 * inset, 4); }, c,
      Light::Flat, 1, 2.5);
  const Rgb mark = colour == 9 ? Rgb{0.45, 0.50, 0.68} : c.Mix(kWhite, 0.8);
  DrawBlockSymbol(cr, colour, 16, 16, symbolR, mark);
}

void FixedBlock(cairo_t* cr, int colour) {
  Surface(
      cr, [](cairo_t* k) { RoundRectPath(k, 0.5, 0.5, 31, 31, 3); }, kMetal, Light::Flat, 1, 2.5);
  Surface(
      cr, [](cairo_t* k) { cairo_rectangle(k, 5.5, 5.5, 21, 21); }, kMetal.Shade(), Light::None, 1);
  const Rgb c = kBlockColours[colour];
  Surface(
      cr, [](cairo_t* k) { cairo_rectangle(k, 6.5, 6.5, 19, 19); }, c, Light::Flat, 0, 1.5);
  DrawBlockSymbol(cr, colour, 16, 16, 7, colour == 9 ? Rgb{0.45, 0.50, 0.68} : c.Mix(kWhite, 0.8));
  for (int i = 0; i < 4; ++i) {  // rivets in the corners
    const double x = (i % 2) ? 28.5 : 3.5, y = (i / 2) ? 28.5 : 3.5;
    Surface(
        cr, [=](cairo_t* k) { CirclePath(k, x, y, 1.8); }, kMetal.Light(), Light::None, 0.8);
  }
  SetColour(cr, kMetal.Light());  // centre rivets of each side
  for (int i = 0; i < 4; ++i) {
    const double x = i < 2 ? 16 : (i == 2 ? 3 : 29), y = i < 2 ? (i ? 29 : 3) : 16;
    CirclePath(cr, x, y, 1.1);
  }
  cairo_fill(cr);
}

// Pointer cursors: centred on the pointer, so the tips sit at the frame centre.
void ArrowCursor(cairo_t* cr) {
  const double a[] = {16, 16, 16, 30, 19.5, 26.5, 22.5, 32, 25.5, 30.5, 22.5, 25, 27.5, 25};
  Surface(
      cr,
      [&](cairo_t* c) {
        cairo_save(c);
        cairo_translate(c, 16, 16);
        cairo_rotate(c, -0.45);
        cairo_scale(c, 1.35, 1.35);
        cairo_translate(c, -16, -16);
        PolyPath(c, a, 7);
        cairo_restore(c);
      },
      kWhite, Light::Flat, 1.0, 1.2);
}

void JumpCursor(cairo_t* cr) {
  const double a[] = {16, 3, 27, 15, 20.5, 15, 20.5, 28, 11.5, 28, 11.5, 15, 5, 15};
  Surface(
      cr, [&](cairo_t* c) { PolyPath(c, a, 7); }, {0.55, 1.0, 0.45}, Light::Flat, 1.2, 1.5);
}

void HandCursor(cairo_t* cr) {
  auto hand = [](cairo_t* c) {
    RoundRectPath(c, 8, 14, 16, 14, 5);
    for (int i = 0; i < 4; ++i)
      RoundRectPath(c, 8.2 + i * 4, 4 + (i == 0 || i == 3 ? 3 : 0) - (i == 1 ? 1 : 0), 3.6, 14,
                    1.8);
    cairo_save(c);
    cairo_translate(c, 7, 20);
    cairo_rotate(c, -0.7);
    RoundRectPath(c, -2, -8, 4, 10, 2);
    cairo_restore(c);
  };
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  Surface(cr, hand, {1.0, 0.88, 0.70}, Light::None, 1.2);
  cairo_set_line_width(cr, 0.8);
  SetColour(cr, kInk);
  for (int i = 1; i < 4; ++i) {
    cairo_move_to(cr, 8.2 + i * 4, 15);
    cairo_line_to(cr, 8.2 + i * 4, 19);
  }
  cairo_stroke(cr);
}
}  // namespace

void DrawTileFrame(cairo_t* cr, int frame) {
  if (frame == 2) HandCursor(cr);
  if (frame == 3) JumpCursor(cr);
  if (frame == 4) ArrowCursor(cr);
  if (frame >= 5 && frame <= 8) Wall(cr, frame - 5);
  if (frame >= 10 && frame <= 13) {
    Wall(cr, frame - 10);
    GrassTop(cr, frame - 10);
  }
  if (frame >= 30 && frame <= 39) Block(cr, frame - 30, 1.5, 8.5);
  if (frame >= 40 && frame <= 49) FixedBlock(cr, frame - 40);
}
