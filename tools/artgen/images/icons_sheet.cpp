// In-game icons, white with ink outlines so the game's tint colours them: 0 pause, 1 quit,
// 2 retry, 3 play (also the big start button), 6 the highlight ring drawn around the others.
#include <cmath>

#include "images/canvas.h"
#include "images/sheets.h"

namespace {
constexpr Rgb kFace{0.97, 0.97, 0.97};

// The two bars mirror each other about the disc's centre, x = 16: 10.5 to 14.5 and 17.5 to 21.5.
void Pause(cairo_t* cr) {
  Surface(
      cr, [](cairo_t* c) { CirclePath(c, 16, 16, 13); }, kFace, Light::Round, 1.5, 2);
  SetColour(cr, kInk);
  cairo_rectangle(cr, 10.5, 9, 4, 14);
  cairo_rectangle(cr, 17.5, 9, 4, 14);
  cairo_fill(cr);
}

void Quit(cairo_t* cr) {
  auto cross = [](cairo_t* c) {
    const double a = 3.2, b = 12;
    const double xy[] = {-a, -b, a,  -b, a,  -a, b,  -a, b,  a,  a,  a,
                         a,  b,  -a, b,  -a, a,  -b, a,  -b, -a, -a, -a};
    // The plus is turned 45 degrees while its points are added, so its corners reach (3.2 + 12) /
    // sqrt(2), about 10.75, from the centre on each axis. The restore resets the axes but keeps
    // the path, which Cairo does not save with the state.
    cairo_save(c);
    cairo_translate(c, 16, 16);
    cairo_rotate(c, M_PI / 4);
    PolyPath(c, xy, 12);
    cairo_restore(c);
  };
  Surface(cr, cross, kFace, Light::Flat, 1.5, 2);
}

void Retry(cairo_t* cr) {
  // Three quarters of a ring with an arrow head at its top-right end, pointing on round the gap.
  constexpr double kCx = 16, kCy = 17, kMid = 8.5, kEnd = -0.3 * M_PI;
  auto arrow = [](cairo_t* c) {
    cairo_new_sub_path(c);
    // Sweeps from -54 to 234 degrees, clockwise on screen as y points down, leaving a 72-degree
    // gap at the top. The inner arc returns the other way, closing one band from radius 5.7 to
    // 11.3.
    cairo_arc(c, kCx, kCy, kMid + 2.8, kEnd, 1.3 * M_PI);
    cairo_arc_negative(c, kCx, kCy, kMid - 2.8, 1.3 * M_PI, kEnd);
    cairo_close_path(c);
    const double px = kCx + std::cos(kEnd) * kMid, py = kCy + std::sin(kEnd) * kMid;
    const double tx = std::sin(kEnd), ty = -std::cos(kEnd);  // tangent, angle decreasing
    const double rx = std::cos(kEnd), ry = std::sin(kEnd);   // outwards
    const double xy[] = {px + tx * 7,
                         py + ty * 7,
                         px + rx * 6.5 - tx * 0.5,
                         py + ry * 6.5 - ty * 0.5,
                         px - rx * 6.5 - tx * 0.5,
                         py - ry * 6.5 - ty * 0.5};
    PolyPath(c, xy, 3);
  };
  // The head's base reaches 0.5 back into the band; winding fill keeps that overlap solid, where
  // even-odd would cut a hole.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  Surface(cr, arrow, kFace, Light::Flat, 1.5, 2);
}

void Play(cairo_t* cr) {
  // The halves mirror about y = 16, so a point moved at y needs its partner moved at 32 - y.
  auto tri = [](cairo_t* c) {
    cairo_new_sub_path(c);
    cairo_move_to(c, 9, 5);
    cairo_curve_to(c, 9, 3.5, 10.5, 3, 12, 3.8);
    cairo_line_to(c, 26, 14);
    cairo_curve_to(c, 27.5, 15, 27.5, 17, 26, 18);
    cairo_line_to(c, 12, 28.2);
    cairo_curve_to(c, 10.5, 29, 9, 28.5, 9, 27);
    cairo_close_path(c);
  };
  Surface(cr, tri, kFace, Light::Flat, 1.5, 2);
}

void Ring(cairo_t* cr) {
  auto ring = [](cairo_t* c) {
    CirclePath(c, 16, 16, 15);
    // Without a new sub-path, Cairo would join the outer circle to this arc with a line.
    cairo_new_sub_path(c);
    cairo_arc_negative(c, 16, 16, 12.5, 2 * M_PI, 0);
    cairo_close_path(c);
  };
  Surface(cr, ring, kFace, Light::None, 1);
}
}  // namespace

void DrawIconFrame(cairo_t* cr, int frame) {
  switch (frame) {
    case 0:
      Pause(cr);
      break;
    case 1:
      Quit(cr);
      break;
    case 2:
      Retry(cr);
      break;
    case 3:
      Play(cr);
      break;
    case 6:
      Ring(cr);
      break;
    default:
      break;
  }
}
