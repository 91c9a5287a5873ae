// Virtual buttons: keyboard, pad buttons, the left stick and the extra button states merged
// into one "is button c down on port p" question, and the key lock that makes one press one
// action.
#include <array>

#include "app/my_app.h"
#include "input/bindings.h"

namespace {

constexpr float kStickThreshold = 0.4f;  // strict: a stick at exactly 0.4 is not pushed

// The virtual buttons the key lock waits on, in the order they are tested.
constexpr int kLatchCodes[] = {Btn::Up, Btn::Left, Btn::Right, Btn::Down, Btn::A,   Btn::B,
                               Btn::X,  Btn::Y,    Btn::L1,    Btn::R1,   Btn::Back};

bool AnyKeyDown(Platform& p, const ActionKeys& k, bool iCadeOn) {
  for (const int key : k.keys) {
    if (key == 0) break;
    if ((!iCadeOn || ReadWithICade(key)) && p.KeyDown(key)) return true;
  }
  return false;
}

}  // namespace

float MyApp::StickX(int stick, int port) { return port < 0 ? 0.0f : p().JoyX(stick, port); }

float MyApp::StickY(int stick, int port) {
  if (port < 0) return 0.0f;
  // Stick 0 is turned to screen direction, down positive.
  return stick == 0 ? -p().JoyY(0, port) : p().JoyY(stick, port);
}

int MyApp::PlayKey(int code, int useStick, int port) {
  if (port < -1) return 0;
  if (iCadeControls != 0 && iCadeControls != 1) return 0;
  const Binding* b = FindBinding(code);
  if (b == nullptr) return 0;
  Platform& pf = p();
  const bool padPort = port >= 0 && port <= 3;
  const ActionKeys& keys = bindings.Of(b->action);
  if (AnyKeyDown(pf, keys, iCadeControls == 1)) return 1;
  if (padPort) {
    for (int button : keys.pads)
      if (button >= 0 && pf.KeyDown(Key::JoyKey(port, button))) return 1;
  }
  if (padPort && iCadeControls == 0 && useStick == 1) {
    switch (b->stick) {
      case Stick::Up:
        if (StickY(0, port) < -kStickThreshold) return 1;
        break;
      case Stick::Down:
        if (StickY(0, port) > kStickThreshold) return 1;
        break;
      case Stick::Left:
        if (pf.JoyX(0, port) < -kStickThreshold) return 1;
        break;
      case Stick::Right:
        if (pf.JoyX(0, port) > kStickThreshold) return 1;
        break;
      case Stick::None:
        break;
    }
  }
  for (int slot : b->slots)
    if (slot >= 0 && virtualButtons[slot] != 0) return 1;
  return 0;
}

bool MyApp::ActionHit(int action, int padPorts, bool letters) {
  Platform& pf = p();
  const ActionKeys& k = bindings.Of(action);
  for (const int key : k.keys) {
    if (key == 0) break;
    if ((letters || ReadWithICade(key)) && pf.KeyHit(key) != 0) return true;
  }
  return ActionPadHit(action, padPorts);
}

bool MyApp::ActionHitWith(int action, int modifier, bool letters) {
  for (const int key : bindings.Of(action).keys) {
    if (key == 0) break;
    if ((letters || ReadWithICade(key)) && p().KeyHitWith(key, modifier)) return true;
  }
  return false;
}

bool MyApp::ActionPadHit(int action, int padPorts) {
  for (const int button : bindings.Of(action).pads) {
    if (button < 0) break;
    for (int port = 0; port < padPorts; ++port)
      if (p().KeyHit(Key::JoyKey(port, button)) != 0) return true;
  }
  return false;
}

bool MyApp::ActionKeyDown(int action) {
  for (const int key : bindings.Of(action).keys) {
    if (key == 0) break;
    if (p().KeyDown(key) != 0) return true;
  }
  return false;
}

int MyApp::PlayKeyAll(int code, int useStick) {
  int n = 0;
  for (int port = 0; port < 4; ++port) n += PlayKey(code, useStick, port);
  return n;
}

void MyApp::ReadBackKey() { virtualButtons[VirtualSlot::BackKey] = p().KeyHit(Key::Back); }

void MyApp::UpdateLatches() {
  bool held = false;
  for (int code : kLatchCodes) {
    if (PlayKeyAll(code, 1)) {
      held = true;
      break;
    }
  }
  if (!held) keyLatch = 0;
  if (PlayKeyAll(Btn::Back, 1) && keyLatch == 0 && pointerLatch == 0 &&
      screenMode == ScreenMode::MainMenu &&
      (creditsOpen == 1 || optionsOpen == 1 || badgesOpen == 1)) {
    // Back on the main menu closes its boxes; the options box closes itself.
    creditsOpen = 0;
    badgesOpen = 0;
    TakeInput();
  }
  if (optionsOpen == 1 || controlsOpen == 1) {
    // Everything beneath the options box or the controls screen sees its input taken.
    TakeInput();
  }
}

void MyApp::ClearVirtualButtons() {
  for (int i = 0; i < VirtualSlot::BackKey; ++i) virtualButtons[i] = 0;
}

void MyApp::ClearOneShotButtons() {
  for (int i = 0; i < VirtualSlot::BackKey; ++i)
    if (virtualButtons[i] == 1) virtualButtons[i] = 0;
}

void MyApp::ChooseInputMethod() {
  static constexpr int kChoiceButtons[] = {Btn::A, Btn::B, Btn::X, Btn::Y};
  auto anyDown = [this](int port) {
    for (int code : kChoiceButtons) {
      if (PlayKey(code, 1, port)) return true;
    }
    return false;
  };
  inputMethod = InputMethod::Keyboard;
  for (int port = 3; port >= 0; --port)
    if (anyDown(port)) inputMethod = InputMethod::Pad;
  // The keyboard shows on every port; a press seen without any pad is the keyboard's.
  if (anyDown(-1)) inputMethod = InputMethod::Keyboard;
}
