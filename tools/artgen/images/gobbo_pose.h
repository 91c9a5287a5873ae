#pragma once
// The creature, drawn from a pose: everything the animation frames vary.
#include <cairo.h>

#include "images/colour.h"

// The creature's colours, shared by every picture of it.
inline constexpr Rgb kGobboSkin{0.45, 0.86, 0.22};
inline constexpr Rgb kGobboBelly{1.0, 0.95, 0.70};
inline constexpr Rgb kGobboFeet{1.0, 0.62, 0.18};
inline constexpr Rgb kGobboMouth{0.45, 0.05, 0.12};
inline constexpr Rgb kGobboTongue{1.0, 0.45, 0.55};

struct GobboPose {
  double squashX = 1, squashY = 1;  // body shape (stretch > 1 tall)
  double lift = 0;                  // body raised above its feet, virtual pixels
  double lean = 0;                  // forward tilt of the body in degrees (towards the mouth)
  double mouth = 0;                 // 0 a closed smile .. 1 wide open
  bool mouthDown = false;           // the mouth opens at the bottom front (eating downward)
  double cheeks = 0;                // 0 .. 1 cheeks puffed around a block
  int feet = 0;                     // 0 planted, 1 front foot up, 2 back foot up, 3 dangling
  int arms = 0;                     // 0 at the sides, 1 both up, 2 front up, 3 back up, 4 forward
  double footSpread = 0;            // feet stepping apart (walk)
};

// Draws the creature facing right in a 48 x 48 frame, soles on y = 47.
void DrawGobbo(cairo_t* cr, const GobboPose& pose);
