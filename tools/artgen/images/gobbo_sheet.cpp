// The creature sheet: frames 0-49 face right, 50-99 are the same poses mirrored.
#include "images/canvas.h"
#include "images/gobbo_pose.h"
#include "images/sheets.h"

namespace {
// The pose of each right-facing frame; false for frames the game never shows.
bool PoseOf(int f, GobboPose& p) {
  const bool full = (f >= 15 && f <= 18) || f >= 45;
  if (full) p.cheeks = 1;
  const int walk = f >= 45 && f <= 48 ? f - 45 : f;
  if (walk <= 3 && (f <= 3 || f >= 45) && f != 49) {  // stand and walk cycle
    constexpr double sx[4] = {1, 1.06, 0.96, 1.04}, sy[4] = {1, 0.93, 1.05, 0.95};
    constexpr double lift[4] = {0, 0, 1.5, 0};
    constexpr int feet[4] = {0, 1, 0, 2};
    constexpr double spread[4] = {0, 1.5, 0, 1.5};
    p.squashX = sx[walk], p.squashY = sy[walk], p.lift = lift[walk];
    p.feet = feet[walk], p.footSpread = spread[walk];
    return true;
  }
  if (f == 4 || f == 49) {  // hop and fall: stretched, arms up
    p.squashX = 0.9, p.squashY = 1.12, p.lift = 2, p.arms = 1, p.feet = 3;
    return true;
  }
  const int climb = f >= 15 && f <= 18 ? f - 10 : f;
  if (climb >= 5 && climb <= 8) {  // 5 crouch, 6-8 reaching up the step
    if (climb == 5) {
      p.squashX = 1.1, p.squashY = 0.86, p.arms = 4;
    } else {
      constexpr int arms[3] = {2, 1, 3};
      p.squashX = 0.92, p.squashY = 1.1, p.lift = 3 + (climb - 6), p.feet = 3;
      p.arms = arms[climb - 6], p.lean = -6;
    }
    return true;
  }
  const bool down = f >= 30;
  const int step = f % 10;  // 10-14 opening, 20-24 closing and gulping
  if ((f >= 10 && f <= 14) || (f >= 30 && f <= 34)) {
    p.mouth = 0.2 + 0.2 * step;
  } else if ((f >= 20 && f <= 24) || (f >= 40 && f <= 44)) {
    // The mouth shuts on the block, a chewing squash and bob, then the full cheeks the creature
    // carries the block with.
    constexpr double mouth[5] = {1, 0.55, 0, 0, 0}, cheeks[5] = {0, 0, 1, 1, 1},
                     squash[5] = {1, 1, 0.93, 1.05, 1};
    p.mouth = mouth[step], p.cheeks = cheeks[step], p.squashY = squash[step];
    p.squashX = 2 - squash[step];
  } else {
    return false;
  }
  if (down) {
    p.mouthDown = true;
    p.lean = (f < 40 ? 8 * step + 10 : 10 + 8 * (4 - step));
    p.lift = 2;
  } else {
    p.lean = 4 * p.mouth;
  }
  return true;
}
}  // namespace

void DrawGobboFrame(cairo_t* cr, int frame) {
  GobboPose pose;
  if (!PoseOf(frame % 50, pose)) return;
  if (frame >= 50) {
    cairo_translate(cr, 48, 0);
    cairo_scale(cr, -1, 1);
  }
  DrawGobbo(cr, pose);
}
