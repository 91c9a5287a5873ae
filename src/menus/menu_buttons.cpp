// Pieces shared by the menu screens' buttons.
#include "app/my_app.h"
#include "assets/image_frames.h"

// Button's own test, so the two can never disagree; the record it queues is taken back, since
// the caller has drawn the face itself.
int MyApp::ButtonHitOnly(int image, float x, float y) {
  const int queued = drawCount;
  Button(image, x, y, 0);
  drawCount = queued;
  return buttonHit;
}

// The options cog: outer ring, middle gear and hub turning at their own speeds. The rotation is
// left at the hub's.
void MyApp::DrawCog(float x, float y) {
  SetRot(-0.66f * buttonSpin);
  DrawImg(Image::Buttons, x, y, ButtonFrame::CogRing);
  SetRot(0.33f * buttonSpin);
  DrawImg(Image::Buttons, x, y, ButtonFrame::CogGear);
  SetRot(buttonSpin);
  DrawImg(Image::Buttons, x, y, ButtonFrame::CogHub);
}
