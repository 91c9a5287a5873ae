/*
 * Draws text as filled squares: centring measures the whole string, starts half that width left of
 * the centre, then advances by each glyph's returned width plus one.
 */
#include "images/pixel_text.h"

#include "images/font_glyphs.h"

int PixelGlyph(cairo_t* cr, char c, double x, double y, double px) {
  const Glyph* g = FindGlyph(c);
  if (!g) return c == ' ' ? 3 : 0;
  for (int row = 0; row < 9; ++row) {
    const char* bits = g->rows[row];
    if (!bits) continue;
    for (int col = 0; bits[col]; ++col)
      if (bits[col] == '#') cairo_rectangle(cr, x + col * px, y + row * px, px, px);
  }
  cairo_fill(cr);
  return g->Width();
}

int PixelTextWidth(const char* text) {
  int w = 0;
  for (const char* p = text; *p; ++p) {
    const Glyph* g = FindGlyph(*p);
    w += (g ? g->Width() : 3) + (p[1] ? 1 : 0);
  }
  return w;
}

void PixelTextCentred(cairo_t* cr, const char* text, double cx, double cy, double px) {
  double x = cx - PixelTextWidth(text) * px / 2;
  // Half of a seven-row cap height, with the last two rows hanging below: cy = 16 and px = 2 give
  // y = 9.
  const double y = cy - 3.5 * px;
  for (const char* p = text; *p; ++p) x += (PixelGlyph(cr, *p, x, y, px) + 1) * px;
}
