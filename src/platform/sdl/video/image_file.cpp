/*
 * Decodes a PNG through LoadPngSurface and repacks it without row padding, freeing both surfaces.
 */
#include "platform/sdl/video/image_file.h"

#include <SDL.h>

#include "platform/sdl/video/png_surface.h"

bool ReadImageFile(const std::string& path, ImagePixels& out) {
  SDL_Surface* loaded = LoadPngSurface(path);
  if (loaded == nullptr) return false;
  // In this packed format red is the top byte of each 32-bit value on either byte order.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
  SDL_FreeSurface(loaded);
  if (s == nullptr) return false;
  out.width = s->w;
  out.height = s->h;
  out.rgba.resize(static_cast<size_t>(s->w) * s->h);
  for (int y = 0; y < s->h; ++y) {
    // Rows start pitch bytes apart, which may exceed width * 4.
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const Uint8*>(s->pixels) +
                                                        static_cast<size_t>(y) * s->pitch);
    for (int x = 0; x < s->w; ++x) out.rgba[static_cast<size_t>(y) * s->w + x] = row[x];
  }
  SDL_FreeSurface(s);
  return true;
}
