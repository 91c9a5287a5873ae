// Reads a PNG into plain pixels, for tests and tools that look at screenshots (no SDL types).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ImagePixels {
  int width = 0, height = 0;
  std::vector<uint32_t> rgba;  // 0xRRGGBBAA, row by row
  uint32_t At(int x, int y) const { return rgba[static_cast<size_t>(y) * width + x]; }
};

// False when the file is missing or cannot be decoded.
bool ReadImageFile(const std::string& path, ImagePixels& out);
