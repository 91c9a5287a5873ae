#pragma once
// Draws text in our pixel font with squares of `px` virtual pixels.
#include <cairo.h>

// Draws one glyph with its top-left at (x, y) (the cap line); returns its width in font pixels.
int PixelGlyph(cairo_t* cr, char c, double x, double y, double px);
// Width of a text in font pixels, with one pixel between letters.
int PixelTextWidth(const char* text);
// Draws a text centred on (cx, cy) (the middle of the cap height), in the current source.
void PixelTextCentred(cairo_t* cr, const char* text, double cx, double cy, double px);
