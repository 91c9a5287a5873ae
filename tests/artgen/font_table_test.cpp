// The pixel font's glyph table: every printable character has a well-formed bitmap that fits the
// text layout (advance 7, line height 10, cap height 7).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

#include "../../tools/artgen/images/font_glyphs.h"
#include "glyph_pieces.h"

namespace {

TEST(FontTable, EveryPrintableCharacterHasOneWellFormedGlyph) {
  constexpr std::string_view kWide = "wmWM", kDescending = "gjpqy,;_|";
  for (int code = 33; code <= 126; ++code) {
    const char c = static_cast<char>(code);
    SCOPED_TRACE(std::string(1, c));
    int found = 0;
    for (const Glyph& g : kGlyphs) found += g.c == c;
    ASSERT_EQ(found, 1);
    const Glyph& g = *FindGlyph(c);
    const int width = g.Width();
    EXPECT_GE(width, 1);
    EXPECT_LE(width, kWide.find(c) != std::string_view::npos ? 8 : 6);
    bool inked = false;
    for (int row = 0; row < 9; ++row) {
      if (!g.rows[row]) continue;
      EXPECT_EQ(static_cast<int>(std::strlen(g.rows[row])), width) << "row " << row;
      for (const char* p = g.rows[row]; *p; ++p) {
        EXPECT_TRUE(*p == '#' || *p == '.') << "row " << row;
        inked |= *p == '#';
      }
      if (row >= 7) {
        EXPECT_NE(kDescending.find(c), std::string_view::npos)
            << "only descenders go below the baseline";
      }
    }
    EXPECT_TRUE(inked);
    // Shifted glyphs still sit inside their 16-pixel cell.
    const int left = 8 - width / 2 + g.shift;
    EXPECT_GE(left, 0);
    EXPECT_LE(left + width, 16);
  }
  EXPECT_EQ(FindGlyph(' '), nullptr);
}

TEST(FontTable, EveryGlyphHoldsTogetherByEdgesNotCorners) {
  // A pixel that meets the rest of its letter only at a corner comes apart once the glyph is
  // filtered or scaled: "V" turned into "!!" and "O" into "U". Every stroke must share an edge
  // with the next one, and each letter is one piece.
  for (const Glyph& g : kGlyphs) {
    SCOPED_TRACE(std::string(1, g.c));
    const auto ink = [&g](int x, int y) { return GlyphInk(g, x, y); };
    const int byEdges = CountPieces(g.Width(), 9, ink);
    EXPECT_EQ(byEdges, CountPieces(g.Width(), 9, ink, true)) << "a part joined only by a corner";
    EXPECT_EQ(byEdges, DesignedPieces(g.c));
  }
}

}  // namespace
