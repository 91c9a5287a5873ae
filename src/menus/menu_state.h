// The main menu's state: the pack chosen, the options and credits boxes' cursors and scroll, and
// the pack row's cursor, scroll and spinning cog. MyApp is a MenuState (as it is its Settings).
// Two lists, since a dump has the pause panel's fields between them (dumps keep their order).
#pragma once

#include <string>

#include "app/scalar_list.h"

#define MENU_BOXES_SCALARS(X)    \
  X(int, selectedPack, 0)        \
  X(int, optionsCursor, 0)       \
  X(int, optionsKeyLatch, 0)     \
  X(int, optionsPointerLatch, 0) \
  X(float, creditsScroll, 0.0f)  \
  X(int, creditsLine, 0)         \
  X(int, menuSlide, 0)

#define MENU_ROW_SCALARS(X)      \
  X(int, menuCursor, 0)          \
  X(float, scrollPos, 0.0f)      \
  X(float, scrollTarget, 0.0f)   \
  X(float, scrollMomentum, 0.0f) \
  X(float, dragVelocity, 0.0f)   \
  X(int, scrollSettle, 0)        \
  X(float, buttonSpin, 0.0f)

struct MenuState {
  MENU_BOXES_SCALARS(SCALAR_DECLARE)
  MENU_ROW_SCALARS(SCALAR_DECLARE)

  void DumpMenuBoxes(std::string& out) const { MENU_BOXES_SCALARS(SCALAR_DUMP) }
  void DumpMenuRow(std::string& out) const { MENU_ROW_SCALARS(SCALAR_DUMP) }
};
