// Badge medals: frame n shows badge n, a ribboned medal with its number.
#include <string>

#include "images/canvas.h"
#include "images/pixel_text.h"
#include "images/sheets.h"

namespace {
constexpr Rgb kMetals[3] = {
    {0.85, 0.52, 0.25}, {0.78, 0.80, 0.86}, {1.0, 0.80, 0.20}};  // bronze, silver, gold
}

void DrawBadgeFrame(cairo_t* cr, int frame) {
  const Rgb ribbon = kBlockColours[frame % 8];
  const Rgb metal = kMetals[(frame / 8) % 3];
  for (int side = -1; side <= 1; side += 2) {
    const double xy[] = {32 + side * 3.0,  24, 32 + side * 17.0, 2,
                         32 + side * 25.0, 7,  32 + side * 13.0, 30};
    Surface(
        cr, [&](cairo_t* c) { PolyPath(c, xy, 4); }, ribbon, Light::Flat, 1, 2);
  }
  Surface(
      cr, [](cairo_t* c) { CirclePath(c, 32, 39, 22); }, metal, Light::Round, 1.5, 3);
  // A deep face, so the white number reads on silver and gold as well as on bronze.
  Surface(
      cr, [](cairo_t* c) { CirclePath(c, 32, 39, 16); }, metal.Mix(kInk, 0.5), Light::None, 1);
  const std::string number = std::to_string(frame);
  SetColour(cr, kInk);
  PixelTextCentred(cr, number.c_str(), 33, 40, 2.4);
  SetColour(cr, kWhite);
  PixelTextCentred(cr, number.c_str(), 32, 39, 2.4);
}
