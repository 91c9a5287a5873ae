// The application icon: the creature's face seen head-on, big eyes over a wide open grin. The
// smallest size is laid out pixel by pixel so that it stays sharp; the others are drawn with
// vectors from one layout.
#include "images/app_icon.h"

#include <cairo.h>

#include <string>

#include "images/canvas.h"
#include "images/gobbo_pose.h"
#include "images/sheet.h"

namespace {

constexpr int kPixelSize = 16;
// k ink, g skin, d skin in shade, w white, m mouth, t tongue, . clear.
constexpr const char* kPixelFace[kPixelSize] = {
    "................", "..kkkkk..kkkkk..", ".kwwwwwkkwwwwwk.", ".kwwkkwkkwkkwwk.",
    ".kwwkkwkkwkkwwk.", ".kwwwwwkkwwwwwk.", ".kkkkkkggkkkkkk.", ".kggggggggggggk.",
    ".kggggggggggggk.", ".kgkkkkkkkkkkgk.", ".kgkmwmmmmwmkdk.", ".kggkmmttmmkgdk.",
    "..kggkkkkkkgdk..", "..kkggggggddkk..", "....kgggdddk....", ".....kkkkkk.....",
};

Rgb PixelColour(char c) {
  switch (c) {
    case 'g':
      return kGobboSkin;
    case 'd':
      return kGobboSkin.Shade();
    case 'w':
      return kWhite;
    case 'm':
      return kGobboMouth;
    case 't':
      return kGobboTongue;
    default:
      return kInk;
  }
}

void DrawPixelFace(cairo_t* cr) {
  for (int y = 0; y < kPixelSize; ++y)
    for (int x = 0; x < kPixelSize; ++x) {
      const char c = kPixelFace[y][x];
      if (c == '.') continue;
      SetColour(cr, PixelColour(c));
      PixelSquare(cr, x, y);
    }
}

void Eye(cairo_t* cr, double x, double y, double lookX) {
  Surface(
      cr, [=](cairo_t* c) { CirclePath(c, x, y, 10.5); }, kWhite, Light::None, 2);
  SetColour(cr, kInk);
  CirclePath(cr, x + lookX, y + 2.5, 5.6);
  cairo_fill(cr);
  SetColour(cr, kWhite);
  CirclePath(cr, x + lookX - 1.8, y + 0.6, 1.8);
  cairo_fill(cr);
}

void GrinPath(cairo_t* cr) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 15, 38);
  cairo_curve_to(cr, 25, 41, 39, 41, 49, 38);
  cairo_curve_to(cr, 48, 50, 40, 56, 32, 56);
  cairo_curve_to(cr, 24, 56, 16, 50, 15, 38);
  cairo_close_path(cr);
}

// The face in a 64 x 64 layout, scaled by the caller.
void DrawVectorFace(cairo_t* cr) {
  auto head = [](cairo_t* c) { EllipsePath(c, 32, 36, 29, 26.5); };
  Surface(cr, head, kGobboSkin, Light::Round, 2, 4);
  cairo_save(cr);
  EllipsePath(cr, 32, 36, 28, 25.5);
  cairo_clip(cr);
  SetColour(cr, kGobboBelly);
  EllipsePath(cr, 32, 60, 20, 9);
  cairo_fill(cr);
  cairo_restore(cr);

  Surface(cr, GrinPath, kGobboMouth, Light::None, 2);
  cairo_save(cr);
  GrinPath(cr);
  cairo_clip(cr);
  SetColour(cr, kGobboTongue);
  EllipsePath(cr, 32, 56, 10, 6.5);
  cairo_fill(cr);
  SetColour(cr, kWhite);  // two teeth hanging from the top lip
  cairo_rectangle(cr, 21, 38, 4, 4);
  cairo_rectangle(cr, 39, 38, 4, 4);
  cairo_fill(cr);
  cairo_restore(cr);

  Eye(cr, 20.5, 15, 1.2);
  Eye(cr, 43.5, 15, -1.2);
}

cairo_surface_t* RenderAppIcon(int size) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(surface);
  if (size <= kPixelSize) {
    cairo_scale(cr, size / double(kPixelSize), size / double(kPixelSize));
    DrawPixelFace(cr);
  } else {
    cairo_scale(cr, size / 64.0, size / 64.0);
    DrawVectorFace(cr);
  }
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return surface;
}

}  // namespace

std::filesystem::path AppIconPath(const std::filesystem::path& out, int size) {
  return out / "icons" / ("gobblox-" + std::to_string(size) + ".png");
}

bool WriteAppIcons(const std::filesystem::path& out) {
  bool ok = true;
  for (const int size : kAppIconSizes)
    ok = WritePng(AppIconPath(out, size), RenderAppIcon(size)) && ok;
  return ok;
}
