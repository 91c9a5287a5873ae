/*
 * Declares one painter per sheet with a shared signature, so the sheet table can hold them all as
 * function pointers; single-picture painters such as DrawZentLogo ignore the frame number.
 */
#pragma once
// The frame painters of every sheet (one file each).
#include <cairo.h>

void DrawFontFrame(cairo_t* cr, int frame);
void DrawZentLogo(cairo_t* cr, int frame);
void DrawGobboFrame(cairo_t* cr, int frame);
void DrawTileFrame(cairo_t* cr, int frame);
void DrawPartFrame(cairo_t* cr, int frame);
void DrawMenuFrame(cairo_t* cr, int frame);
void DrawTitleLogo(cairo_t* cr, int frame);
void DrawBadgeFrame(cairo_t* cr, int frame);
void DrawButtonFrame(cairo_t* cr, int frame);
void DrawIconFrame(cairo_t* cr, int frame);
void DrawDpadFrame(cairo_t* cr, int frame);
void DrawTestcard(cairo_t* cr, int frame);
