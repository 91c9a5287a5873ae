/*
 * Turns PNG bytes into an SDL surface that the caller frees. LoadPngSurface reads a size-limited
 * file and passes it to DecodePngSurface, which checks signature, dimensions and chunk layout
 * before SDL_image decodes anything. A missing file gives null silently; other failures are also
 * printed to stderr.
 */
#include "platform/sdl/video/png_surface.h"

#include <SDL_image.h>

#include <cstdint>
#include <cstdio>

#include "platform/shared/bounded_read.h"
#include "platform/shared/printable.h"

namespace {

// Big-endian: 00 00 01 00 gives 256. The caller makes sure four bytes exist at that offset.
uint32_t Be32(std::string_view b, size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
  return uint32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

// Every chunk must lie inside the file, up to an IEND: the decoder is never left reading past
// the end (where it can go round for ever on a damaged chunk).
bool ChunksFit(std::string_view b) {
  for (size_t at = 8; at + 12 <= b.size();) {
    const uint32_t length = Be32(b, at);
    // A chunk is 12 bytes plus its data. The loop condition keeps this subtraction from wrapping;
    // a header chunk of length 13 at 8 moves on to 33.
    if (length > b.size() - at - 12) return false;
    if (b.compare(at + 4, 4, "IEND") == 0) return true;
    at += 12 + length;
  }
  return false;
}

}  // namespace

SDL_Surface* DecodePngSurface(std::string_view bytes, std::string& error) {
  // Signature, then the header chunk: length 13, "IHDR", width, height.
  static const char kSignature[] = "\x89PNG\r\n\x1a\n";
  // 24 bytes reach to the end of the height field, so the reads below stay inside.
  if (bytes.size() < 24 || bytes.compare(0, 8, kSignature, 8) != 0 ||
      bytes.compare(12, 4, "IHDR") != 0) {
    error = "not a PNG file";
    return nullptr;
  }
  const uint32_t width = Be32(bytes, 16), height = Be32(bytes, 20);
  if (width < 1 || height < 1 || width > kMaxImageSide || height > kMaxImageSide) {
    error = std::to_string(width) + " x " + std::to_string(height) + " pixels, more than " +
            std::to_string(kMaxImageSide) + " a side";
    return nullptr;
  }
  if (!ChunksFit(bytes)) {
    error = "cut short, or a chunk runs past the end of the file";
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes SDL_image close rw, whether or not decoding succeeds.
  SDL_Surface* s = rw == nullptr ? nullptr : IMG_LoadTyped_RW(rw, 1, "PNG");
  if (s == nullptr) error = IMG_GetError();
  return s;
}

SDL_Surface* LoadPngSurface(const std::string& path) {
  std::string bytes, error;
  const ReadResult read = ReadBoundedFile(path, kMaxImageFileBytes, bytes, error);
  if (read == ReadResult::kMissing) return nullptr;
  SDL_Surface* s = read == ReadResult::kRead ? DecodePngSurface(bytes, error) : nullptr;
  if (s == nullptr)
    std::fprintf(stderr, "gobblox: cannot load the image %s: %s\n", Printable(path).c_str(),
                 Printable(error).c_str());
  return s;
}
