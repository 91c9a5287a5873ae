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
    {'w', 'e', 0},   // Up
    {'x', 'z', 8},   // Down
    {'a', 'q', 3},   // Left
    {'d', 'c', 5},   // Right
    {'h', 'r', 10},  // Button A
    {'j', 'n', 11},  // Button B
    {'k', 'p', 12},  // Button X
    {'y', 't', 13},  // Button Y
    {'u', 'f', 14},  // L1
    {'i', 'm', 15},  // R1
    {'o', 'g', 16},  // Back
    {'l', 'v', 17},  // Back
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
