/*
 * Checks the scancode table both ways: a mapped key must give its code, and a scancode without
 * one, negative included, must give 0.
 */
#include <gtest/gtest.h>

#include "platform/sdl/input/keyboard_map.h"

// Scancodes are the USB keyboard usage numbers, the same on every layout.
TEST(KeyboardMap, PhysicalKeysToKeyCodes) {
  // Scancodes may share a code: 40 and 88 both give 13.
  const std::pair<int, int> keys[] = {
      {4, 65},   {29, 90},  {30, 49},  {38, 57},  {39, 48},  {58, 112},  {59, 113},
      {61, 115}, {68, 122}, {69, 123}, {40, 13},  {88, 13},  {41, 27},   {42, 8},
      {43, 9},   {44, 32},  {53, 192}, {76, 46},  {79, 39},  {80, 37},   {81, 40},
      {82, 38},  {224, 17}, {228, 17}, {225, 16}, {229, 16}, {270, 416},
  };
  for (auto [scancode, code] : keys) EXPECT_EQ(KeyCodeForScancode(scancode), code) << scancode;
  for (int unmapped : {0, 70, 226, 227, 511, -1}) EXPECT_EQ(KeyCodeForScancode(unmapped), 0);
}
