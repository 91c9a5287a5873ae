// Pointer capture (mouse and touches in virtual pixels, once per update) and the on-screen
// buttons that draw themselves and test the pointers in one call.
#include <algorithm>
#include <cmath>

#include "app/my_app.h"

namespace {

constexpr int kTouches = 10;
constexpr int kPointerUp = -3717;  // where a pointer that is up sits: far outside every button

// Device pixels to virtual pixels, truncated. Before the first frame the scale is still 0, and
// the quotient is then no number or unbounded. Touch and tablet input come as any float, so
// positions are held within a reach far beyond every screen, where the difference of two of them
// is still an exact int.
constexpr float kPointerReach = 1000000.0f;

int ToVirtual(float device, float border, float scale) {
  const float v = (device - border) / scale;
  return static_cast<int>(std::isnan(v) ? 0.0f : std::clamp(v, -kPointerReach, kPointerReach));
}

}  // namespace

void MyApp::CapturePointer() {
  Platform& pf = p();
  const int wasDown = pointerDown;
  const int dw = pf.DeviceWidth();
  const float border = dw > 0 ? overscan * static_cast<float>(pf.DeviceHeight()) / dw : 0.0f;
  prevMouseX = mouseX;
  prevMouseY = mouseY;
  mouseX = ToVirtual(pf.MouseX(), overscan, scaleX);
  mouseY = ToVirtual(pf.MouseY(), border, scaleY);
  const int down = pf.KeyDown(Key::Mouse) ? 1 : 0;
  if (mouseWasDown == 0 && down) {
    // The first update of a press shows no movement.
    prevMouseX = mouseX;
    prevMouseY = mouseY;
  }
  pointerDown = down;
  mouseHit = pf.KeyHit(Key::Mouse);
  for (int i = 0; i < kTouches; ++i) {
    touchDown[i] = 0;
    touchX[i] = touchY[i] = kPointerUp;
    // A quick tap, down and up again between two updates, is down for one update where it was.
    if (pf.KeyDown(Key::Touch0 + i) || pf.KeyHit(Key::Touch0 + i)) {
      touchDown[i] = 1;
      touchX[i] = ToVirtual(pf.TouchX(i), overscan, scaleX);
      touchY[i] = ToVirtual(pf.TouchY(i), border, scaleY);
      pointerDown = 1;
    }
  }
  // A page's fingers come as touches 1 on (touch 0 is the mouse): with no mouse button down, the
  // first finger down is the pointer too, so that a finger's drag scrolls a list as the mouse's.
  // Not in a room, where fingers play through the on-screen pad and buttons, and the mouse's
  // commands (a click beside the creature walks it) would take every tap on them.
  const bool room = screenMode == ScreenMode::Playing || screenMode == ScreenMode::PracticeRoom;
  for (int i = 1; i < kTouches && down == 0 && touchDown[0] == 0 && !room; ++i) {
    if (touchDown[i] == 0) continue;
    mouseX = touchX[i];
    mouseY = touchY[i];
    if (wasDown == 0) {  // the first update of a press shows no movement
      prevMouseX = mouseX;
      prevMouseY = mouseY;
    }
    break;
  }
  mouseWasDown = down;
  if (pointerDown == 0) pointerLatch = 0;
  touchRowCount = 0;  // the screens draw their rows of buttons anew
}

namespace {

// Strictly inside: a pointer on an edge is outside.
bool Inside(const MyApp& app, int i, float left, float top, float right, float bottom) {
  const float x = static_cast<float>(app.touchX[i]);
  const float y = static_cast<float>(app.touchY[i]);
  return left < x && x < right && top < y && y < bottom;
}

// Half the drawn size of a frame of an image slot, in virtual pixels.
void HalfFrame(const MyApp& app, int image, float& hw, float& hh) {
  hw = hh = 0.0f;
  if (image < 0 || image >= 100) return;
  hw = static_cast<float>(app.imageDims[3 * image]) * app.artScale * app.drawScaleX * 0.5f;
  hh = static_cast<float>(app.imageDims[3 * image + 1]) * app.artScale * app.drawScaleY * 0.5f;
}

}  // namespace

int MyApp::Button(int image, float x, float y, int frame) {
  DrawImg(image, x, y, static_cast<float>(frame));
  float hw, hh;
  HalfFrame(*this, image, hw, hh);
  buttonHit = 0;
  if (pointerDown > 0) {
    for (int i = 0; i < kTouches; ++i) {
      if (Inside(*this, i, x - hw, y - hh, x + hw, y + hh)) {
        buttonHit = 1;
        break;
      }
    }
  }
  return buttonHit;
}

int MyApp::Button(float x, float y, int frame) { return Button(Image::Icons, x, y, frame); }

bool MyApp::Button0(int image, float x, float y, int frame) {
  DrawImg(image, x, y, static_cast<float>(frame));
  float hw, hh;
  HalfFrame(*this, image, hw, hh);
  return pointerDown > 0 && Inside(*this, 0, x - hw, y - hh, x + hw, y + hh);
}

namespace {

int AnyTouchInside(const MyApp& app, float left, float top, float right, float bottom) {
  for (int i = 0; i < kTouches; ++i)
    if (app.touchDown[i] != 0 && Inside(app, i, left, top, right, bottom)) return 1;
  return 0;
}

}  // namespace

int MyApp::Touch(float x, float y, float w, float h) {
  Rect(x, y, w, h);
  // The margin is wider on the right and below than on the left and above.
  return AnyTouchInside(*this, x - 6.0f, y - 6.0f, x + w + 12.0f, y + h + 12.0f);
}

int MyApp::MouseIn_Centered(float x, float y, float w, float h) {
  return AnyTouchInside(*this, x - w / 2.0f, y - h / 2.0f, x + w / 2.0f, y + h / 2.0f);
}
