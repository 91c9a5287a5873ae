/*
 * Gives seven sheet painters empty bodies, so calling one leaves the canvas unchanged.
 */
#include "images/sheets.h"
void DrawMenuFrame(cairo_t*, int) {}
void DrawTitleLogo(cairo_t*, int) {}
void DrawBadgeFrame(cairo_t*, int) {}
void DrawButtonFrame(cairo_t*, int) {}
void DrawIconFrame(cairo_t*, int) {}
void DrawDpadFrame(cairo_t*, int) {}
void DrawTestcard(cairo_t*, int) {}
