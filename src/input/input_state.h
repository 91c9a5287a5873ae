// The input every screen of an update shares: the pointer and the touches in virtual pixels,
// read once an update from the devices (CapturePointer), the buttons held or pressed for one update
// (virtualButtons: the on-screen pad, the iCade, the system back key), the player's keys and pad
// buttons (bindings), and the latches that make one press do one thing. A screen that acts on a
// press takes it (TakeKeys, TakePointer, TakeInput): nothing after it in the update, nor in the
// updates after, sees it until the keys (UpdateLatches) or the pointer (CapturePointer) are let
// go; a drag holds the pointer as dragging (PointerDrags). MyApp is an InputState.
#pragma once

#include <string>

#include "app/scalar_list.h"
#include "input/button_codes.h"
#include "input/hint_cache.h"
#include "input/key_bindings.h"

#define INPUT_SCALARS(X)   \
  X(int, inputMethod, 0)   \
  X(int, keyLatch, 0)      \
  X(int, mouseX, 0)        \
  X(int, mouseY, 0)        \
  X(int, prevMouseX, 0)    \
  X(int, prevMouseY, 0)    \
  X(int, mouseWasDown, 0)  \
  X(int, pointerDown, 0)   \
  X(int, mouseHit, 0)      \
  X(int, pointerLatch, 0)  \
  X(int, buttonHit, 0)     \
  X(int, lastChar, 0)      \
  X(int, fullscreen, 0)    \
  X(int, padX, 0)          \
  X(int, padY, 0)          \
  X(float, padScale, 0.0f) \
  X(int, pinchActive, 0)   \
  X(int, pinchLast, 0)     \
  X(int, padDrag, 0)

struct InputState {
  INPUT_SCALARS(SCALAR_DECLARE)
  int virtualButtons[VirtualSlot::kCount] = {};
  int touchDown[10] = {};
  int touchX[10] = {};
  int touchY[10] = {};
  KeyBindings bindings;     // the player's own keys and pad buttons for every action
  mutable HintCache hints;  // the key hints of the screens that draw them every update

  // The latches: 0 free; 1 taken, until let go; the pointer 2 while it drags a list.
  void TakeKeys() { keyLatch = 1; }
  void TakePointer() { pointerLatch = 1; }
  void TakeInput() { keyLatch = pointerLatch = 1; }
  void PointerDrags() { pointerLatch = 2; }

  void DumpInput(std::string& out) const { INPUT_SCALARS(SCALAR_DUMP) }
};
