// Virtual button codes (what PlayKey and PlayKeyAll take) and the slots of MyApp::virtualButtons
// that extra button states are written into.
#pragma once

namespace Btn {
enum Code : int {
  Up = 0,
  Left = 3,
  Right = 5,
  Down = 8,
  A = 10,
  B = 11,
  X = 12,
  Y = 13,
  L1 = 14,
  R1 = 15,
  Back = 99,
};
}  // namespace Btn

// virtualButtons[20]: slots 0 to 15 count for the code of the same number; 16 and 17 (iCade) and 19
// (the platform's Back key, hits since the last update) count for Back.
namespace VirtualSlot {
enum Slot : int {
  ICadeBack1 = 16,
  ICadeBack2 = 17,
  BackKey = 19,
};
constexpr int kCount = 20;
}  // namespace VirtualSlot

// MyApp::inputMethod: what drives the current run; it picks the button glyphs and whether Up jumps.
namespace InputMethod {
constexpr int Keyboard = 0;
constexpr int Pad = 1;
constexpr int Pointer = 2;  // mouse or touch: the cursor is drawn
}  // namespace InputMethod

// MyApp::padDrag: what the finger put down while paused does to the on-screen pad.
namespace PadDrag {
constexpr int None = 0;       // no finger down
constexpr int Dragging = 1;   // put down on the pad's middle: the pad follows it
constexpr int Elsewhere = 2;  // put down anywhere else: the pad stays, its arrows press
}  // namespace PadDrag

// What the on-screen pad's controls cover: the picture above `top` is free of them, and so is the
// band between the arrows' right edge and the buttons' left edge.
struct PadBounds {
  float top = 0.0f, arrowsRight = 0.0f, buttonsLeft = 0.0f;
};
