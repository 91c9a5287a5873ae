// The window and renderer: drawing calls, image sheets, window modes and screenshots.
// Headless runs draw into a render-target texture of the device size on a software renderer.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/video/renderer_choice.h"

// One loaded sheet; handed to the game as an opaque PlatformImage*.
struct SheetImage {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
  int frameWidth = 0, frameHeight = 0, frameCount = 0, columns = 1;
  float handleX = 0, handleY = 0;
  // Bitmap fonts (sheets under fonts/) are pixel art: texels per font pixel, from the file's
  // density suffix; 0 for every other sheet.
  int pixelArtDensity = 0;
  // Frame sizes are in the game's units; a sheet drawn from the next density down (its own file
  // missing) has half as many texels per unit.
  int texelDivisor = 1;
  // A frame's size in texels of its file.
  int TexelWidth() const { return frameWidth / texelDivisor; }
  int TexelHeight() const { return frameHeight / texelDivisor; }
  // Per frame: kSolid when no texel is see-through, kSealed when the texels around it are not
  // either (filtering reaches them).
  static constexpr Uint8 kSeeThrough = 0, kSolid = 1, kSealed = 2;
  std::vector<Uint8> opacity;
};

// One drawing call of a frame: a clear, a copy of an image frame, a rectangle or an oval, with the
// colour, alpha and blending it was made with. The frame cache also marks where something else
// came between its calls (kOther, whose x is NaN: it never repeats).
struct DrawCall {
  enum Kind : Uint8 { kClear, kImage, kRect, kOval, kOther };
  Kind kind = kOther;
  PlatformImage* image = nullptr;
  float x = 0, y = 0, rotation = 0;
  float scaleX = 0, scaleY = 0;  // an image's scale; a rectangle's or an oval's width and height
  int frame = 0;
  Uint8 red = 0, green = 0, blue = 0, alpha = 0;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  bool operator==(const DrawCall&) const = default;
};

// How one frame's calls differ from another's (frame_presenting.cpp).
enum class FrameChange {
  kNone,   // not at all
  kSteps,  // only in which frame of its sheet an image shows: an animation's steps
  kOther,  // anything else: a piece moved, recoloured, come or gone, another screen
};
FrameChange CompareFrames(const std::vector<DrawCall>& now, const std::vector<DrawCall>& before);

class GraphicsDevice {
 public:
  GraphicsDevice() = default;
  ~GraphicsDevice() { Close(); }
  GraphicsDevice(const GraphicsDevice&) = delete;
  GraphicsDevice& operator=(const GraphicsDevice&) = delete;

  // Opens the window (or the headless target) of that size. On failure returns false with a
  // message.
  bool Open(bool headless, int width, int height, std::string& error);
  // Lets the textures, the renderer and the window go (nothing is drawn after).
  void Close();
  // The window icon: a small picture of its own, loaded whole.
  void SetIcon(const std::string& pngPath);

  int Width() const;
  int Height() const;
  SDL_Window* window() const { return window_; }
  // Pixels of the drawable per window coordinate (high-DPI displays report more than 1).
  float PixelsPerPoint() const;

  // A frame's calls are held until its end (or a screenshot) and drawn then, in a window only when
  // worth presenting (frame_presenting.cpp).
  void BeginFrame();
  void EndFrame();  // presents in a window; nothing headless
  // Off: the frame's calls are taken and dropped, no pixel is touched (headless frames that no
  // one looks at).
  void SetDrawing(bool on) { drawing_ = on; }
  bool Drawing() const { return drawing_; }

