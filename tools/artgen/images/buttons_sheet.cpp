// Round menu buttons: 0 a pack, 1 silver-rimmed, 2 gold with a star, 4-7 locked (a padlock on
// grey, four frames of static), 8-10 the options cog as three layers that turn separately
// (outer ring, middle gear, hub), 12 a plain dial face. The game writes a number over the packs.
#include <cmath>
#include <utility>

#include "images/canvas.h"
#include "images/fixed_random.h"
#include "images/sheets.h"

namespace {
constexpr double kButtonCentre = 32;
constexpr Rgb kPack{0.20, 0.55, 0.95};
constexpr Rgb kSilver{0.80, 0.83, 0.90};
constexpr Rgb kGold{1.0, 0.78, 0.18};
constexpr Rgb kSteel{0.62, 0.66, 0.74};
constexpr Rgb kPlate{0.16, 0.14, 0.24};  // behind the number on locked buttons

void Disc(cairo_t* cr, double r, Rgb c, Light light = Light::Round, double outline = 1.5) {
  Surface(
      cr, [=](cairo_t* k) { CirclePath(k, kButtonCentre, kButtonCentre, r); }, c, light, outline,
      3);
}

void PackButton(cairo_t* cr, Rgb rim) {
  Disc(cr, 29, rim);
  Disc(cr, 21, kPack.Shade(), Light::None, 1);  // darker face so the white number reads
  Disc(cr, 19.5, kPack, Light::Round, 0);
}

void Locked(cairo_t* cr, int frame) {
  Disc(cr, 29, {0.55, 0.56, 0.60});
  // Static: a different fixed sprinkle of light and dark flecks in each frame.
  FixedRandom rnd(977u * (frame + 1));
  auto next = [&rnd] { return rnd.Next(); };
  cairo_save(cr);
  CirclePath(cr, kButtonCentre, kButtonCentre, 27.5);
  cairo_clip(cr);
  for (int i = 0; i < 90; ++i) {
    const double x = next() * 64, y = next() * 64, w = 1 + next() * 3;
    const double g = next() < 0.5 ? 0.35 : 0.8;
    cairo_set_source_rgba(cr, g, g, g + 0.03, 0.7);
    cairo_rectangle(cr, x, y, w, 1);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // The padlock: a gold case round a dark plate, placed so the number the game writes just right
  // of the button's centre lands on the plate, white on dark; the keyhole sits below it.
  constexpr double kArcY = 23, kArcR = 7.5, kLegY = 27;
  for (const auto& [width, colour] : {std::pair{5.0, kInk}, std::pair{2.5, kSteel.Light()}}) {
    cairo_set_line_width(cr, width);
    SetColour(cr, colour);
    cairo_arc(cr, kButtonCentre, kArcY, kArcR, M_PI, 2 * M_PI);
    cairo_line_to(cr, kButtonCentre + kArcR, kLegY);
    cairo_move_to(cr, kButtonCentre - kArcR, kLegY);
    cairo_line_to(cr, kButtonCentre - kArcR, kArcY);
    cairo_stroke(cr);
  }
  Surface(
      cr, [](cairo_t* k) { RoundRectPath(k, kButtonCentre - 13, 24.5, 26, 22, 3); }, kGold,
      Light::Flat, 1.5, 2);
  Surface(
      cr, [](cairo_t* k) { RoundRectPath(k, kButtonCentre - 10, 27, 20, 17, 2); }, kPlate,
      Light::None, 1);
  SetColour(cr, kGold);
  CirclePath(cr, kButtonCentre, 39.5, 1.8);
  cairo_fill(cr);
  cairo_rectangle(cr, kButtonCentre - 0.8, 39.5, 1.6, 3.2);
  cairo_fill(cr);
}

void GearPath(cairo_t* cr, double rOut, double rIn, double hole, int teeth) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < teeth * 4; ++i) {
    const double a = (i + 0.5) * 2 * M_PI / (teeth * 4);
    const double r = (i % 4 < 2) ? rOut : rIn;
    cairo_line_to(cr, kButtonCentre + std::cos(a) * r, kButtonCentre + std::sin(a) * r);
  }
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, kButtonCentre, kButtonCentre, hole, 2 * M_PI, 0);
  cairo_close_path(cr);
}

void CogRing(cairo_t* cr) {
  Surface(
      cr, [](cairo_t* k) { GearPath(k, 31, 27, 22, 12); }, kSteel, Light::Flat, 1.5, 2);
}

void CogGear(cairo_t* cr) {
  Surface(
      cr, [](cairo_t* k) { GearPath(k, 21, 16.5, 9.5, 8); }, {1.0, 0.70, 0.20}, Light::Flat, 1.5,
      2);
}

void CogHub(cairo_t* cr) {
  Disc(cr, 8.5, kSteel.Light());
  cairo_set_line_width(cr, 2);
  SetColour(cr, kInk);
  cairo_move_to(cr, kButtonCentre - 4.5, kButtonCentre);
  cairo_line_to(cr, kButtonCentre + 4.5, kButtonCentre);
  cairo_stroke(cr);
}

void Dial(cairo_t* cr) {
  Disc(cr, 28, {0.96, 0.96, 0.92}, Light::Round);
  SetColour(cr, kInk);
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6, r0 = i % 3 ? 22 : 19;
    cairo_set_line_width(cr, i % 3 ? 1 : 2);
    cairo_move_to(cr, kButtonCentre + std::cos(a) * r0, kButtonCentre + std::sin(a) * r0);
    cairo_line_to(cr, kButtonCentre + std::cos(a) * 25, kButtonCentre + std::sin(a) * 25);
    cairo_stroke(cr);
  }
  CirclePath(cr, kButtonCentre, kButtonCentre, 2.5);
  cairo_fill(cr);
}
}  // namespace

void DrawButtonFrame(cairo_t* cr, int frame) {
  switch (frame) {
    case 0:
      PackButton(cr, kPack.Light());
      break;
    case 1:
      PackButton(cr, kSilver);
      break;
    case 2: {
      PackButton(cr, kGold);
      Surface(
          cr, [](cairo_t* k) { StarPath(k, kButtonCentre, kButtonCentre + 1, 21, 10, 5); },
          {0.95, 0.55, 0.05}, Light::Round, 1.5, 2);
      // A deep amber centre under the number, which the game writes just right of the middle.
      Surface(
          cr, [](cairo_t* k) { CirclePath(k, kButtonCentre + 1, kButtonCentre, 8); },
          {0.58, 0.26, 0.04}, Light::None, 1);
      break;
    }
    case 4:
    case 5:
    case 6:
    case 7:
      Locked(cr, frame);
      break;
    case 8:
      CogRing(cr);
      break;
    case 9:
      CogGear(cr);
      break;
    case 10:
      CogHub(cr);
      break;
    case 12:
      Dial(cr);
      break;
    default:
      break;
  }
}
