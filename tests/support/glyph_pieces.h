// How many pieces each glyph of our pixel font is meant to have: one for every letter and digit
// but the dotted ones, more for marks made of dots and bars.
#pragma once

#include <string_view>

#include "../../tools/artgen/images/font_glyphs.h"
#include "pixel_pieces.h"

inline int DesignedPieces(char c) {
  constexpr struct {
    std::string_view chars;
    int pieces;
  } kSeveral[] = {{"!\":;=?ij0", 2}, {"%", 3}};
  for (const auto& row : kSeveral)
    if (row.chars.find(c) != std::string_view::npos) return row.pieces;
  return 1;
}

// Whether font pixel (x, y) of the glyph is inked; rows run from the cap line down.
inline bool GlyphInk(const Glyph& g, int x, int y) {
  const char* row = y >= 0 && y < 9 ? g.rows[y] : nullptr;
  return row != nullptr && x >= 0 && x < g.Width() && row[x] == '#';
}
