// The renderer's tests draw on SDL's offscreen video driver and read back what they drew.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL.h>

#include <filesystem>
#include <string>

#include "platform/sdl/video/graphics_device.h"
#include "platform/sdl/video/image_file.h"

class OffscreenVideo : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  }
  static void TearDownTestSuite() { SDL_Quit(); }

  // The frame's picture as a screenshot gives it; the frame then ends.
  static ImagePixels Shot(GraphicsDevice& device) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("gobblox-offscreen-" + std::to_string(getpid()) + ".png"))
                                 .string();
    std::string error;
    EXPECT_TRUE(device.SaveScreenshot(path, error)) << error;
    device.EndFrame();
    ImagePixels shot;
    EXPECT_TRUE(ReadImageFile(path, shot));
    std::filesystem::remove(path);
    return shot;
  }
};
