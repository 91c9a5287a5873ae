/*
 * Renders a sheet frame by frame onto one transparent surface and saves it as a PNG; the surface
 * passes from renderer to writer, which destroys it on success and failure alike.
 */
#include "images/sheet.h"

#include <cstdio>

const char* DensitySuffix(int density) { return density == 4 ? "-hd2" : density == 2 ? "-hd" : ""; }

std::filesystem::path SheetPath(const std::filesystem::path& out, const Sheet& s, int density) {
  return out / (std::string(s.name) + DensitySuffix(density) + ".png");
}

cairo_surface_t* RenderSheet(const Sheet& s, int density) {
  const int fw = s.frameW * density, fh = s.frameH * density;
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, fw * s.columns, fh * s.Rows());
  cairo_t* cr = cairo_create(surface);
  for (int f = 0; f < s.frames; ++f) {
    cairo_save(cr);
    const int column = f % s.columns, row = f / s.columns;
    // Translating before scaling keeps the offset in output pixels: with 32-pixel frames, 4
    // columns and density 2, frame 5 lands at (64, 64).
    cairo_translate(cr, column * fw, row * fh);
    cairo_scale(cr, density, density);
    // The clip keeps shapes that overshoot their frame out of the neighbouring ones.
    cairo_rectangle(cr, 0, 0, s.frameW, s.frameH);
    cairo_clip(cr);
    cairo_new_path(cr);
    s.draw(cr, f);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return surface;
}

bool WritePng(const std::filesystem::path& path, cairo_surface_t* surface) {
  // With ec, a folder that cannot be made raises no exception; the PNG write then fails and
  // reports it.
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "artgen: cannot write %s: %s\n", path.c_str(),
                 cairo_status_to_string(status));
    return false;
  }
  return true;
}

bool WriteSheet(const std::filesystem::path& out, const Sheet& s, int density) {
  return WritePng(SheetPath(out, s, density), RenderSheet(s, density));
}
