#include "app/my_app.h"

// Button's own test, so the two can never disagree; the record it queues is taken back, since
// the caller has drawn the face itself.
int MyApp::ButtonHitOnly(int image, float x, float y) {
  const int queued = drawCount;
  Button(image, x, y, 0);
  drawCount = queued;
  return buttonHit;
}
