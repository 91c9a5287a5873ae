// The main menu's way into practice: a button of its own in the top left corner (the credits
// emblem's mirror), the key P, and the left shoulder (keys B and U, a pad's LB), which the main
// menu left unused.
#include "app/my_app.h"
#include "input/bindings.h"

void MyApp::MenuPracticeButton() {
  const bool boxesClosed = creditsOpen == 0 && optionsOpen == 0 && badgesOpen == 0;
  const float x = 70.0f, y = 32.0f + 4.0f * static_cast<float>(menuSlide);
  ResetDraw();
  SetCol(40.0f, 90.0f, 40.0f, 0.8f);
  Rect(x - 56.0f, y - 14.0f, 112.0f, 28.0f);
  SetCol(120.0f, 255.0f, 120.0f, 1.0f);
  Rect(x - 56.0f, y - 14.0f, 112.0f, 2.0f);
  Rect(x - 56.0f, y + 12.0f, 112.0f, 2.0f);
  if (OnScreenControls == 1) {  // a touch screen: the button alone, no key to name
    Text(x, y, "PRACTICE", 1.0f, 1.0f);
  } else {
    Text(x, y - 4.0f, "PRACTICE", 1.0f, 1.0f);
    SetCol(200.0f, 255.0f, 200.0f, 0.8f);
    Text(x, y + 6.0f, Keys("{Practice}"), 1.0f, 1.0f);
  }
  ResetDraw();
  if (!boxesClosed || screenMode != ScreenMode::MainMenu) return;
  const bool click = pointerLatch == 0 && PointerIn(x - 56.0f, y - 14.0f, 112.0f, 28.0f);
  const bool key = keyLatch == 0 && (PlayKeyAll(Btn::L1, 1) != 0 ||
                                     ActionHit(Bind::Practice, 0, iCadeControls == 0));
  if (!click && !key) return;
  if (click) inputMethod = InputMethod::Pointer;
  PlaySFX(Sound::Confirm);
  OpenRoomSelect();
}
