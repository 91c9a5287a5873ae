// Window, renderer and the primitive drawing calls.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/sdl/video/graphics_device.h"
#include "platform/sdl/video/picture_size.h"
#include "platform/sdl/video/renderer_choice.h"
#include "platform/shared/printable.h"

namespace {

// Opens the window or the hidden headless picture and turns drawing calls into a frame in two
// stages. DrawRect and DrawOval pack the current colour, alpha and blend mode into a DrawCall and
// hand it to Hold; nothing there touches the renderer. EndFrame, or SaveScreenshot if it comes
// sooner, has PlayHeld replay the list, and the functions ending in Now do the SDL work.
// BeginFrame must come before a frame's calls, since it empties the list and clears played_.
// Headless drawing goes to target_, whose pixel size may be smaller than the device size Width and
// Height report.
Uint8 ToByte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 255.0f))); }

// Each step clears the lowest set bit, so the loop runs once per set bit: a mask of 0xFF00 gives
// 8, and 0 gives 0.
int CountBits(Uint32 mask) {
  int n = 0;
  for (; mask; mask &= mask - 1) ++n;
  return n;
}

// GL_RENDERER of a GL renderer's context (current once the renderer is made); empty for others.
std::string GlRendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  // The prefix test takes in SDL's "opengl", "opengles" and "opengles2" renderers alike.
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0)
    return {};
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
  return name != nullptr ? reinterpret_cast<const char*>(name) : std::string();
}

}  // namespace

// Textures go before the renderer, because SDL frees a renderer's textures along with it and their
// pointers would then dangle. Each pointer is left null and the map empty, so a second Close does
// nothing.
void GraphicsDevice::Close() {
  for (auto& [path, texture] : textures_) SDL_DestroyTexture(texture);
  textures_.clear();
  for (SDL_Texture** t : {&cache_, &target_})
    if (*t != nullptr) SDL_DestroyTexture(std::exchange(*t, nullptr));
  if (renderer_) SDL_DestroyRenderer(std::exchange(renderer_, nullptr));
  if (window_) SDL_DestroyWindow(std::exchange(window_, nullptr));
}

// On failure the members keep whatever was made so far, and Close releases it.
bool GraphicsDevice::Open(bool headless, int width, int height, std::string& error) {
  headless_ = headless;
  // SDL reads this hint when a texture is made, so it has to be set before the first one; "1" is
  // linear filtering.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  // SDL's software renderer fills a window surface of the window's size in points: a drawable of
  // more pixels (a page's canvas at the device's pixel ratio) would show only its top left corner.
  const RendererChoice choice = headless ? RendererChoice::Software : ChooseRenderer();
  if (choice == RendererChoice::Software) flags &= ~SDL_WINDOW_ALLOW_HIGHDPI;
  // Replaces the flags outright: a hidden window needs neither resizing nor high-DPI pixels.
  if (headless) flags = SDL_WINDOW_HIDDEN;
  window_ = SDL_CreateWindow("Gobblox", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                             height, flags);
  if (window_ == nullptr) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return false;
  }
  if (headless) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  } else {
    OpenWindowRenderer(choice);
  }
  if (renderer_ == nullptr) {
    error = std::string("cannot create a renderer: ") + SDL_GetError();
    return false;
  }
  windowedWidth_ = width;
  windowedHeight_ = height;
  if (headless && !MakeTarget(width, height)) {
    error = std::string("cannot create the headless picture: ") + SDL_GetError();
    return false;
  }
  return true;
}

// GOBBLOX_RENDERER, else Software where the machine has no card for GL (known before a window
// or a GL context is made), else Auto: GL, unless its renderer turns out to draw on the CPU.
RendererChoice GraphicsDevice::ChooseRenderer() {
  std::string problem;
  const RendererChoice choice = ParseRendererChoice(SDL_getenv("GOBBLOX_RENDERER"), problem);
  if (!problem.empty()) std::fprintf(stderr, "gobblox: %s\n", Printable(problem).c_str());
  // A choice named in the variable returns as it is; the card is looked for only under Auto.
  if (choice != RendererChoice::Auto || MachineHasGraphicsCard()) return choice;
  std::fprintf(stderr,
               "gobblox: no graphics card found, so GL would draw on the CPU: SDL's software "
               "renderer draws the window (GOBBLOX_RENDERER=gl keeps GL)\n");
  return RendererChoice::Software;
}

