// The state of the player's own controls: the controls screen (its cursor, the wait for a key to
// take) and eating and spitting without holding. MyApp is a ControlsState; dumped only once the
// controls are used, so that the dumps of a game with the first controls stay as they were.
#pragma once

#include <string>

#include "app/scalar_list.h"

#define CONTROLS_SCALARS(X)       \
  X(int, controlsOpen, 0)         \
  X(int, controlsCursor, 0)       \
  X(int, controlsTop, 0)          \
  X(int, controlsWaiting, 0)      \
  X(int, controlsWaitTimer, 0)    \
  X(int, controlsKeyLatch, 0)     \
  X(int, controlsPointerLatch, 0) \
  X(int, holdFreeReady, 0)        \
  X(int, holdFreeBlocked, 0)      \
  X(int, holdFreeAHeld, 0)

struct ControlsState {
  CONTROLS_SCALARS(SCALAR_DECLARE)
  std::string controlsSaid;    // the screen's last word: what changed, or what to press
  bool controlsShown = false;  // it has been opened: its fields are dumped from then on

  void DumpControls(std::string& out) const { CONTROLS_SCALARS(SCALAR_DUMP) }
};
