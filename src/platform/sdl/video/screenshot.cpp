// PNG screenshots of the current picture.
#include <SDL_image.h>

#include "platform/sdl/video/graphics_device.h"

bool GraphicsDevice::SaveScreenshot(const std::string& path, std::string& error) {
  Settle();
  FlushClear();
  const int w = Width(), h = Height();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  if (surface == nullptr) {
    error = SDL_GetError();
    return false;
  }
  bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, surface->pixels,
                                 surface->pitch) == 0;
  if (ok) ok = IMG_SavePNG(surface, path.c_str()) == 0;
  if (!ok) error = SDL_GetError();
  SDL_FreeSurface(surface);
  return ok;
}
