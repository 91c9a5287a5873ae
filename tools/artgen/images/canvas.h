#pragma once
// Drawing helpers shared by every sheet. All coordinates are virtual pixels: the sheet writer has
// already scaled the context by the density, so one unit is one virtual pixel at every density.
#include <cairo.h>

#include <functional>

#include "images/colour.h"

using PathFn = std::function<void(cairo_t*)>;

void SetColour(cairo_t* cr, Rgb c, double alpha = 1.0);

// How the soft top-left light falls on a surface.
enum class Light {
  Round,  // a rounded body: a shade crescent bottom-right, a highlight spot top-left
  Flat,   // a slab: a light strip along the top-left edges, a shade strip along the bottom-right
  None,   // plain fill and outline
};

// Fills the path with its colour, adds the shade and highlight, then outlines it with `outline`
// virtual pixels of ink.
void Surface(cairo_t* cr, const PathFn& path, Rgb base, Light light = Light::Round,
             double outline = 1.0, double depth = 2.0);

// Path builders.
void CirclePath(cairo_t* cr, double x, double y, double r);
void EllipsePath(cairo_t* cr, double x, double y, double rx, double ry);
void RoundRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
// A regular star with `points` points, outer radius r, inner radius ri, first point straight up.
void StarPath(cairo_t* cr, double x, double y, double r, double ri, int points, double turnDeg = 0);
// A closed polygon through n points (x0, y0, x1, y1, ...).
void PolyPath(cairo_t* cr, const double* xy, int n);

// One filled square of virtual-pixel size at integer virtual coordinates: crisp at every density.
void PixelSquare(cairo_t* cr, int x, int y, double size = 1.0);
