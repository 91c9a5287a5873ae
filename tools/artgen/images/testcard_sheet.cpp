// A television test card circle: a grid on grey, colour bars above a dark station band, grey steps
// and frequency gratings below it, rings and a centre cross. The credits roll their white lines
// through the middle of the card (and the quit question writes over it at three times the size),
// so the band is dark wherever that text stands: +-56 px around the centre, full circle width.
#include <cmath>

#include "images/canvas.h"
#include "images/sheets.h"

namespace {

constexpr double kCardCentre = 128, kCardRadius = 124;  // centre and radius
constexpr double kBandTop = 72, kBandBottom = 184;      // the dark band behind the text
constexpr Rgb kBand{0.07, 0.07, 0.09};
constexpr Rgb kBandLine{0.22, 0.22, 0.26};  // rings and cross where they cross the band

void Grid(cairo_t* cr) {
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
}

// Eight columns across the circle's width at the band's edges.
void Columns(cairo_t* cr, double y, double h, Rgb (*colour)(int)) {
  for (int i = 0; i < 8; ++i) {
    SetColour(cr, colour(i));
    cairo_rectangle(cr, 16 + i * 28, y, 28, h);
    cairo_fill(cr);
  }
}

Rgb Bar(int i) {
  constexpr Rgb kBars[8] = {{1, 1, 1}, {1, 1, 0}, {0, 1, 1}, {0, 1, 0},
                            {1, 0, 1}, {1, 0, 0}, {0, 0, 1}, {0, 0, 0}};
  return kBars[i];
}

Rgb Step(int i) {
  const double g = i / 7.0;
  return {g, g, g};
}

void Gratings(cairo_t* cr, double y, double h) {
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
  cairo_rectangle(cr, 0, y, 256, h);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  for (int i = 0; i < 5; ++i)
    for (int k = 0; k < 4; ++k) {
      const double w = 4 - i * 0.7;
      cairo_rectangle(cr, 64 + i * 30 + k * 2 * w, y + 3, w, h - 6);
    }
  cairo_fill(cr);
}

// The rings, white on the card and dim inside the band, so no bright line runs through the text.
void Rings(cairo_t* cr) {
  for (const bool band : {false, true}) {
    cairo_save(cr);
    if (band) {
      cairo_rectangle(cr, 0, kBandTop, 256, kBandBottom - kBandTop);
      cairo_clip(cr);
      SetColour(cr, kBandLine);
    } else {
      cairo_rectangle(cr, 0, 0, 256, kBandTop);
      cairo_rectangle(cr, 0, kBandBottom, 256, 256 - kBandBottom);
      cairo_clip(cr);
      cairo_set_source_rgb(cr, 1, 1, 1);
    }
    for (const double rr : {kCardRadius - 1.5, 80.0}) {
      cairo_set_line_width(cr, rr > 100 ? 3 : 2);
      CirclePath(cr, kCardCentre, kCardCentre, rr);
      cairo_stroke(cr);
    }
    cairo_restore(cr);
  }
}

}  // namespace

void DrawTestcard(cairo_t* cr, int) {
  cairo_save(cr);
  CirclePath(cr, kCardCentre, kCardCentre, kCardRadius);
  cairo_clip(cr);
  Grid(cr);
  Columns(cr, 40, kBandTop - 40, Bar);
  Columns(cr, kBandBottom, 22, Step);
  Gratings(cr, kBandBottom + 22, 18);
  SetColour(cr, kBand);
  cairo_rectangle(cr, 0, kBandTop, 256, kBandBottom - kBandTop);
  cairo_fill(cr);
  // Thin grey rules edge the band, like a station caption box.
  SetColour(cr, kBandLine);
  cairo_rectangle(cr, 0, kBandTop + 2, 256, 1);
  cairo_rectangle(cr, 0, kBandBottom - 3, 256, 1);
  cairo_fill(cr);
  cairo_restore(cr);
  Rings(cr);
  // The centre cross, dim: the text crosses it.
  SetColour(cr, kBandLine);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, kCardCentre - 14, kCardCentre);
  cairo_line_to(cr, kCardCentre + 14, kCardCentre);
  cairo_move_to(cr, kCardCentre, kCardCentre - 14);
  cairo_line_to(cr, kCardCentre, kCardCentre + 14);
  cairo_stroke(cr);
}
