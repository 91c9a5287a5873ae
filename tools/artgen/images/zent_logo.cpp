// Our studio mark: a cyan-rimmed purple coin with a slanted lightning Z, two sparkles and the
// name under it. Bold shapes and thick outlines so it reads on the yellow disc and orange band
// of the loading screen. It keeps within 76 pixels of the frame's centre: the loading screen's
// ring of dots turns a quarter of the screen's short side from the middle (90 pixels on a wide
// screen, 120 at 4:3), just below the emblem's centre, and must show around it.
#include "images/canvas.h"
#include "images/pixel_text.h"
#include "images/sheets.h"

namespace {
void ZPath(cairo_t* cr, double dx, double dy) {
  constexpr double kZ[] = {70,  44,  188, 44,  188, 70,  112, 128, 188, 128,
                           188, 154, 68,  154, 68,  128, 144, 70,  70,  70};
  double xy[20];
  for (int i = 0; i < 10; ++i) {  // slant the letter forward
    xy[2 * i] = kZ[2 * i] - 0.22 * (kZ[2 * i + 1] - 100) + dx;
    xy[2 * i + 1] = kZ[2 * i + 1] + dy;
  }
  PolyPath(cr, xy, 10);
}
}  // namespace

void DrawZentLogo(cairo_t* cr, int) {
  // The coin, its letter and sparkles are drawn for a 118-pixel radius and shrunk to 75.
  constexpr double kShrink = 75.0 / 118.5;
  cairo_save(cr);
  cairo_translate(cr, 128, 128);
  cairo_scale(cr, kShrink, kShrink);
  cairo_translate(cr, -128, -128);
  Surface(
      cr, [](cairo_t* c) { CirclePath(c, 128, 128, 116); }, {0.15, 0.78, 0.92}, Light::Round, 5, 7);
  Surface(
      cr, [](cairo_t* c) { CirclePath(c, 128, 128, 96); }, {0.36, 0.16, 0.62}, Light::Round, 4, 6);
  // Drop shadow, then the letter itself.
  SetColour(cr, kInk, 0.55);
  ZPath(cr, 6, 6);
  cairo_fill(cr);
  Surface(
      cr, [](cairo_t* c) { ZPath(c, 0, 0); }, {1.0, 0.95, 0.55}, Light::Flat, 4, 6);
  Surface(
      cr, [](cairo_t* c) { StarPath(c, 196, 62, 17, 5, 4); }, kWhite, Light::None, 3);
  Surface(
      cr, [](cairo_t* c) { StarPath(c, 58, 160, 11, 3.5, 4); }, kWhite, Light::None, 2.5);
  cairo_restore(cr);
  // The name on whole pixels, so it stays crisp.
  SetColour(cr, kInk);
  PixelTextCentred(cr, "ZENT", 129.5, 167.5, 3);
  SetColour(cr, kWhite);
  PixelTextCentred(cr, "ZENT", 128.5, 166.5, 3);
}
