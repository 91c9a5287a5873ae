// Laying a screen out for the window's shape: boxes of one size in rows that wrap to the width
// they are given. A screen keeps its layout in one function that places every button it shows,
// and both its drawing and its pointer read the boxes from there.
#pragma once

struct LayoutBox {
  float x = 0.0f, y = 0.0f, w = 0.0f, h = 0.0f;
  bool Holds(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
  float Right() const { return x + w; }
  float Bottom() const { return y + h; }
};

// How many boxes of width itemW, gap apart, fit side by side in `width` (at least one).
int ColumnsThatFit(float width, float itemW, float gap);

// Places `count` boxes of itemW x itemH left to right from (x, y), wrapping into rows within
// `width`, into out[0 .. count - 1]. Returns the height the rows take (0 for no box).
float FlowBoxes(float x, float y, float width, float itemW, float itemH, float gap, int count,
                LayoutBox* out);
