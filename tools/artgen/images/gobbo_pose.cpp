#include "images/gobbo_pose.h"

#include <cmath>

#include "images/canvas.h"

namespace {
constexpr Rgb kSkin = kGobboSkin;
constexpr Rgb kBelly = kGobboBelly;
constexpr Rgb kFeet = kGobboFeet;
constexpr Rgb kMouth = kGobboMouth;
constexpr Rgb kTongue = kGobboTongue;
constexpr double kSole = 47;
constexpr double kBodyX = 23;  // body centre x: a little back, so the open mouth fits in front

void Foot(cairo_t* cr, double x, double y) {
  Surface(
      cr, [=](cairo_t* c) { EllipsePath(c, x, y, 4.6, 2.6); }, kFeet, Light::Round, 1, 1);
}

void Arm(cairo_t* cr, double x, double y, double angleDeg, bool back) {
  const Rgb colour = back ? kSkin.Shade() : kSkin;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angleDeg * M_PI / 180);
  Surface(
      cr, [](cairo_t* c) { EllipsePath(c, 0, 4.8, 2.7, 5.6); }, colour, Light::Round, 1, 1);
  cairo_restore(cr);
}

void Eye(cairo_t* cr, double x, double y, double r, double lookX, double lookY) {
  Surface(
      cr, [=](cairo_t* c) { CirclePath(c, x, y, r); }, kWhite, Light::None, 1);
  SetColour(cr, kInk);
  CirclePath(cr, x + lookX * r * 0.38, y + lookY * r * 0.38, r * 0.52);
  cairo_fill(cr);
  SetColour(cr, kWhite);
  CirclePath(cr, x + lookX * r * 0.38 - r * 0.2, y + lookY * r * 0.38 - r * 0.22, r * 0.18);
  cairo_fill(cr);
}
}  // namespace

void DrawGobbo(cairo_t* cr, const GobboPose& p) {
  const double rx = 14.5 * p.squashX, ry = 13.0 * p.squashY;
  const double cy = kSole - 3.5 - ry - p.lift;
  const double footY = p.feet == 3 ? cy + ry + 1.5 : kSole - 2.4;
  const double spread = 5.5 + p.footSpread;
  const double backFootLift = p.feet == 2 ? 3 : 0, frontFootLift = p.feet == 1 ? 3 : 0;

  // Arm angles: 0 hangs down, 180 points straight up; raised arms stick out past the head.
  double backArm = 35, frontArm = -35;
  if (p.arms == 1) backArm = 145, frontArm = -145;
  if (p.arms == 2) frontArm = -160, backArm = 40;
  if (p.arms == 3) backArm = 160, frontArm = -40;
  if (p.arms == 4) frontArm = -95, backArm = 45;
  const bool backUp = backArm > 90;
  const double backX = kBodyX - rx * 0.82, backY = cy - ry * (backUp ? 0.25 : -0.05);
  const double frontX = kBodyX + rx * 0.74, frontY = cy - ry * (frontArm < -120 ? 0.25 : -0.35);

  if (!backUp) Arm(cr, backX, backY, backArm, true);
  Foot(cr, kBodyX - spread, footY - backFootLift);

  cairo_save(cr);
  cairo_translate(cr, kBodyX, cy);
  cairo_rotate(cr, p.lean * M_PI / 180);
  // Body with its cream belly.
  Surface(
      cr, [=](cairo_t* c) { EllipsePath(c, 0, 0, rx, ry); }, kSkin, Light::Round, 1, 2.5);
  cairo_save(cr);
  EllipsePath(cr, 0, 0, rx - 0.5, ry - 0.5);
  cairo_clip(cr);
  SetColour(cr, kBelly);
  EllipsePath(cr, rx * 0.22, ry * 0.55, rx * 0.62, ry * 0.5);
  cairo_fill(cr);
  cairo_restore(cr);

  // Mouth: a wide smile, opening to a big round gape at the front, or at the bottom front.
  const double mx = p.mouthDown ? rx * 0.45 : rx * 0.55, my = p.mouthDown ? ry * 0.72 : ry * 0.08;
  if (p.mouth <= 0.05) {
    cairo_set_line_width(cr, 1.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, kInk);
    cairo_move_to(cr, mx - 9, my - 1);
    cairo_curve_to(cr, mx - 6, my + 5, mx + 2, my + 5, mx + 6, my - 2);
    cairo_stroke(cr);
  } else {
    const double open = p.mouth;
    const double w = 5 + 5.5 * open, h = 1.5 + 7.5 * open;
    cairo_save(cr);
    cairo_translate(cr, mx + 2.5 * open, my);
    if (p.mouthDown) cairo_rotate(cr, 1.1);
    auto gape = [=](cairo_t* c) { EllipsePath(c, 0, 0, w, h); };
    Surface(cr, gape, kMouth, Light::None, 1);
    cairo_save(cr);
    EllipsePath(cr, 0, 0, w - 0.6, h - 0.6);
    cairo_clip(cr);
    SetColour(cr, kTongue);
    EllipsePath(cr, -w * 0.2, h * 0.85, w * 0.7, h * 0.45);
    cairo_fill(cr);
    SetColour(cr, kWhite);  // two little teeth at the top lip
    cairo_rectangle(cr, -w * 0.45, -h, 2, 2.2);
    cairo_rectangle(cr, w * 0.15, -h, 2, 2.2);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_restore(cr);
  }

  // Big eyes sitting on top of the head, looking where the mouth goes.
  const double lookY = p.mouthDown ? 0.9 : 0.1, lookX = p.mouthDown ? 0.45 : 0.9;
  Eye(cr, -rx * 0.2, -ry * 0.88, 5.4, lookX, lookY);
  Eye(cr, rx * 0.42, -ry * 0.8, 6.0, lookX, lookY);
  cairo_restore(cr);

  Foot(cr, kBodyX + spread, footY - frontFootLift);
  if (backUp) Arm(cr, backX, backY, backArm, false);
  Arm(cr, frontX, frontY, frontArm, false);

  // Cheeks puffed out around a held block, over the hand so the bulge reads.
  if (p.cheeks > 0) {
    const double r = 3.5 + 3.5 * p.cheeks;
    cairo_save(cr);
    cairo_translate(cr, kBodyX, cy);
    cairo_rotate(cr, p.lean * M_PI / 180);
    Surface(
        cr, [=](cairo_t* c) { EllipsePath(c, rx * 0.68, ry * 0.12, r, r * 0.88); }, kSkin,
        Light::Round, 1, 1.5);
    cairo_restore(cr);
  }
}
