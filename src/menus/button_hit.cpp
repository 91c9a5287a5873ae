/*
 * Tests ten touch slots against the image's scaled rectangle centred on (x, y), draws nothing, and
 * leaves the result in buttonHit too.
 */
#include "app/my_app.h"

int MyApp::ButtonHitOnly(int image, float x, float y) {
  const float hw = float(imageDims[3 * image]) * artScale * drawScaleX * 0.5f;
  const float hh = float(imageDims[3 * image + 1]) * artScale * drawScaleY * 0.5f;
  buttonHit = 0;
  if (pointerDown > 0) {
    for (int i = 0; i < 10; ++i) {
      const float tx = float(touchX[i]);
      const float ty = float(touchY[i]);
      // Strict on all sides: a touch exactly on an edge misses.
      if (x - hw < tx && tx < x + hw && y - hh < ty && ty < y + hh) {
        buttonHit = 1;
        break;
      }
    }
  }
  return buttonHit;
}
