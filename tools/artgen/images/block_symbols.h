#pragma once
// The ten block symbols, one per colour, so colour-blind players can match blocks by shape:
// circle, square, triangle, diamond, star, cross, heart, moon, drop, ring.
#include <cairo.h>

#include "images/colour.h"

// Draws symbol `colour` (0..9) centred on (x, y), about 2r across, filled and outlined.
void DrawBlockSymbol(cairo_t* cr, int colour, double x, double y, double r, Rgb fill);
