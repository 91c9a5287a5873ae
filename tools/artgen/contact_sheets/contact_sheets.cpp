/*
 * Checks artwork from the command line and passes back an exit code. RunImageTool picks the tool
 * by flag and argument count. One path renders each sheet in turn, copies its frames into a
 * numbered grid and writes a PNG. The other loads a finished PNG, cuts it into equal cells and
 * prints a line of measurements for each.
 */
#include "contact_sheets/contact_sheets.h"

#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "images/canvas.h"
#include "images/pixel_text.h"
#include "images/sheet.h"

namespace {
constexpr int kDensity =
    2;                      // contact sheets show the "-hd" files, the ones a 640 x 480 window uses
constexpr int kLabel = 12;  // room under each frame for its number

// Writes the contact sheet of one sheet: frames on the dark play backdrop, each in a thin box
// with its number under it, small frames magnified so they can be judged.
bool WriteContactSheet(const std::filesystem::path& dir, const Sheet& s) {
  cairo_surface_t* art = RenderSheet(s, kDensity);
  const int fw = s.frameW * kDensity, fh = s.frameH * kDensity;
  // Rounds up to the whole factor that makes a frame at least 64 pixels wide: 24 gives (64 + 23) /
  // 24 = 3, so 72 pixels.
  const int zoom = fw >= 64 ? 1 : (64 + fw - 1) / fw;
  const int cellW = fw * zoom + 6, cellH = fh * zoom + 6 + kLabel;
  cairo_surface_t* sheet =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cellW * s.columns + 4, cellH * s.Rows() + 4);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.05, 0.07, 0.25);
  cairo_paint(cr);
  for (int f = 0; f < s.frames; ++f) {
    const int column = f % s.columns, row = f / s.columns;
    const double x = 5 + column * cellW, y = 5 + row * cellH;
    cairo_set_source_rgb(cr, 0.25, 0.28, 0.5);
    cairo_set_line_width(cr, 1);
    // The half-pixel offset puts the one-pixel line on whole pixels just outside the frame, so the
    // box is sharp and covers no art.
    cairo_rectangle(cr, x - 0.5, y - 0.5, fw * zoom + 1, fh * zoom + 1);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_rectangle(cr, x, y, fw * zoom, fh * zoom);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, zoom, zoom);
    // The offset is in unmagnified art pixels because the scale is already set: with 4 columns,
    // frame 5 shifts by one frame width and one height. The clip hides its neighbours.
    cairo_set_source_surface(cr, art, -column * fw, -row * fh);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0.7, 0.75, 1.0);
    PixelTextCentred(cr, std::to_string(f).c_str(), x + fw * zoom / 2.0, y + fh * zoom + 7, 1);
  }
  cairo_destroy(cr);
  std::string name = s.name;
  for (char& c : name)
    if (c == '/') c = '_';
  const std::filesystem::path path = dir / (name + ".png");
  const bool ok = cairo_surface_write_to_png(sheet, path.c_str()) == CAIRO_STATUS_SUCCESS;
  if (!ok) std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
  cairo_surface_destroy(sheet);
  cairo_surface_destroy(art);
  return ok;
}

int ContactSheets(const char* dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  bool ok = true;
  // The call stands before ok so that one failed sheet does not stop the rest from being written.
  for (const Sheet& s : AllSheets()) ok = WriteContactSheet(dir, s) && ok;
  return ok ? 0 : 1;
}

int FrameStats(const char* file, int fw, int fh) {
  cairo_surface_t* img = cairo_image_surface_create_from_png(file);
  // atoi gives 0 for text without a number, and a step of zero would keep the loops below from
  // ending.
  if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS || fw <= 0 || fh <= 0) {
    std::fprintf(stderr, "artgen: cannot read %s\n", file);
    cairo_surface_destroy(img);
    return 1;
  }
  const int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
  const int stride = cairo_image_surface_get_stride(img);
  const unsigned char* data = cairo_image_surface_get_data(img);
  std::printf("%d %d\n", w, h);
  // Partial cells are left out: with fw 32, a width of 100 gives three cells and skips the last 4
  // columns.
  for (int fy = 0; fy + fh <= h; fy += fh) {
    for (int fx = 0; fx + fw <= w; fx += fw) {
      long visible = 0, coloured = 0;
      double alpha = 0, moment = 0;  // for the horizontal centre of mass
      double light = 0;              // premultiplied channel sum, for the mean brightness
      for (int y = fy; y < fy + fh; ++y)
        for (int x = fx; x < fx + fw; ++x) {
          unsigned px;
          std::memcpy(&px, data + y * stride + x * 4, 4);
          const unsigned a = px >> 24, r = (px >> 16) & 255, g = (px >> 8) & 255, b = px & 255;
          visible += a != 0;
          coloured += r != g || g != b;
          alpha += a;
          moment += a * (x - fx + 0.5);
          light += (r + g + b) / 3.0;
        }
      // Dividing by alpha undoes the premultiplying: a white pixel at alpha 128 adds 128 of light,
      // and 255 * 128 / 128 = 255. A fully clear cell prints zeros instead of dividing by zero.
      std::printf("%ld %ld %.3f %.1f\n", visible, coloured, alpha > 0 ? moment / alpha : 0.0,
                  alpha > 0 ? 255 * light / alpha : 0.0);
    }
  }
  cairo_surface_destroy(img);
  return 0;
}
}  // namespace

int RunImageTool(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--contact-sheets") == 0) return ContactSheets(argv[2]);
  if (argc == 5 && std::strcmp(argv[1], "--frame-stats") == 0)
    return FrameStats(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
  return -1;
}
