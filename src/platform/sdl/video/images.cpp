// Image sheets: one texture per file, cut into frames left to right, top to bottom.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string_view>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/sdl/video/graphics_device.h"
#include "platform/sdl/video/png_surface.h"

namespace {

// A bitmap font lies in the data folder's fonts/ folder; its density is the file's suffix
// (-hd twice the pixels, -hd2 four times). 0 for any other sheet.
int PixelArtDensity(const std::string& path) {
  const std::filesystem::path file(path);
  if (file.parent_path().filename() != "fonts") return 0;
  const std::string stem = file.stem().string();
  const auto EndsWith = [&stem](std::string_view tail) {
    return stem.size() >= tail.size() &&
           stem.compare(stem.size() - tail.size(), tail.size(), tail) == 0;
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

// The file of the next density down ("-hd2" to "-hd", "-hd" to none), or empty.
std::string LowerDensityPath(const std::string& path) {
  for (const std::string_view tail : {"-hd2.png", "-hd.png"}) {
    if (path.size() > tail.size() &&
        path.compare(path.size() - tail.size(), tail.size(), tail) == 0)
      return path.substr(0, path.size() - tail.size()) + (tail == "-hd2.png" ? "-hd.png" : ".png");
  }
  return {};
}

}  // namespace

namespace {

// How opaque each frame of the sheet is, cut left to right and top to bottom. Stops at the first
// see-through texel of each frame.
std::vector<Uint8> FrameOpacity(SDL_Surface* s, int frameWidth, int frameHeight, int frameCount) {
  std::vector<Uint8> out(static_cast<size_t>(frameCount), SheetImage::kSeeThrough);
  const SDL_PixelFormat* f = s->format;
  if (f->Amask == 0 &&
      f->BytesPerPixel >= 2) {  // no alpha at all (the PNG reader sets no colour key here)
    out.assign(out.size(), SheetImage::kSealed);
    return out;
  }
  if (f->BytesPerPixel != 4 || SDL_MUSTLOCK(s) || SDL_HasColorKey(s)) return out;
  // Every texel of [x0, x1) x [y0, y1), clipped to the sheet, has full alpha.
  auto solid = [s, f](int x0, int y0, int x1, int y1) {
    for (int y = std::max(0, y0); y < std::min(s->h, y1); ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                        static_cast<size_t>(y) * s->pitch);
      for (int x = std::max(0, x0); x < std::min(s->w, x1); ++x)
        if ((row[x] & f->Amask) != f->Amask) return false;
    }
    return true;
  };
  const int columns = std::max(1, s->w / frameWidth);
  for (int i = 0; i < frameCount; ++i) {
    const int x0 = (i % columns) * frameWidth, y0 = (i / columns) * frameHeight;
    const int x1 = x0 + frameWidth, y1 = y0 + frameHeight;
    if (x1 > s->w || y1 > s->h) break;
    if (!solid(x0, y0, x1, y1)) continue;
    const bool ring = solid(x0 - 1, y0 - 1, x1 + 1, y0) && solid(x0 - 1, y1, x1 + 1, y1 + 1) &&
                      solid(x0 - 1, y0, x0, y1) && solid(x1, y0, x1 + 1, y1);
    out[static_cast<size_t>(i)] = ring ? SheetImage::kSealed : SheetImage::kSolid;
  }
  return out;
}

}  // namespace

// The file a sheet is drawn from: its own, else the finest of the densities below it that is
// there (a data set without the densest sheets, such as the browser's first download, draws them
// from the next density down, at the same size). Sets how many times coarser that file is.
std::string GraphicsDevice::SheetFile(const std::string& resolvedPath, int frameWidth,
                                      int frameHeight, int& divisor) {
  std::string file = resolvedPath;
  divisor = 1;
  std::error_code ec;
  while (!std::filesystem::exists(file, ec) && frameWidth % (divisor * 2) == 0 &&
         frameHeight % (divisor * 2) == 0 && !LowerDensityPath(file).empty()) {
    file = LowerDensityPath(file);
    divisor *= 2;
  }
  return file;
}

// Cuts the sheet from `file`, whose texels are `divisor` times coarser than the sheet's units.
bool GraphicsDevice::CutSheet(SheetImage& sheet, const std::string& file, int divisor) {
  sheet.texelDivisor = divisor;
  SDL_Texture*& texture = textures_[file];
  std::vector<Uint8> opacity;
  if (texture == nullptr) {
    SDL_Surface* surface = LoadPngSurface(file);
    if (surface == nullptr) {
      textures_.erase(file);
      return false;
    }
    opacity = FrameOpacity(surface, sheet.TexelWidth(), sheet.TexelHeight(), sheet.frameCount);
    texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (texture == nullptr) {
      textures_.erase(file);
      return false;
    }
  }
  sheet.texture = texture;
  SDL_QueryTexture(texture, nullptr, nullptr, &sheet.width, &sheet.height);
  sheet.columns = std::max(1, sheet.width / sheet.TexelWidth());
  // A second cut of a texture already loaded has no pixels at hand: it blends everywhere.
  sheet.opacity = std::move(opacity);
  sheet.opacity.resize(static_cast<size_t>(sheet.frameCount), SheetImage::kSeeThrough);
  return true;
}

PlatformImage* GraphicsDevice::LoadImage(const std::string& resolvedPath, int frameWidth,
                                         int frameHeight, int frameCount, int flags) {
  if (resolvedPath.empty() || frameWidth < 1 || frameHeight < 1 || frameCount < 1) return nullptr;
  auto key = std::make_tuple(resolvedPath, frameWidth, frameHeight, frameCount, flags);
  auto found = sheets_.find(key);
  if (found != sheets_.end()) return reinterpret_cast<PlatformImage*>(found->second.get());

  auto sheet = std::make_unique<SheetImage>();
  sheet->frameWidth = frameWidth;
  sheet->frameHeight = frameHeight;
  sheet->frameCount = frameCount;
  sheet->pixelArtDensity = PixelArtDensity(resolvedPath);
  int divisor = 1;
  const std::string file = SheetFile(resolvedPath, frameWidth, frameHeight, divisor);
  if (!CutSheet(*sheet, file, divisor)) return nullptr;
  if (flags & 1) {
    sheet->handleX = frameWidth * 0.5f;
    sheet->handleY = frameHeight * 0.5f;
  }
  auto* handle = reinterpret_cast<PlatformImage*>(sheet.get());
  sheets_[key] = std::move(sheet);
  return handle;
}

int GraphicsDevice::RefineSheets() {
  int refined = 0;
  for (auto& [key, sheet] : sheets_) {
    if (sheet->texelDivisor == 1) continue;
    int divisor = 1;
    const std::string file =
        SheetFile(std::get<0>(key), sheet->frameWidth, sheet->frameHeight, divisor);
    if (divisor >= sheet->texelDivisor) continue;
    // The same handle, a finer texture: the game goes on drawing it as before.
    SheetImage finer = *sheet;
    if (!CutSheet(finer, file, divisor)) continue;
    SDL_Texture* coarse = sheet->texture;
    *sheet = std::move(finer);
    ReleaseTexture(coarse);
    ++refined;
  }
  if (refined > 0) {  // the same calls draw another picture now
    ForgetCache();
    ForgetShown();
  }
  return refined;
}

void GraphicsDevice::FreeImage(PlatformImage* image) {
  // Its calls may name this sheet, or a new one at the same address later.
  ForgetCache();
  ForgetShown();
  auto* sheet = reinterpret_cast<SheetImage*>(image);
  auto found = std::find_if(sheets_.begin(), sheets_.end(),
                            [sheet](const auto& entry) { return entry.second.get() == sheet; });
  if (found == sheets_.end()) return;
  SDL_Texture* texture = sheet->texture;
  sheets_.erase(found);
  ReleaseTexture(texture);
}

void GraphicsDevice::ReleaseTexture(SDL_Texture* texture) {
  for (const auto& [key, other] : sheets_)
    if (other->texture == texture) return;
  for (auto t = textures_.begin(); t != textures_.end(); ++t) {
    if (t->second != texture) continue;
    SDL_DestroyTexture(texture);
    textures_.erase(t);
#ifdef __GLIBC__
    // glibc keeps big blocks in its heap once one has been freed: hand the pages back now.
    malloc_trim(0);
#endif
    return;
  }
}

void GraphicsDevice::DrawImage(PlatformImage* image, float x, float y, float rotation, float scaleX,
                               float scaleY, int frame) {
  if (!drawing_ || image == nullptr) return;
  const SheetImage& s = *reinterpret_cast<SheetImage*>(image);
  if (frame < 0 || frame >= s.frameCount) return;
  const int tw = s.TexelWidth(), th = s.TexelHeight();
  if ((frame % s.columns) * tw + tw > s.width || (frame / s.columns) * th + th > s.height) return;
  Hold(DrawCall{DrawCall::kImage, image, x, y, rotation, scaleX, scaleY, frame, red_, green_, blue_,
                alpha_, blend_});
}

// Where a copy lands, and whether it needs no blending.
GraphicsDevice::ImagePlacement GraphicsDevice::Place(const DrawCall& c) const {
  const SheetImage& s = *reinterpret_cast<SheetImage*>(c.image);
  const int tw = s.TexelWidth(), th = s.TexelHeight();
  ImagePlacement p;
  // Local point u of the frame lands at x + (u - handle) * scale before rotation; a negative
  // scale mirrors the frame about its handle.
  const float w = s.frameWidth * std::fabs(c.scaleX), h = s.frameHeight * std::fabs(c.scaleY);
  const float left =
      c.scaleX >= 0 ? c.x - s.handleX * c.scaleX : c.x + (s.frameWidth - s.handleX) * c.scaleX;
  const float top =
      c.scaleY >= 0 ? c.y - s.handleY * c.scaleY : c.y + (s.frameHeight - s.handleY) * c.scaleY;
  p.dst = SDL_FRect{left, top, w, h};
  // An opaque frame at full alpha needs no blending. Filtering can reach the texels around a
  // frame, so they must be opaque too, or the frame's edges must lie off the screen.
  const Uint8 opacity = s.opacity[static_cast<size_t>(c.frame)];
  const float margin = std::max({1.0f, w / tw, h / th}) + 1.0f;
  const bool edgesOff = c.rotation == 0 && left <= -margin && top <= -margin &&
                        left + w >= static_cast<float>(Width()) + margin &&
                        top + h >= static_cast<float>(Height()) + margin;
  p.solid = c.alpha == 255 && c.blend == SDL_BLENDMODE_BLEND &&
            (opacity == SheetImage::kSealed || (opacity == SheetImage::kSolid && edgesOff));
  p.coversOutput = p.solid && edgesOff;
  return p;
}

void GraphicsDevice::DrawImageNow(const DrawCall& c) {
  const SheetImage& s = *reinterpret_cast<SheetImage*>(c.image);
  const int tw = s.TexelWidth(), th = s.TexelHeight();
  const SDL_Rect src{(c.frame % s.columns) * tw, (c.frame / s.columns) * th, tw, th};
  const ImagePlacement place = Place(c);
  const SDL_FRect& dst = place.dst;
  const float left = dst.x, top = dst.y, w = dst.w, h = dst.h;
  const float rotation = c.rotation, scaleX = c.scaleX, scaleY = c.scaleY;
  const SDL_FPoint centre{c.x - left, c.y - top};
  int flip = SDL_FLIP_NONE;
  if (scaleX < 0) flip |= SDL_FLIP_HORIZONTAL;
  if (scaleY < 0) flip |= SDL_FLIP_VERTICAL;
  // An opaque copy over every pixel leaves nothing of the clear to see.
  if (place.coversOutput) clearPending_ = false;
  FlushClear();
  SDL_SetTextureColorMod(s.texture, c.red, c.green, c.blue);
  SDL_SetTextureAlphaMod(s.texture, c.alpha);
  SDL_SetTextureBlendMode(s.texture, place.solid ? SDL_BLENDMODE_NONE : c.blend);
  // Filtering is for turned and scaled frames; a copy of texels onto whole pixels takes them as
  // they are (the same picture, less work). Font pixels keep their own rule.
  const bool copy =
      rotation == 0 && w == tw && h == th && left == std::floor(left) && top == std::floor(top);
  SetScaleMode(s.texture, s.pixelArtDensity > 0 ? FontSampling(s, scaleX, scaleY)
                          : copy                ? SDL_ScaleModeNearest
                                                : SDL_ScaleModeLinear);
  if (rotation == 0 && flip == SDL_FLIP_NONE) {
    SDL_RenderCopyF(renderer_, s.texture, &src, &dst);  // the common case, and cheaper
    return;
  }
  // The game turns counter-clockwise for positive angles; SDL turns clockwise.
  SDL_RenderCopyExF(renderer_, s.texture, &src, &dst, -rotation, &centre,
                    static_cast<SDL_RendererFlip>(flip));
}

void GraphicsDevice::SetScaleMode(SDL_Texture* texture, SDL_ScaleMode mode) {
  SDL_ScaleMode now = SDL_ScaleModeLinear;
  if (SDL_GetTextureScaleMode(texture, &now) != 0 || now == mode) return;
  // The renderer applies a texture's filter at once, also to its drawing still queued.
  SDL_RenderFlush(renderer_);
  SDL_SetTextureScaleMode(texture, mode);
}

void GraphicsDevice::SetIcon(const std::string& pngPath) {
  if (window_ == nullptr || pngPath.empty()) return;
  SDL_Surface* icon = LoadPngSurface(pngPath);
  if (icon == nullptr) return;
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}
