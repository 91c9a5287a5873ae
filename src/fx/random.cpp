// Integer random numbers over the platform's one generator.
#include <cmath>

#include "app/my_app.h"

// Each integer of lo..hi; the top one is slightly less likely (0.99 of a unit wide).
int MyApp::Rand(float lo, float hi) {
  const float r = p().Rnd();
  return static_cast<int>(std::floor(r * ((hi + 0.99f) - lo) + lo));
}
