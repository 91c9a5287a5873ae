#include "images/block_symbols.h"

#include <cmath>

#include "images/canvas.h"

namespace {
void SymbolPath(cairo_t* cr, int colour, double x, double y, double r) {
  switch (colour) {
    case 0: CirclePath(cr, x, y, r * 0.9); break;
    case 1: RoundRectPath(cr, x - r * 0.8, y - r * 0.8, r * 1.6, r * 1.6, r * 0.15); break;
    case 2: {
      const double t[] = {x, y - r, x + r * 1.05, y + r * 0.8, x - r * 1.05, y + r * 0.8};
      PolyPath(cr, t, 3);
      break;
    }
    case 3: {
      const double d[] = {x, y - r * 1.1, x + r * 0.85, y, x, y + r * 1.1, x - r * 0.85, y};
      PolyPath(cr, d, 4);
      break;
    }
    case 4: StarPath(cr, x, y + r * 0.08, r * 1.1, r * 0.48, 5); break;
    case 5: {
      const double a = r * 0.36, b = r * 0.95;
      const double c[] = {x - a, y - b, x + a, y - b, x + a, y - a, x + b, y - a, x + b, y + a, x + a, y + a,
                          x + a, y + b, x - a, y + b, x - a, y + a, x - b, y + a, x - b, y - a, x - a, y - a};
      PolyPath(cr, c, 12);
      break;
    }
    case 6:  // heart: two lobes and a point
      cairo_new_sub_path(cr);
      cairo_move_to(cr, x, y + r * 0.95);
      cairo_curve_to(cr, x - r * 0.6, y + r * 0.45, x - r * 1.1, y + r * 0.05, x - r * 1.0, y - r * 0.4);
      cairo_curve_to(cr, x - r * 0.9, y - r * 0.95, x - r * 0.15, y - r * 1.0, x, y - r * 0.45);
      cairo_curve_to(cr, x + r * 0.15, y - r * 1.0, x + r * 0.9, y - r * 0.95, x + r * 1.0, y - r * 0.4);
      cairo_curve_to(cr, x + r * 1.1, y + r * 0.05, x + r * 0.6, y + r * 0.45, x, y + r * 0.95);
      cairo_close_path(cr);
      break;
    case 7:  // crescent moon: a disc with a bite out of its right side
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, r, 0.3 * M_PI, 1.7 * M_PI);
      cairo_arc_negative(cr, x + r * 0.55, y - r * 0.12, r * 0.78, 1.62 * M_PI, 0.45 * M_PI);
      cairo_close_path(cr);
      break;
    case 8:  // drop: round bottom, point on top
      cairo_new_sub_path(cr);
      cairo_move_to(cr, x, y - r * 1.15);
      cairo_curve_to(cr, x + r * 0.4, y - r * 0.5, x + r * 0.85, y - r * 0.1, x + r * 0.85, y + r * 0.3);
      cairo_arc(cr, x, y + r * 0.3, r * 0.85, 0, M_PI);
      cairo_curve_to(cr, x - r * 0.85, y - r * 0.1, x - r * 0.4, y - r * 0.5, x, y - r * 1.15);
      cairo_close_path(cr);
      break;
    default:  // ring: a thick hollow circle
      CirclePath(cr, x, y, r * 0.95);
      cairo_new_sub_path(cr);
      cairo_arc_negative(cr, x, y, r * 0.45, 2 * M_PI, 0);
      cairo_close_path(cr);
      break;
  }
}
}  // namespace

void DrawBlockSymbol(cairo_t* cr, int colour, double x, double y, double r, Rgb fill) {
  Surface(cr, [=](cairo_t* c) { SymbolPath(c, colour, x, y, r); }, fill, Light::None, 1);
}