// Software is the fallback for every choice: even Gl ends there when no accelerated renderer can
// be made. Only Auto gives up a working GL renderer because of its name.
void GraphicsDevice::OpenWindowRenderer(RendererChoice choice) {
  if (choice != RendererChoice::Software) {
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    const std::string gl = renderer_ != nullptr ? GlRendererName(renderer_) : std::string();
    if (choice == RendererChoice::Auto && IsSoftwareRasteriser(gl)) {
      std::fprintf(stderr,
                   "gobblox: GL draws on the CPU here (%s): SDL's software renderer draws the "
                   "window instead (GOBBLOX_RENDERER=gl keeps GL)\n",
                   gl.c_str());
      SDL_DestroyRenderer(renderer_);
      // Null again, so that the block below makes the software renderer.
      renderer_ = nullptr;
    }
  }
  if (renderer_ == nullptr) {
    // Straight into the window's own pixels, not through a GL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_PRESENTVSYNC);
    const SDL_Surface* pixels = renderer_ != nullptr ? SDL_GetWindowSurface(window_) : nullptr;
    // With any other pixel size cacheFormat_ keeps the value it had.
    if (pixels != nullptr && pixels->format->BytesPerPixel == 4)
      cacheFormat_ = pixels->format->format;
    pixelsKept_ = renderer_ != nullptr;
  }
}

// The new texture is made before the old one is let go, so a failure leaves the previous picture
// and its sizes in use. targetWidth_ and targetHeight_ hold the device size, pictureWidth_ and
// pictureHeight_ that of the texture.
bool GraphicsDevice::MakeTarget(int width, int height) {
  const PictureSize picture = CappedPicture(width, height);
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     picture.width, picture.height);
  if (t == nullptr) return false;
  if (target_) SDL_DestroyTexture(target_);
  target_ = t;
  targetWidth_ = width;
  targetHeight_ = height;
  pictureWidth_ = picture.width;
  pictureHeight_ = picture.height;
  if (picture.capped && !pictureCapShown_) {
    pictureCapShown_ = true;
    std::fprintf(stderr,
                 "gobblox: headless pictures are at most %d pixels a side: %d x %d is drawn at "
                 "%d x %d, the same shape (the game sees %d x %d)\n",
                 kMaxPictureSide, width, height, picture.width, picture.height, width, height);
  }
  TargetThePicture();
  // A new target texture has undefined contents until it is cleared.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  return true;
}

// Callers keep drawing in device coordinates and SDL's scale fits them to the texture. With a
// picture half the device's width the scale is 0.5, and a rectangle 100 wide covers 50 pixels.
void GraphicsDevice::TargetThePicture() {
  SDL_SetRenderTarget(renderer_, target_);  // which also sets the scale back to 1
  if (pictureWidth_ != targetWidth_ || pictureHeight_ != targetHeight_)
    SDL_RenderSetScale(renderer_, static_cast<float>(pictureWidth_) / targetWidth_,
                       static_cast<float>(pictureHeight_) / targetHeight_);
}

