// The pause panel's state: open or not, sliding in or out, where it is and its cursor.
// MyApp is a PausePanel.
#pragma once

#include <string>

#include "app/scalar_list.h"

#define PAUSE_PANEL_SCALARS(X) \
  X(int, pauseOpen, 0)         \
  X(int, pauseDir, 0)          \
  X(int, pauseY, 0)            \
  X(int, pauseCursor, 0)

struct PausePanel {
  PAUSE_PANEL_SCALARS(SCALAR_DECLARE)

  void DumpPausePanel(std::string& out) const { PAUSE_PANEL_SCALARS(SCALAR_DUMP) }
};
