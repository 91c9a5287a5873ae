// The main menu backdrop (frame 0), drawn by the game at three times its size: a soft burst of
// purple rays behind the title that fades into a calm deep blue over the lower third, where the
// button row sits. The edge colour matches the menu's clear colour.
#include <cmath>

#include "images/canvas.h"
#include "images/fixed_random.h"
#include "images/sheets.h"

namespace {
constexpr double kGlowX = 128, kGlowY = 88;  // behind the title
constexpr Rgb kEdge{0.0, 0.0, 0.314};        // the menu clears to (0, 0, 80)
}  // namespace

void DrawMenuFrame(cairo_t* cr, int frame) {
  if (frame != 0) return;
  cairo_pattern_t* glow = cairo_pattern_create_radial(kGlowX, kGlowY, 0, kGlowX, kGlowY, 150);
  cairo_pattern_add_color_stop_rgb(glow, 0, 0.42, 0.20, 0.62);
  cairo_pattern_add_color_stop_rgb(glow, 0.45, 0.18, 0.10, 0.48);
  cairo_pattern_add_color_stop_rgb(glow, 1, kEdge.r, kEdge.g, kEdge.b);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);

  // Rays, faded out towards the bottom so the button row stays calm.
  cairo_push_group(cr);
  for (int i = 0; i < 18; ++i) {
    const double a0 = (i * 20.0) * M_PI / 180, a1 = a0 + 10.0 * M_PI / 180;
    cairo_move_to(cr, kGlowX, kGlowY);
    cairo_line_to(cr, kGlowX + std::cos(a0) * 400, kGlowY + std::sin(a0) * 400);
    cairo_line_to(cr, kGlowX + std::cos(a1) * 400, kGlowY + std::sin(a1) * 400);
    cairo_close_path(cr);
  }
  cairo_set_source_rgba(cr, 0.65, 0.45, 1.0, 0.16);
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, 0, 256);
  cairo_pattern_add_color_stop_rgba(fade, 0.0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(fade, 0.5, 0, 0, 0, 0.8);
  cairo_pattern_add_color_stop_rgba(fade, 0.66, 0, 0, 0, 0);
  cairo_mask(cr, fade);
  cairo_pattern_destroy(fade);

  // The calm lower band: a smooth blend into the clear colour.
  cairo_pattern_t* calm = cairo_pattern_create_linear(0, 140, 0, 200);
  cairo_pattern_add_color_stop_rgba(calm, 0, kEdge.r, kEdge.g, kEdge.b, 0);
  cairo_pattern_add_color_stop_rgba(calm, 1, kEdge.r, kEdge.g, kEdge.b, 0.85);
  cairo_set_source(cr, calm);
  cairo_rectangle(cr, 0, 140, 256, 116);
  cairo_fill(cr);
  cairo_pattern_destroy(calm);

  // A sprinkle of small stars in the upper part, from a fixed seed.
  FixedRandom rnd(12345);
  auto next = [&rnd] { return rnd.Next(); };
  for (int i = 0; i < 40; ++i) {
    const double x = next() * 256, y = next() * 150, r = 0.3 + next() * 0.6;
    cairo_set_source_rgba(cr, 1, 1, 1, 0.25 + 0.5 * next() * (1 - y / 160));
    CirclePath(cr, x, y, r);
    cairo_fill(cr);
  }
}
