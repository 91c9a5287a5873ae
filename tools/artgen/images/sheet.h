#pragma once
// An image sheet: a grid of equal frames, each drawn afresh with vectors at every density.
#include <cairo.h>

#include <filesystem>
#include <span>
#include <string>

using FrameFn = void (*)(cairo_t* cr, int frame);

struct Sheet {
  const char* name;  // path under the data folder, without density suffix and ".png"
  int frameW, frameH;
  int frames;
  int columns;
  FrameFn draw;  // draws one frame in virtual pixels, (0, 0) its top-left corner
  int Rows() const { return (frames + columns - 1) / columns; }
};

inline constexpr int kDensities[3] = {1, 2, 4};

// "-hd" for density 2, "-hd2" for 4, nothing for 1.
const char* DensitySuffix(int density);
std::filesystem::path SheetPath(const std::filesystem::path& out, const Sheet& s, int density);

// Draws every frame of the sheet into a new surface of the density (the caller destroys it).
cairo_surface_t* RenderSheet(const Sheet& s, int density);
// Writes the surface as PNG (making the folder) and destroys it; false with a message on error.
bool WritePng(const std::filesystem::path& path, cairo_surface_t* surface);
// Renders and writes the sheet's PNG at one density; false on a write error.
bool WriteSheet(const std::filesystem::path& out, const Sheet& s, int density);

// Every sheet of the game.
std::span<const Sheet> AllSheets();
