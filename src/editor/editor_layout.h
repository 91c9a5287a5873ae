// Where the room editor's parts go for the window's shape: the grid with its cell size, the
// palette, the buttons and the lines of text. Drawing and the pointer both read it.
#pragma once

#include <string_view>

#include "app/screen_layout.h"

class MyApp;

struct EditorLayout {
  static constexpr int kTiles = 23;
  static constexpr int kMaxButtons = 16;
  float cell = 16.0f, gridX = 8.0f, gridY = 24.0f;
  bool compact = false;  // short button labels and a tighter palette, for narrow windows
  bool touch = false;    // a touch screen's palette: no typed characters beside the tiles
  LayoutBox swatches[kTiles];
  int buttons = 0;  // shown buttons, in the order given
  int buttonIds[kMaxButtons] = {};
  LayoutBox buttonBoxes[kMaxButtons];
  float titleX = 8.0f, titleY = 14.0f, titleW = 624.0f;
  int titleLines = 1;
  float textX = 8.0f, textY = 400.0f, textW = 624.0f, lineH = 12.0f;
  int verdictLines = 1, saidLines = 1, helpLines[2] = {1, 1};
  float bottom = 0.0f;  // the lowest point anything reaches
  bool fits = false;    // all of it within the picture

  float GridW() const;
  float GridH() const;
  void ShiftX(float dx);  // every part moved right by dx
};

struct EditorTexts {
  std::string_view title;
  std::string_view help[2];
};

// The layout of the biggest grid that leaves everything else whole in a w x h picture. The
// texts are measured at the current text size (1).
EditorLayout LayOutEditor(const MyApp& app, float w, float h, const EditorTexts& texts,
                          const int* buttonIds, int buttons);
