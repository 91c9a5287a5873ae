// Image sheets: one texture per file, cut into frames left to right, top to bottom.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string_view>

#include "platform/sdl/graphics_device.h"
#include "platform/sdl/png_surface.h"

namespace {

// A bitmap font lies in the data folder's fonts/ folder; its density is the file's suffix
// (-hd twice the pixels, -hd2 four times). 0 for any other sheet.
int PixelArtDensity(const std::string& path) {
  const std::filesystem::path file(path);
  if (file.parent_path().filename() != "fonts") return 0;
  const std::string stem = file.stem().string();
  const auto EndsWith = [&stem](std::string_view tail) {
    return stem.size() >= tail.size() && stem.compare(stem.size() - tail.size(), tail.size(), tail) == 0;
  };
  return EndsWith("-hd2") ? 4 : EndsWith("-hd") ? 2 : 1;
}

// Font pixels keep hard edges while each covers at least one device pixel: nearest texels, so
// a stroke is a whole number of pixels wide and diagonals stay stairs. Smaller than that, the
// filtered texels keep thin strokes from dropping out.
SDL_ScaleMode FontSampling(const SheetImage& s, float scaleX, float scaleY) {
  const float fontPixel = std::min(std::fabs(scaleX), std::fabs(scaleY)) * s.pixelArtDensity;
  return fontPixel >= 1.0f ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
}

}  // namespace

PlatformImage* GraphicsDevice::LoadImage(const std::string& resolvedPath, int frameWidth,
                                         int frameHeight, int frameCount, int flags) {
  if (resolvedPath.empty() || frameWidth < 1 || frameHeight < 1 || frameCount < 1) return nullptr;
  auto key = std::make_tuple(resolvedPath, frameWidth, frameHeight, frameCount, flags);
  auto found = sheets_.find(key);
  if (found != sheets_.end()) return reinterpret_cast<PlatformImage*>(found->second.get());

  SDL_Texture*& texture = textures_[resolvedPath];
  if (texture == nullptr) {
    SDL_Surface* surface = LoadPngSurface(resolvedPath);
    if (surface == nullptr) {
      textures_.erase(resolvedPath);
      return nullptr;
    }
    texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (texture == nullptr) {
      textures_.erase(resolvedPath);
      return nullptr;
    }
  }
  auto sheet = std::make_unique<SheetImage>();
  sheet->texture = texture;
  SDL_QueryTexture(texture, nullptr, nullptr, &sheet->width, &sheet->height);
  sheet->frameWidth = frameWidth;
  sheet->frameHeight = frameHeight;
  sheet->frameCount = frameCount;
  sheet->columns = std::max(1, sheet->width / frameWidth);
  sheet->pixelArtDensity = PixelArtDensity(resolvedPath);
  if (flags & 1) {
    sheet->handleX = frameWidth * 0.5f;
    sheet->handleY = frameHeight * 0.5f;
  }
  auto* handle = reinterpret_cast<PlatformImage*>(sheet.get());
  sheets_[key] = std::move(sheet);
  return handle;
}

void GraphicsDevice::DrawImage(PlatformImage* image, float x, float y, float rotation,
                               float scaleX, float scaleY, int frame) {
  if (image == nullptr) return;
  const SheetImage& s = *reinterpret_cast<SheetImage*>(image);
  if (frame < 0 || frame >= s.frameCount) return;
  const SDL_Rect src{(frame % s.columns) * s.frameWidth, (frame / s.columns) * s.frameHeight,
                     s.frameWidth, s.frameHeight};
  if (src.x + src.w > s.width || src.y + src.h > s.height) return;
  // Local point u of the frame lands at x + (u - handle) * scale before rotation; a negative
  // scale mirrors the frame about its handle.
  const float w = s.frameWidth * std::fabs(scaleX), h = s.frameHeight * std::fabs(scaleY);
  const float left = scaleX >= 0 ? x - s.handleX * scaleX : x + (s.frameWidth - s.handleX) * scaleX;
  const float top = scaleY >= 0 ? y - s.handleY * scaleY : y + (s.frameHeight - s.handleY) * scaleY;
  const SDL_FRect dst{left, top, w, h};
  const SDL_FPoint centre{x - left, y - top};
  int flip = SDL_FLIP_NONE;
  if (scaleX < 0) flip |= SDL_FLIP_HORIZONTAL;
  if (scaleY < 0) flip |= SDL_FLIP_VERTICAL;
  SDL_SetTextureColorMod(s.texture, red_, green_, blue_);
  SDL_SetTextureAlphaMod(s.texture, alpha_);
  SDL_SetTextureBlendMode(s.texture, blend_);
  if (s.pixelArtDensity > 0) {
    const SDL_ScaleMode sampling = FontSampling(s, scaleX, scaleY);
    SDL_ScaleMode current = sampling;
    if (SDL_GetTextureScaleMode(s.texture, &current) == 0 && current != sampling) {
      // The mode belongs to the texture, not to each queued copy: draw what is queued first.
      SDL_RenderFlush(renderer_);
      SDL_SetTextureScaleMode(s.texture, sampling);
    }
  }
  if (rotation == 0 && flip == SDL_FLIP_NONE) {
    SDL_RenderCopyF(renderer_, s.texture, &src, &dst);  // the common case, and cheaper
    return;
  }
  // The game turns counter-clockwise for positive angles; SDL turns clockwise.
  SDL_RenderCopyExF(renderer_, s.texture, &src, &dst, -rotation, &centre,
                    static_cast<SDL_RendererFlip>(flip));
}

void GraphicsDevice::SetIcon(const std::string& pngPath) {
  if (window_ == nullptr || pngPath.empty()) return;
  SDL_Surface* icon = LoadPngSurface(pngPath);
  if (icon == nullptr) return;
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}
