// Drawing tests that read back what the renderer drew: a frame's picture as a screenshot.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "offscreen_sdl.h"
#include "platform/sdl/video/graphics_device.h"
#include "platform/sdl/video/image_file.h"

class OffscreenVideo : public OffscreenSdlTest {
 protected:
  // The frame's picture as a screenshot gives it; the frame then ends.
  static ImagePixels Shot(GraphicsDevice& device) {
    ImagePixels shot = Picture(device);
    device.EndFrame();
    return shot;
  }
  // The picture a screenshot gives now (a window's, after a frame: what it shows).
  static ImagePixels Picture(GraphicsDevice& device) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("gobblox-offscreen-" + std::to_string(getpid()) + ".png"))
                                 .string();
    std::string error;
    EXPECT_TRUE(device.SaveScreenshot(path, error)) << error;
    ImagePixels shot;
    EXPECT_TRUE(ReadImageFile(path, shot));
    std::filesystem::remove(path);
    return shot;
  }
};
