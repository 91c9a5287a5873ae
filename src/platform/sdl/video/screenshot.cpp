// PNG screenshots of the current picture.
#include <SDL_image.h>

#include "platform/sdl/video/graphics_device.h"

bool GraphicsDevice::SaveScreenshot(const std::string& path, std::string& error) {
  FlushClear();
  int w = Width(), h = Height();
  if (headless_) {  // the picture, which may be smaller than the device
    w = pictureWidth_;
    h = pictureHeight_;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  if (surface == nullptr) {
    error = SDL_GetError();
    return false;
  }
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels,
                                 surface->pitch) == 0;
  if (ok) {
    // Closed by hand: a full disk often shows only when the last bytes are flushed.
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "wb");
    ok = file != nullptr && IMG_SavePNG_RW(surface, file, 0) == 0;
    if (file != nullptr && SDL_RWclose(file) != 0) ok = false;
  }
  if (!ok) error = SDL_GetError();
  SDL_FreeSurface(surface);
  return ok;
}