  PlatformImage* LoadImage(const std::string& resolvedPath, int frameWidth, int frameHeight,
                           int frameCount, int flags);
  void DrawImage(PlatformImage* image, float x, float y, float rotation, float scaleX, float scaleY,
                 int frame);
  // Drops the sheet, and its texture once no other sheet is cut from it.
  void FreeImage(PlatformImage* image);
  // Sheets drawn from a coarser density because their own file was missing are cut again from
  // their own file once it is there (the browser's finer art arrives after the start). Returns
  // how many were.
  int RefineSheets();
  void DrawRect(float x, float y, float w, float h);
  void DrawOval(float x, float y, float w, float h);
  void SetColor(float r, float g, float b);
  void SetAlpha(float a);
  void SetBlend(int blend) { blend_ = blend == 1 ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

  DisplayMode DesktopMode() const;
  void SetWindowMode(int width, int height, bool fullscreen);
  bool IsFullscreen() const;
  // The window's size in screen points the last time it was not fullscreen.
  void WindowedSize(int& width, int& height) const;
  // Call when the window's size changed: keeps WindowedSize up to date.
  void NoteResize();

  // Render targets lost their pixels (SDL_RENDER_TARGETS_RESET): the frame cache is drawn again,
  // and the next frame presented.
  void TargetsLost() {
    ForgetCache();
    ForgetShown();
  }
  // The window's picture was lost or uncovered: the next frame is presented whatever it holds.
  void Exposed() { ForgetShown(); }
  // Frames presented in a window so far.
  int Presented() const { return presented_; }
  // Whether the frame just ended was copied from the frame cache (see frame_cache.cpp).
  bool FrameFromCache() const { return cacheServed_; }

  // Writes the current picture as PNG; call between the frame's drawing and EndFrame.
  bool SaveScreenshot(const std::string& path, std::string& error);

 private:
  bool MakeTarget(int width, int height);
  static RendererChoice ChooseRenderer();
  void OpenWindowRenderer(RendererChoice choice);
  void SetScaleMode(SDL_Texture* texture, SDL_ScaleMode mode);
  static std::string SheetFile(const std::string& resolvedPath, int frameWidth, int frameHeight,
                               int& divisor);
  bool CutSheet(SheetImage& sheet, const std::string& file, int divisor);
  void ReleaseTexture(SDL_Texture* texture);  // once no sheet is cut from it

  // The frame's calls in the order made; drawn when the frame is shown (or read by a screenshot),
  // and from then on, in that frame, each as it comes.
  void Hold(const DrawCall& call);
  void PlayHeld();
  void Play(const DrawCall& call);
  // Whether a window's frame is worth presenting: what it holds against the frame last presented.
  bool WorthShowing() const;
  void ForgetShown() { shownWidth_ = 0; }
  // Where a window keeps its pixels between frames (SDL's software renderer draws into them), a
  // frame that changed only some calls is drawn again only around them: the part of the output
  // to draw, false when it is all of it.
  bool ChangedRegion(SDL_Rect& region) const;
  // The pixels a call can reach; whether it reaches the same ones when clipped.
  SDL_FRect Bounds(const DrawCall& call) const;
  bool SameUnderClip(const DrawCall& call) const;
  void DrawRectNow(const DrawCall& call);
  void DrawOvalNow(const DrawCall& call);
  // Every clear and image copy goes through Submit, which holds it back while the frame repeats
  // the cached calls (frame_cache.cpp); DrawNow draws one.
  void Submit(const DrawCall& call);
  void DrawNow(const DrawCall& call);
  void DrawImageNow(const DrawCall& call);
  // Ends holding back: the cache copied when the whole of it came again, else the held calls.
  void EndDeferral();
  // Before drawing anything else (a rectangle, an oval), reading pixels or presenting: ends
  // holding back and makes the frame's clear.
  void Settle();
  // At the frame's end: the calls that opened this frame as they opened the last one go into the
  // cache, unless it already served.
  void UpdateCache();
  void ForgetCache() { cachedCalls_.clear(); }
  // The clear is held until something draws over part of the picture: an opaque copy over all of
  // it makes it needless.
  void FlushClear();
  SDL_Texture* Target() const { return headless_ ? target_ : nullptr; }
  struct ImagePlacement {
    SDL_FRect dst{};
    bool solid = false;         // drawn without blending
    bool coversOutput = false;  // and over every pixel of the output
  };
  ImagePlacement Place(const DrawCall& call) const;

  bool headless_ = false;
  bool drawing_ = true;
  std::vector<DrawCall> held_, shown_;    // this frame's calls; the last presented frame's
  bool played_ = false;                   // this frame's calls drawn already
  int shownWidth_ = 0, shownHeight_ = 0;  // the output then; 0 when it must be presented again
  int framesSinceShown_ = 0;
  bool pixelsKept_ = false;  // a window drawn by SDL's software renderer
  bool clipped_ = false;     // this frame draws only its changed region
  int presented_ = 0;
  bool clearPending_ = false;
  Uint8 clearRed_ = 0, clearGreen_ = 0, clearBlue_ = 0;
  // The frame cache: a texture of the output's size holding what cachedCalls_ draw.
  static constexpr size_t kMaxCachedCalls = 48;
  std::vector<DrawCall> frameCalls_, lastCalls_, cachedCalls_;
  SDL_Texture* cache_ = nullptr;
  // Where SDL's software renderer draws into the window's own pixels, the cache is in their
  // format, so that its copy is a plain copy and not a conversion of every pixel.
  Uint32 cacheFormat_ = SDL_PIXELFORMAT_ARGB8888;
  int cacheWidth_ = 0, cacheHeight_ = 0;
  size_t matched_ = 0;
  bool deferring_ = false, cacheServed_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* target_ = nullptr;           // headless only
  int targetWidth_ = 0, targetHeight_ = 0;  // the device size the game sees
  // The headless picture itself: the device size, or smaller, of the same shape, when the device
  // is larger than kMaxPictureSide (picture_size.h).
  int pictureWidth_ = 0, pictureHeight_ = 0;
  bool pictureCapShown_ = false;
  void TargetThePicture();  // the picture as render target, drawn in device pixels
  int windowedWidth_ = 0, windowedHeight_ = 0;
  Uint8 red_ = 255, green_ = 255, blue_ = 255, alpha_ = 255;
  SDL_BlendMode blend_ = SDL_BLENDMODE_BLEND;
  std::vector<SDL_Vertex> ovalVertices_;  // DrawOval's scratch
  std::vector<int> ovalIndices_;
  // Sheets stay loaded until the game frees them: it reloads the same files after every resize
  // and gets the same handles back; another density replaces them and frees the old ones.
  std::map<std::tuple<std::string, int, int, int, int>, std::unique_ptr<SheetImage>> sheets_;
  std::map<std::string, SDL_Texture*> textures_;
};
