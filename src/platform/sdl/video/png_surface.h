// Image sheets from PNG files, with the size read from the header before anything is decoded:
// a small file that declares a huge picture is refused instead of taking gigabytes.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <string>
#include <string_view>

// Larger than any sheet the art needs.
constexpr int kMaxImageSide = 8192;
constexpr size_t kMaxImageFileBytes = 64 << 20;

// The decoded picture; null when the bytes are no PNG, damaged, or larger than kMaxImageSide a
// side (the reason in `error`). The caller frees it.
SDL_Surface* DecodePngSurface(std::string_view bytes, std::string& error);

// The same from a file: null when it is missing, or, said in one line on stderr, when it cannot
// be used.
SDL_Surface* LoadPngSurface(const std::string& path);
