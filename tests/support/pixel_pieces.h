// Counts the separate pieces of a picture: sets of inked pixels that join by edges, or by edges
// and corners. Text tests use it to see whether a letter holds together as one shape.
#pragma once

#include <functional>
#include <vector>

// inked(x, y) for 0 <= x < width, 0 <= y < height.
inline int CountPieces(int width, int height, const std::function<bool(int, int)>& inked,
                       bool cornersJoin = false) {
  std::vector<char> seen(static_cast<size_t>(width) * height, 0);
  std::vector<int> stack;
  int pieces = 0;
  for (int start = 0; start < width * height; ++start) {
    if (seen[start] || !inked(start % width, start / width)) continue;
    ++pieces;
    seen[start] = 1;
    stack.push_back(start);
    while (!stack.empty()) {
      const int x = stack.back() % width, y = stack.back() / width;
      stack.pop_back();
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          if ((dx == 0 && dy == 0) || (!cornersJoin && dx != 0 && dy != 0)) continue;
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
          const int i = ny * width + nx;
          if (seen[i] || !inked(nx, ny)) continue;
          seen[i] = 1;
          stack.push_back(i);
        }
    }
  }
  return pieces;
}
