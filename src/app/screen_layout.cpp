/*
 * Places equal boxes in a wrapping grid, each position computed from the box's index alone.
 */
#include "app/screen_layout.h"

#include <algorithm>

int ColumnsThatFit(float width, float itemW, float gap) {
  // One gap is added because the last box needs none after it: (100 + 5) / (30 + 5) = 3.
  return std::max(1, static_cast<int>((width + gap) / (itemW + gap)));
}

float FlowBoxes(float x, float y, float width, float itemW, float itemH, float gap, int count,
                LayoutBox* out) {
  if (count <= 0) return 0.0f;
  const int cols = ColumnsThatFit(width, itemW, gap);
  for (int i = 0; i < count; ++i) {
    const int col = i % cols, row = i / cols;
    out[i] = {x + static_cast<float>(col) * (itemW + gap),
              y + static_cast<float>(row) * (itemH + gap), itemW, itemH};
  }
  // Rounds up: 7 boxes in 3 columns make 3 rows.
  const int rows = (count + cols - 1) / cols;
  return static_cast<float>(rows) * itemH + static_cast<float>(rows - 1) * gap;
}
