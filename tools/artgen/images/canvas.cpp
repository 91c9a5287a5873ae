/*
 * Paints shaded, outlined shapes and supplies the path builders that describe them. Surface takes
 * a function instead of a finished path because filling and clipping use the path up, and it needs
 * the shape again, sometimes shifted. The builders only append closed outlines, so several can be
 * combined before one fill.
 */
#include "images/canvas.h"

#include <cmath>

void SetColour(cairo_t* cr, Rgb c, double alpha) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void Surface(cairo_t* cr, const PathFn& path, Rgb base, Light light, double outline, double depth) {
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  double x0, y0, x1, y1;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  SetColour(cr, base);
  cairo_fill_preserve(cr);
  cairo_clip(cr);
  if (light != Light::None) {
    // Shade: everything of the shape not covered by the shape moved up-left.
    SetColour(cr, base.Shade());
    cairo_paint(cr);
    cairo_save(cr);
    // The clip stays where it was set while the shape moves, so a shade strip up to depth wide is
    // left at the bottom right and nothing spills over the top left.
    cairo_translate(cr, -depth, -depth);
    path(cr);
    SetColour(cr, base);
    cairo_fill(cr);
    cairo_restore(cr);
    const double w = x1 - x0, h = y1 - y0;
    SetColour(cr, base.Light());
    if (light == Light::Round) {
      cairo_save(cr);
      cairo_translate(cr, x0 + w * 0.32, y0 + h * 0.27);
      cairo_rotate(cr, -0.6);
      cairo_scale(cr, w * 0.16, h * 0.10);
      cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
      // The points were transformed when added, and cairo does not save the path with the state,
      // so the ellipse survives this restore.
      cairo_restore(cr);
      cairo_fill(cr);
    } else {
      // Light strip: the shape minus itself moved down-right.
      cairo_push_group(cr);
      path(cr);
      cairo_fill(cr);
      // Clearing happens inside the group, so it erases only the light copy and not the canvas.
      // With depth 2 the strip is up to 1.2 units wide.
      cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
      cairo_translate(cr, depth * 0.6, depth * 0.6);
      path(cr);
      cairo_fill(cr);
      cairo_pop_group_to_source(cr);
      cairo_paint(cr);
    }
  }
  // This also lifts the clip, which would otherwise cut off the outer half of the outline.
  cairo_restore(cr);
  if (outline > 0) {
    cairo_save(cr);
    cairo_new_path(cr);
    path(cr);
    SetColour(cr, kInk);
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  cairo_new_path(cr);
}

void CirclePath(cairo_t* cr, double x, double y, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_close_path(cr);
}

void EllipsePath(cairo_t* cr, double x, double y, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  cairo_restore(cr);
}

// The straight sides come from cairo_arc, which draws a line from the current point to its start.
// r should be at most half of w and of h, or the corners overlap.
void RoundRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

void StarPath(cairo_t* cr, double x, double y, double r, double ri, int points, double turnDeg) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // Points and notches alternate at equal angles: five points give steps of 36 degrees, with odd
    // steps on the inner radius.
    const double a = (turnDeg + 180.0 * i / points) * M_PI / 180.0;
    const double rr = (i % 2) ? ri : r;
    cairo_line_to(cr, x + std::sin(a) * rr, y - std::cos(a) * rr);
  }
  cairo_close_path(cr);
}

void PolyPath(cairo_t* cr, const double* xy, int n) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < n; ++i) cairo_line_to(cr, xy[2 * i], xy[2 * i + 1]);
  cairo_close_path(cr);
}

void PixelSquare(cairo_t* cr, int x, int y, double size) {
  cairo_rectangle(cr, x, y, size, size);
  cairo_fill(cr);
}
