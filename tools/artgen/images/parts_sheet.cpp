// Sparks and sparkles, white and light grey so the particle colour tints them. The frame number
// picks the shape (8 kinds), the size (4 steps) and the brightness (8 steps), so a random frame
// gives a random mix.
#include <cmath>

#include "images/canvas.h"
#include "images/sheets.h"

namespace {
void SparkPath(cairo_t* cr, int kind, double r) {
  const double c = 4;
  switch (kind) {
    case 0:
      StarPath(cr, c, c, r, r * 0.3, 4);
      break;  // four-point sparkle
    case 1:
      StarPath(cr, c, c, r, r * 0.45, 5);
      break;  // small star
    case 2:
      StarPath(cr, c, c, r, r * 0.55, 2, 90);
      break;  // diamond
    case 3:
      CirclePath(cr, c, c, r * 0.55);
      break;  // dot
    case 4:   // plus cross
      cairo_rectangle(cr, c - r, c - r * 0.28, 2 * r, r * 0.56);
      cairo_rectangle(cr, c - r * 0.28, c - r, r * 0.56, 2 * r);
      break;
    case 5:  // ring
      CirclePath(cr, c, c, r * 0.75);
      cairo_new_sub_path(cr);
      cairo_arc_negative(cr, c, c, r * 0.75 - std::max(0.8, r * 0.3), 2 * M_PI, 0);
      break;
    case 6:
      StarPath(cr, c, c, r, r * 0.3, 4, 45);
      break;  // slanted sparkle
    default:
      StarPath(cr, c, c, r, r * 0.4, 6);
      break;  // six-point star
  }
}
}  // namespace

void DrawPartFrame(cairo_t* cr, int frame) {
  const int kind = frame % 8, size = (frame / 8) % 4, shade = frame / 32;
  const double r = 1.6 + size * 0.75;
  const double grey = 1.0 - shade * 0.06;
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // A faint glow, then the spark itself.
  cairo_set_source_rgba(cr, grey, grey, grey, 0.3);
  SparkPath(cr, kind, std::min(r + 1.0, 3.9));
  cairo_fill(cr);
  cairo_set_source_rgb(cr, grey, grey, grey);
  SparkPath(cr, kind, r);
  cairo_fill(cr);
}
