// Image sheets: one texture per file, cut into frames left to right, top to bottom.
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/graphics_device.h"

// Works through two caches. sheets_ is keyed by path, cutting and flags, while textures_ is keyed
// by path alone, so one file cut in two ways is decoded once. The handle returned is the address
// of the SheetImage that sheets_ owns, and it stays good until FreeImage.
PlatformImage* GraphicsDevice::LoadImage(const std::string& resolvedPath, int frameWidth,
                                         int frameHeight, int frameCount, int flags) {
  if (resolvedPath.empty() || frameWidth < 1 || frameHeight < 1 || frameCount < 1) return nullptr;
  auto key = std::make_tuple(resolvedPath, frameWidth, frameHeight, frameCount, flags);
  auto found = sheets_.find(key);
  if (found != sheets_.end()) return reinterpret_cast<PlatformImage*>(found->second.get());

  // The lookup inserts a null entry for a new path, so both failure branches erase it again and a
  // later call retries the file.
  SDL_Texture*& texture = textures_[resolvedPath];
  if (texture == nullptr) {
    SDL_Surface* surface = IMG_Load(resolvedPath.c_str());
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
  // At least one column, because DrawImage divides by this number. A 256 wide sheet with 64 wide
  // frames has 4 columns, so frame 5 is in column 1, row 1.
  sheet->columns = std::max(1, sheet->width / frameWidth);
  if (flags & 1) {
    sheet->handleX = frameWidth * 0.5f;
    sheet->handleY = frameHeight * 0.5f;
  }
  auto* handle = reinterpret_cast<PlatformImage*>(sheet.get());
  sheets_[key] = std::move(sheet);
  return handle;
}

// Finds the handle by comparing addresses before it reads through it, so null or an already freed
// handle does nothing. Loads are not counted: equal LoadImage calls share one handle, and a single
// free ends it for all of them.
void GraphicsDevice::FreeImage(PlatformImage* image) {
  auto* sheet = reinterpret_cast<SheetImage*>(image);
  auto found = std::find_if(sheets_.begin(), sheets_.end(),
                            [sheet](const auto& entry) { return entry.second.get() == sheet; });
  if (found == sheets_.end()) return;
  SDL_Texture* texture = sheet->texture;
  sheets_.erase(found);
  // The sheet is already erased here, so a match means another cutting still draws from this
  // texture.
  for (const auto& [key, other] : sheets_)
    if (other->texture == texture) return;
  for (auto t = textures_.begin(); t != textures_.end(); ++t) {
    if (t->second != texture) continue;
    SDL_DestroyTexture(texture);
    textures_.erase(t);
    return;
  }
}

void GraphicsDevice::DrawImage(PlatformImage* image, float x, float y, float rotation,
                               float scaleX, float scaleY, int frame) {
  if (!drawing_ || image == nullptr) return;
  const SheetImage& s = *reinterpret_cast<SheetImage*>(image);
  if (frame < 0 || frame >= s.frameCount) return;
  const SDL_Rect src{(frame % s.columns) * s.frameWidth, (frame / s.columns) * s.frameHeight,
                     s.frameWidth, s.frameHeight};
  // frameCount comes from the caller and was never checked against the image, so a frame past its
  // edge is skipped here.
  if (src.x + src.w > s.width || src.y + src.h > s.height) return;
  // Local point u of the frame lands at x + (u - handle) * scale before rotation; a negative
  // scale mirrors the frame about its handle.
  const float w = s.frameWidth * std::fabs(scaleX), h = s.frameHeight * std::fabs(scaleY);
  // With a 32 wide frame, handle 16, x 100 and scale 2, left is 68 and the width 64. With handle 0
  // and scale -2, left is 36, and the frame ends at x.
  const float left = scaleX >= 0 ? x - s.handleX * scaleX : x + (s.frameWidth - s.handleX) * scaleX;
  const float top = scaleY >= 0 ? y - s.handleY * scaleY : y + (s.frameHeight - s.handleY) * scaleY;
  const SDL_FRect dst{left, top, w, h};
  // SDL takes the centre relative to the corner of dst; this one keeps the handle at (x, y) while
  // the frame turns.
  const SDL_FPoint centre{x - left, y - top};
  int flip = SDL_FLIP_NONE;
  if (scaleX < 0) flip |= SDL_FLIP_HORIZONTAL;
  if (scaleY < 0) flip |= SDL_FLIP_VERTICAL;
  // Colour, alpha and blend mode belong to the texture, which several sheets may share, so they
  // are set again for each draw.
  SDL_SetTextureColorMod(s.texture, red_, green_, blue_);
  SDL_SetTextureAlphaMod(s.texture, alpha_);
  SDL_SetTextureBlendMode(s.texture, blend_);
  if (rotation == 0 && flip == SDL_FLIP_NONE) {
    SDL_RenderCopyF(renderer_, s.texture, &src, &dst);  // the common case, and cheaper
    return;
  }
  // The game turns counter-clockwise for positive angles; SDL turns clockwise.
  SDL_RenderCopyExF(renderer_, s.texture, &src, &dst, -rotation, &centre,
                    static_cast<SDL_RendererFlip>(flip));
}

void GraphicsDevice::SetIcon(const std::string& pngPath, int frameSize) {
  if (window_ == nullptr || pngPath.empty()) return;
  SDL_Surface* sheet = IMG_Load(pngPath.c_str());
  if (sheet == nullptr) return;
  const int size = std::min({frameSize, sheet->w, sheet->h});
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
  if (icon != nullptr) {
    // Without blending the blit copies the alpha channel as it is, so the icon keeps its
    // transparency.
    SDL_SetSurfaceBlendMode(sheet, SDL_BLENDMODE_NONE);
    const SDL_Rect src{0, 0, size, size};
    SDL_BlitSurface(sheet, &src, icon, nullptr);
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
  }
  SDL_FreeSurface(sheet);
}