int GraphicsDevice::Width() const {
  if (headless_) return targetWidth_;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int GraphicsDevice::Height() const {
  if (headless_) return targetHeight_;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

float GraphicsDevice::PixelsPerPoint() const {
  if (headless_) return 1;
  int pw = 0, ph = 0, ww = 0, wh = 0;
  SDL_GetRendererOutputSize(renderer_, &pw, &ph);
  SDL_GetWindowSize(window_, &ww, &wh);
  // Pixels per window point: 2560 pixels across a window 1280 points wide give 2. A width of 0
  // gives 1 instead of a division by zero.
  return ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1.0f;
}

void GraphicsDevice::BeginFrame() {
  held_.clear();
  played_ = false;
}

// The frame's drawing starts: the state its first call meets.
void GraphicsDevice::PlayHeld() {
  played_ = true;
  if (headless_) TargetThePicture();
  // A window mode change can reach the renderer after its first frame at the new size.
  if (!headless_) SDL_RenderSetViewport(renderer_, nullptr);
  // The frame starts from black; the clear waits for the first drawing call (the game starts
  // each frame with an opaque rectangle over the whole screen, which becomes the clear itself).
  clearPending_ = true;
  clearRed_ = clearGreen_ = clearBlue_ = 0;
  frameCalls_.clear();
  matched_ = 0;
  cacheServed_ = false;
  // The size check comes before deferring_ is set, which depends on the cached calls still there.
  if (cacheWidth_ != Width() || cacheHeight_ != Height()) ForgetCache();
  deferring_ = !cachedCalls_.empty();
  for (const DrawCall& call : held_) Play(call);
}

void GraphicsDevice::FlushClear() {
  if (!clearPending_) return;
  // Without this, an additive or modulating mode left by an earlier call would mix the fill with
  // the old pixels.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, clearRed_, clearGreen_, clearBlue_, 255);
  if (clipped_) {
    SDL_RenderFillRect(renderer_, nullptr);  // a clear would reach past the clip
  } else {
    SDL_RenderClear(renderer_);
  }
  clearPending_ = false;
}

void GraphicsDevice::EndFrame() {
  if (!drawing_) return;
  // Only an unplayed window frame can be skipped. shown_ then still holds the last frame
  // presented, and held_ is emptied by the next BeginFrame.
  if (!played_ && !headless_ && !WorthShowing()) {
    ++framesSinceShown_;
    return;
  }
  SDL_Rect region;
  // The clip must be in place before PlayHeld draws. A frame already played was drawn without one,
  // so no region is worked out for it.
  clipped_ = !played_ && ChangedRegion(region);
  if (clipped_) SDL_RenderSetClipRect(renderer_, &region);
  if (!played_) PlayHeld();
  Settle();
  UpdateCache();
  if (clipped_) SDL_RenderSetClipRect(renderer_, nullptr);
  clipped_ = false;
  if (headless_) {
    SDL_RenderFlush(renderer_);  // nothing presents headless, so draw the queued commands now
    return;
  }
  SDL_RenderPresent(renderer_);
  ++presented_;
  // The swap keeps this frame's calls as the ones on screen and hands the older list's storage to
  // held_ for reuse.
  shown_.swap(held_);
  shownWidth_ = Width();
  shownHeight_ = Height();
  framesSinceShown_ = 0;
}

void GraphicsDevice::SetColor(float r, float g, float b) {
  red_ = ToByte(r);
  green_ = ToByte(g);
  blue_ = ToByte(b);
}

// Takes 0 to 1, unlike SetColor's 0 to 255: 0.5 becomes 127.5 and rounds to 128, and 2 is clamped
// to 255.
void GraphicsDevice::SetAlpha(float a) { alpha_ = ToByte(a * 255.0f); }

void GraphicsDevice::DrawRect(float x, float y, float w, float h) {
  if (!drawing_) return;
  // The size travels in the scaleX and scaleY fields, where DrawRectNow and DrawOvalNow read it
  // back.
  Hold(DrawCall{DrawCall::kRect, nullptr, x, y, 0, w, h, 0, red_, green_, blue_, alpha_, blend_});
}

void GraphicsDevice::DrawRectNow(const DrawCall& c) {
  const float x = c.x, y = c.y, w = c.scaleX, h = c.scaleY;
  const bool opaque = c.alpha == 255 && c.blend == SDL_BLENDMODE_BLEND;
  // Covering the screen is enough, an exact fit is not needed: on 1280 x 720, a rectangle at -1,
  // -1 of 1282 x 722 passes, while one at 0, 0 of 1279 x 720 does not.
  if (opaque && x <= 0 && y <= 0 && x + w >= static_cast<float>(Width()) &&
      y + h >= static_cast<float>(Height())) {
    Submit(DrawCall{DrawCall::kClear, nullptr, 0, 0, 0, 0, 0, 0, c.red, c.green, c.blue, 255});
    return;
  }
  Settle();
  // Blending an opaque colour gives the colour: skip the read of what lies below.
  SDL_SetRenderDrawBlendMode(renderer_, opaque ? SDL_BLENDMODE_NONE : c.blend);
  SDL_SetRenderDrawColor(renderer_, c.red, c.green, c.blue, c.alpha);
  const SDL_FRect r{x, y, w, h};
  SDL_RenderFillRectF(renderer_, &r);
}

void GraphicsDevice::DrawOval(float x, float y, float w, float h) {
  // Written as !(w > 0) so that NaN is turned away too, along with zero and negative sizes.
  if (!drawing_ || !(w > 0) || !(h > 0)) return;
  Hold(DrawCall{DrawCall::kOval, nullptr, x, y, 0, w, h, 0, red_, green_, blue_, alpha_, blend_});
}

// Draws a fan of triangles around the centre, vertex 0, with the rim in vertices 1 to segments. A
// 100 x 60 oval has radii 50 and 30, so 40 segments, 41 vertices and 120 indices; a 10 x 10 one is
// raised to 16 segments.
void GraphicsDevice::DrawOvalNow(const DrawCall& c) {
  Settle();
  const float rx = c.scaleX * 0.5f, ry = c.scaleY * 0.5f, cx = c.x + rx, cy = c.y + ry;
  // Enough segments that the edge stays smooth at any size, within a fixed bound.
  const int segments = static_cast<int>(std::clamp((rx + ry) * 0.5f, 16.0f, 128.0f));
  const SDL_Color colour{c.red, c.green, c.blue, c.alpha};
  // Scratch buffers kept between calls: replaying a frame allocates nothing.
  std::vector<SDL_Vertex>& v = ovalVertices_;
  std::vector<int>& indices = ovalIndices_;
  v.resize(static_cast<size_t>(segments) + 1);
  indices.resize(static_cast<size_t>(segments) * 3);
  v[0] = SDL_Vertex{{cx, cy}, colour, {0, 0}};
  for (int i = 0; i < segments; ++i) {
    const double a = 2.0 * M_PI * i / segments;
    v[i + 1] = SDL_Vertex{
        {cx + rx * static_cast<float>(std::cos(a)), cy + ry * static_cast<float>(std::sin(a))},
        colour,
        {0, 0}};
    indices[3 * i] = 0;
    indices[3 * i + 1] = i + 1;
    // Wraps the last triangle back to the first rim vertex: with 40 segments, i = 39 gives 1,
    // while i = 0 gives 2.
    indices[3 * i + 2] = (i + 1) % segments + 1;
  }
  // Geometry without a texture takes the renderer's blend mode, but its colour comes from the
  // vertices.
  SDL_SetRenderDrawBlendMode(renderer_, c.blend);
  SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

DisplayMode GraphicsDevice::DesktopMode() const {
  DisplayMode m;
  SDL_DisplayMode dm;
  // SDL gives a negative index on failure; the first display stands in.
  const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
  if (SDL_GetDesktopDisplayMode(display, &dm) != 0) return m;
  m.width = dm.w;
  m.height = dm.h;
  int bpp = 0;
  Uint32 r = 0, g = 0, b = 0, a = 0;
  // If the format has no masks, the size is still returned and the colour depths keep their
  // defaults.
  if (SDL_PixelFormatEnumToMasks(dm.format, &bpp, &r, &g, &b, &a)) {
    m.red = CountBits(r);
    m.green = CountBits(g);
    m.blue = CountBits(b);
  }
  return m;
}

void GraphicsDevice::SetWindowMode(int width, int height, bool fullscreen) {
  if (width < 1 || height < 1) return;
  if (headless_) {
    if (width != targetWidth_ || height != targetHeight_) MakeTarget(width, height);
    return;
  }
  if (fullscreen) {
    // Takes the desktop's own resolution, so width and height have no effect here.
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    // Fullscreen is left first, since a fullscreen window follows the display and not the size
    // asked for.
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, width, height);
  }
}

bool GraphicsDevice::IsFullscreen() const {
  // SDL's desktop fullscreen flag includes this bit, so both kinds of fullscreen count.
  return !headless_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void GraphicsDevice::NoteResize() {
  // Sizes seen in fullscreen are not recorded, so WindowedSize still gives the last size the
  // window had outside it.
  if (!headless_ && !IsFullscreen()) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
}

void GraphicsDevice::WindowedSize(int& width, int& height) const {
  width = windowedWidth_;
  height = windowedHeight_;
}
