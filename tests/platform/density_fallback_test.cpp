// A data folder without the densest sheets (the browser's first download): a sheet asked for at a
// density that is missing is drawn from the next one down, at the same size on screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL.h>

#include <filesystem>
#include <string>

#include "offscreen_sdl.h"
#include "platform/sdl/video/graphics_device.h"
#include "platform/sdl/video/image_file.h"

namespace {

namespace fs = std::filesystem;

class DensityFallback : public OffscreenSdlTest {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("gobblox-density-" + std::to_string(getpid()));
    fs::create_directories(dir);
    // Only the middle density of the menu sheet (frames of 512 x 512 texels).
    fs::copy_file(fs::path(GOBBLOX_DATA) / "menu-hd.png", dir / "menu-hd.png",
                  fs::copy_options::overwrite_existing);
  }
  void TearDown() override { fs::remove_all(dir); }

  // Frame 1 of `file`, cut at `frame` texels a side, drawn at `scale` with a turn (filtered) and
  // without; the picture read back. Empty when the sheet does not load.
  ImagePixels Draw(const std::string& file, int frame, float scale) {
    GraphicsDevice device;
    std::string error;
    EXPECT_TRUE(device.Open(true, 640, 480, error)) << error;
    device.BeginFrame();
    PlatformImage* sheet = device.LoadImage((dir / file).string(), frame, frame, 4, 1);
    ImagePixels shot;
    if (sheet == nullptr) return shot;
    device.DrawImage(sheet, 200, 240, 0, scale, scale, 1);
    device.DrawImage(sheet, 470, 240, 30, scale * 0.5f, scale * 0.5f, 1);
    const std::string path = (dir / "shot.png").string();
    EXPECT_TRUE(device.SaveScreenshot(path, error)) << error;
    device.EndFrame();
    EXPECT_TRUE(ReadImageFile(path, shot));
    return shot;
  }

  fs::path dir;
};

TEST_F(DensityFallback, AMissingDenseSheetIsDrawnFromTheNextOneDownAtTheSameSize) {
  const ImagePixels wanted = Draw("menu-hd2.png", 1024, 0.25f);
  const ImagePixels direct = Draw("menu-hd.png", 512, 0.5f);
  ASSERT_GT(wanted.width, 0);
  ASSERT_EQ(wanted.width, direct.width);
  EXPECT_EQ(wanted.rgba, direct.rgba);
}

TEST_F(DensityFallback, ASheetMissingAtEveryDensityDoesNotLoad) {
  fs::remove(dir / "menu-hd.png");
  EXPECT_EQ(Draw("menu-hd2.png", 1024, 0.25f).width, 0);
}

}  // namespace
