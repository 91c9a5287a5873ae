// iCade cabinets are keyboards: each control types one letter when pressed and another when
// released. In iCade mode those letters become held virtual buttons.
#include "app/my_app.h"

namespace {

struct ICadeControl {
  char press;
  char release;
  int slot;  // virtualButtons slot
};

constexpr ICadeControl kICadeControls[] = {
    {'w', 'e', Btn::Up},
    {'x', 'z', Btn::Down},
    {'a', 'q', Btn::Left},
    {'d', 'c', Btn::Right},
    {'h', 'r', Btn::A},
    {'j', 'n', Btn::B},
    {'k', 'p', Btn::X},
    {'y', 't', Btn::Y},
    {'u', 'f', Btn::L1},
    {'i', 'm', Btn::R1},
    {'o', 'g', VirtualSlot::ICadeBack1},
    {'l', 'v', VirtualSlot::ICadeBack2},
};

// Cabinets differ in case, so both count.
constexpr int Lower(int c) { return (c >= 'A' && c <= 'Z') ? c - 'A' + 'a' : c; }

}  // namespace

int MyApp::iCade(int on) {
  if (on == 1) {
    p().SetKeyboardEnabled(true);
    iCadeControls = 1;
    // Whatever was typed before the switch is not the cabinet's.
    do lastChar = p().GetChar();
    while (lastChar != 0);
  } else if (on == 0) {
    p().SetKeyboardEnabled(false);
    iCadeControls = 0;
    ClearVirtualButtons();
  }
  return 0;
}

void MyApp::iCadeTranslation() {
  // Every letter since the last update, in typing order: a press and its release in one update
  // cancel out.
  while ((lastChar = p().GetChar()) != 0) {
    if (lastChar < 0) continue;
    const int c = Lower(lastChar);
    for (const auto& control : kICadeControls) {
      if (c == control.press) virtualButtons[control.slot] = 2;
      if (c == control.release) virtualButtons[control.slot] = 0;
    }
  }
}
