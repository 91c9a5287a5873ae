// A television test card circle: a grid behind, then inside a ringed circle colour bars, a grey
// ramp and a centre cross.
#include <cmath>

#include "images/canvas.h"
#include "images/sheets.h"

void DrawTestcard(cairo_t* cr, int) {
  constexpr double c = 128, r = 124;
  cairo_save(cr);
  CirclePath(cr, c, c, r);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, 0.45, 0.45, 0.47);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
  cairo_set_line_width(cr, 1.5);
  for (int i = 0; i <= 16; ++i) {
    cairo_move_to(cr, i * 16, 0);
    cairo_line_to(cr, i * 16, 256);
    cairo_move_to(cr, 0, i * 16);
    cairo_line_to(cr, 256, i * 16);
  }
  cairo_stroke(cr);
  // Colour bars across the middle, a grey ramp under them.
  constexpr Rgb kBars[8] = {{1, 1, 1}, {1, 1, 0}, {0, 1, 1}, {0, 1, 0}, {1, 0, 1}, {1, 0, 0}, {0, 0, 1}, {0, 0, 0}};
  for (int i = 0; i < 8; ++i) {
    SetColour(cr, kBars[i]);
    cairo_rectangle(cr, 16 + i * 28, 80, 28, 64);
    cairo_fill(cr);
  }
  for (int i = 0; i < 8; ++i) {
    const double g = i / 7.0;
    cairo_set_source_rgb(cr, g, g, g);
    cairo_rectangle(cr, 16 + i * 28, 144, 28, 24);
    cairo_fill(cr);
  }
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  cairo_rectangle(cr, 0, 168, 256, 24);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);  // frequency gratings in the black band
  for (int i = 0; i < 5; ++i)
    for (int k = 0; k < 4; ++k) {
      const double w = 4 - i * 0.7;
      cairo_rectangle(cr, 40 + i * 36 + k * 2 * w, 172, w, 16);
    }
  cairo_fill(cr);
  cairo_restore(cr);
  // Rings and the centre cross.
  cairo_set_source_rgb(cr, 1, 1, 1);
  for (const double rr : {r - 1.5, 80.0}) {
    cairo_set_line_width(cr, rr > 100 ? 3 : 2);
    CirclePath(cr, c, c, rr);
    cairo_stroke(cr);
  }
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, c - 14, c);
  cairo_line_to(cr, c + 14, c);
  cairo_move_to(cr, c, c - 14);
  cairo_line_to(cr, c, c + 14);
  cairo_stroke(cr);
}
