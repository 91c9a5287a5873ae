// The touch pad, laid out like a numeric keypad: 1 up, 4 left, 6 right, 9 down arrows, 5 the
// centre, 0 a round handle and action button. Light, so the game's alpha and tint show.
#include <cmath>

#include "images/canvas.h"
#include "images/sheets.h"

namespace {
constexpr Rgb kKey{0.92, 0.93, 0.97};

void Arrow(cairo_t* cr, double angle) {
  Surface(
      cr, [](cairo_t* c) { RoundRectPath(c, 2.5, 2.5, 27, 27, 6); }, kKey, Light::Flat, 1.5, 2.5);
  cairo_save(cr);
  cairo_translate(cr, 16, 16);
  cairo_rotate(cr, angle);
  const double xy[] = {0, -9, 8, 1, 3, 1, 3, 8, -3, 8, -3, 1, -8, 1};
  SetColour(cr, kInk);
  PolyPath(cr, xy, 7);
  cairo_fill(cr);
  cairo_restore(cr);
}
}  // namespace

void DrawDpadFrame(cairo_t* cr, int frame) {
  switch (frame) {
    case 0:
      Surface(
          cr, [](cairo_t* c) { CirclePath(c, 16, 16, 14); }, kKey, Light::Round, 1.5, 2.5);
      Surface(
          cr, [](cairo_t* c) { CirclePath(c, 16, 16, 8); }, kKey.Shade(), Light::None, 1);
      break;
    case 1:
      Arrow(cr, 0);
      break;
    case 4:
      Arrow(cr, -M_PI / 2);
      break;
    case 6:
      Arrow(cr, M_PI / 2);
      break;
    case 9:
      Arrow(cr, M_PI);
      break;
    case 5:
      Surface(
          cr, [](cairo_t* c) { RoundRectPath(c, 2.5, 2.5, 27, 27, 6); }, kKey.Shade(), Light::Flat,
          1.5, 2);
      Surface(
          cr, [](cairo_t* c) { CirclePath(c, 16, 16, 6); }, kKey, Light::Round, 1, 1.5);
      break;
    default:
      break;
  }
}
