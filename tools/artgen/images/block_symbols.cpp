/*
 * Builds each symbol as a path measured from a centre and a radius, so one set of proportions
 * serves any size. SymbolPath chooses the shape and only adds to the current path; it sets no
 * colour and paints nothing. DrawBlockSymbol wraps it in a function for Surface, which runs it
 * once for the fill and again for the outline.
 */
#include "images/block_symbols.h"

#include <cmath>
#include <utility>

#include "images/canvas.h"

namespace {
// A crescent: the disc (x, y, r) less a disc moved up and to the right, joined exactly at the
// two points where their rims cross.
void MoonPath(cairo_t* cr, double x, double y, double r) {
  const double dx = r * 0.55, dy = -r * 0.15, r2 = r * 0.8;
  // d is the distance between the two centres, and a is how far along that line the chord through
  // the crossings lies. For r = 10, d is about 5.7 and a about 6.0. r must be above zero, because
  // d is a divisor.
  const double d = std::hypot(dx, dy), a = (r * r - r2 * r2 + d * d) / (2 * d);
  const double h = std::sqrt(r * r - a * a);
  const double px = x + a * dx / d, py = y + a * dy / d;
  const double ux = -dy / d * h, uy = dx / d * h;
  double upX = px - ux, upY = py - uy, lowX = px + ux, lowY = py + uy;
  if (upY > lowY) std::swap(upX, lowX), std::swap(upY, lowY);
  const double up1 = std::atan2(upY - y, upX - x), low1 = std::atan2(lowY - y, lowX - x);
  double up2 = std::atan2(upY - (y + dy), upX - (x + dx));
  const double low2 = std::atan2(lowY - (y + dy), lowX - (x + dx));
  // Both arcs must take the left side of their discs. Adding a full turn to the upper angle makes
  // the outer arc run from the low crossing through the bottom, left and top, and the inner one
  // return through its own left side.
  if (up2 < low2) up2 += 2 * M_PI;
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, low1, up1 < low1 ? up1 + 2 * M_PI : up1);
  cairo_arc_negative(cr, x + dx, y + dy, r2, up2, low2);
  cairo_close_path(cr);
}

void SymbolPath(cairo_t* cr, int colour, double x, double y, double r) {
  switch (colour) {
    case 0:
      CirclePath(cr, x, y, r * 0.9);
      break;
    case 1:
      RoundRectPath(cr, x - r * 0.8, y - r * 0.8, r * 1.6, r * 1.6, r * 0.15);
      break;
    case 2: {
      const double t[] = {x, y - r, x + r * 1.05, y + r * 0.8, x - r * 1.05, y + r * 0.8};
      PolyPath(cr, t, 3);
      break;
    }
    case 3: {
      const double d[] = {x, y - r * 1.15, x + r, y, x, y + r * 1.15, x - r, y};
      PolyPath(cr, d, 4);
      break;
    }
    case 4:
      // An upright five-pointed star reaches less far down than up, so its centre is lowered: for
      // r = 10 it spans 11 above y to about 10.7 below.
      StarPath(cr, x, y + r * 0.1, r * 1.2, r * 0.58, 5);
      break;
    case 5: {
      const double a = r * 0.36, b = r * 0.95;
      const double c[] = {x - a, y - b, x + a, y - b, x + a, y - a, x + b, y - a,
                          x + b, y + a, x + a, y + a, x + a, y + b, x - a, y + b,
                          x - a, y + a, x - b, y + a, x - b, y - a, x - a, y - a};
      PolyPath(cr, c, 12);
      break;
    }
    case 6:  // heart: two lobes and a point
      cairo_new_sub_path(cr);
      cairo_move_to(cr, x, y + r * 0.95);
      cairo_curve_to(cr, x - r * 0.6, y + r * 0.45, x - r * 1.1, y + r * 0.05, x - r * 1.0,
                     y - r * 0.4);
      cairo_curve_to(cr, x - r * 0.9, y - r * 0.95, x - r * 0.15, y - r * 1.0, x, y - r * 0.45);
      cairo_curve_to(cr, x + r * 0.15, y - r * 1.0, x + r * 0.9, y - r * 0.95, x + r * 1.0,
                     y - r * 0.4);
      cairo_curve_to(cr, x + r * 1.1, y + r * 0.05, x + r * 0.6, y + r * 0.45, x, y + r * 0.95);
      cairo_close_path(cr);
      break;
    case 7:
      MoonPath(cr, x, y, r);
      break;
    case 8:  // drop: round bottom, point on top
      cairo_new_sub_path(cr);
      cairo_move_to(cr, x, y - r * 1.15);
      cairo_curve_to(cr, x + r * 0.4, y - r * 0.5, x + r * 0.85, y - r * 0.1, x + r * 0.85,
                     y + r * 0.3);
      // With y pointing down, angles 0 to pi sweep through the bottom, starting where the
      // right-hand curve ended.
      cairo_arc(cr, x, y + r * 0.3, r * 0.85, 0, M_PI);
      cairo_curve_to(cr, x - r * 0.85, y - r * 0.1, x - r * 0.4, y - r * 0.5, x, y - r * 1.15);
      cairo_close_path(cr);
      break;
    default:  // ring: a thick hollow circle
      CirclePath(cr, x, y, r * 0.95);
      cairo_new_sub_path(cr);
      // The hole runs against the outer circle, so the two windings cancel and the fill leaves it
      // empty. The same direction would give a solid disc.
      cairo_arc_negative(cr, x, y, r * 0.45, 2 * M_PI, 0);
      cairo_close_path(cr);
      break;
  }
}
}  // namespace

void DrawBlockSymbol(cairo_t* cr, int colour, double x, double y, double r, Rgb fill) {
  // A slightly heavier outline than the block's own, so light symbols hold on light blocks.
  Surface(
      cr, [=](cairo_t* c) { SymbolPath(c, colour, x, y, r); }, fill, Light::None, 1.25);
}
