// PNG screenshots of the current picture.
#include <SDL_image.h>
#include <unistd.h>

#include <cstdio>

#include "platform/sdl/video/graphics_device.h"
#include "platform/shared/output_file.h"

bool GraphicsDevice::SaveScreenshot(const std::string& path, std::string& error) {
  if (!played_) PlayHeld();
  Settle();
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
    std::string why;
    const OutputFile out = OpenOutputFile(path, why);  // a FIFO nobody reads: refused at once
    std::FILE* stream = out.fd >= 0 ? fdopen(out.fd, "wb") : nullptr;
    if (stream == nullptr && out.fd >= 0) close(out.fd);
    SDL_RWops* file = stream != nullptr ? SDL_RWFromFP(stream, SDL_TRUE) : nullptr;
    if (file == nullptr && stream != nullptr) std::fclose(stream);
    if (out.fd < 0) SDL_SetError("%s", why.c_str());
    ok = file != nullptr && IMG_SavePNG_RW(surface, file, 0) == 0;
    if (file != nullptr && SDL_RWclose(file) != 0) ok = false;
  }
  if (!ok) error = SDL_GetError();
  SDL_FreeSurface(surface);
  return ok;
}
