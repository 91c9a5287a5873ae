// The generated font as the renderer puts it on screen: every glyph, at every density of the
// sheet and at the sizes text is drawn at (one device pixel per font pixel and up), lands as
// the pieces it was designed with; at whole-number sizes with hard edges and strokes exactly
// that many pixels wide.
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "glyph_pieces.h"
#include "offscreen_device.h"
#include "platform/sdl/video/graphics_device.h"
#include "platform/sdl/video/image_file.h"

namespace {

constexpr int kColumns = 10;
constexpr int kCell = 16;  // font pixels per glyph cell

class FontSampling : public OffscreenVideo {
 protected:
  // Every printable glyph of the sheet, drawn white on black at `size` device pixels per font
  // pixel, from a position off the pixel grid, in a grid of cells; the picture read back.
  static ImagePixels Render(const char* suffix, int density, float size) {
    GraphicsDevice device;
    std::string error;
    EXPECT_TRUE(device.Open(true, 640, 480, error)) << error;
    const int cell = static_cast<int>(std::ceil(kCell * size));
    const int rows = (94 + kColumns - 1) / kColumns;
    device.SetWindowMode(kColumns * cell, rows * cell, false);
    device.BeginFrame();
    PlatformImage* font =
        device.LoadImage(std::string(GOBBLOX_DATA) + "/fonts/editundo" + suffix + ".png",
                         kCell * density, kCell * density, 128, 1);
    EXPECT_NE(font, nullptr);
    const float scale = size / static_cast<float>(density);
    for (int frame = 1; frame <= 94; ++frame) {
      const int i = frame - 1;
      device.DrawImage(font, (i % kColumns + 0.5f) * cell + 0.37f,
                       (i / kColumns + 0.5f) * cell + 0.61f, 0, scale, scale, frame);
    }
    return Shot(device);
  }
};

int Grey(uint32_t rgba) { return static_cast<int>((rgba >> 24) & 0xFF); }

TEST_F(FontSampling, EveryGlyphLandsWholeAtEveryDensityAndSize) {
  constexpr struct {
    const char* suffix;
    int density;
  } kSheets[] = {{"", 1}, {"-hd", 2}, {"-hd2", 4}};
  // Scale 1 to 4 on a 640 x 480 window and on twice that; 1.5 for a window in between.
  constexpr float kSizes[] = {1, 1.5f, 2, 3, 4, 8};
  for (const auto& sheet : kSheets) {
    for (const float size : kSizes) {
      const ImagePixels shot = Render(sheet.suffix, sheet.density, size);
      ASSERT_GT(shot.width, 0);
      const int cell = static_cast<int>(std::ceil(kCell * size));
      const bool whole = size == std::floor(size);
      for (int frame = 1; frame <= 94; ++frame) {
        const char c = static_cast<char>(frame + 32);
        SCOPED_TRACE(std::string("'") + c + "' in editundo" + sheet.suffix + " at " +
                     std::to_string(size));
        const int x0 = (frame - 1) % kColumns * cell, y0 = (frame - 1) / kColumns * cell;
        const auto lit = [&](int x, int y) { return Grey(shot.At(x0 + x, y0 + y)) >= 128; };
        EXPECT_EQ(CountPieces(cell, cell, lit), DesignedPieces(c));
        if (!whole) continue;
        int inked = 0, soft = 0;
        for (int y = 0; y < cell; ++y)
          for (int x = 0; x < cell; ++x) {
            const int v = Grey(shot.At(x0 + x, y0 + y));
            inked += v == 255;
            soft += v > 0 && v < 255;
          }
        int fontPixels = 0;
        const Glyph& g = *FindGlyph(c);
        for (int y = 0; y < 9; ++y)
          for (int x = 0; x < g.Width(); ++x) fontPixels += GlyphInk(g, x, y);
        EXPECT_EQ(soft, 0) << "blurred edges";
        EXPECT_EQ(inked, fontPixels * static_cast<int>(size * size))
            << "strokes of the wrong width";
      }
    }
  }
}

TEST_F(FontSampling, OtherSheetsStaySmoothWhenMagnified) {
  // Only the font is pixel art; the painted sheets keep filtered texels, wherever the data
  // folder lies (here inside a folder that happens to be called "fonts").
  const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                    ("gobblox-font-" + std::to_string(getpid())) / "fonts" / "data";
  std::filesystem::create_directories(dir);
  std::filesystem::copy_file(std::string(GOBBLOX_DATA) + "/gobbo.png", dir / "gobbo.png",
                             std::filesystem::copy_options::overwrite_existing);
  GraphicsDevice device;
  std::string error;
  ASSERT_TRUE(device.Open(true, 640, 480, error)) << error;
  device.BeginFrame();
  PlatformImage* gobbo = device.LoadImage((dir / "gobbo.png").string(), 48, 48, 100, 0);
  ASSERT_NE(gobbo, nullptr);
  constexpr int kMagnify = 3;
  device.DrawImage(gobbo, 0, 0, 0, kMagnify, kMagnify, 0);
  const std::string path = (dir / "shot.png").string();
  ASSERT_TRUE(device.SaveScreenshot(path, error)) << error;
  device.EndFrame();
  ImagePixels shot;
  ASSERT_TRUE(ReadImageFile(path, shot));
  std::filesystem::remove_all(dir.parent_path().parent_path());
  // Nearest texels would paint every 3 x 3 block of the copy in one colour.
  int blended = 0;
  for (int by = 0; by < 48; ++by)
    for (int bx = 0; bx < 48; ++bx) {
      const uint32_t first = shot.At(bx * kMagnify, by * kMagnify);
      for (int i = 1; i < kMagnify * kMagnify; ++i)
        if (shot.At(bx * kMagnify + i % kMagnify, by * kMagnify + i / kMagnify) != first) {
          ++blended;
          break;
        }
    }
  EXPECT_GT(blended, 100);
}

}  // namespace
