// Sheets from PNG bytes: decoded within the size bound, or refused with a reason.
#include "fuzz_input.h"
#include "platform/sdl/video/png_surface.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  SDL_Surface* s = DecodePngSurface(FuzzText(data, size), error);
  if (s == nullptr) {
    FUZZ_CHECK(!error.empty());
    return 0;
  }
  FUZZ_CHECK(s->w >= 1 && s->h >= 1 && s->w <= kMaxImageSide && s->h <= kMaxImageSide);
  SDL_FreeSurface(s);
  return 0;
}
