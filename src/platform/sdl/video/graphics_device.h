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

// One loaded sheet; handed to the game as an opaque PlatformImage*.
struct SheetImage {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
  int frameWidth = 0, frameHeight = 0, frameCount = 0, columns = 1;
  float handleX = 0, handleY = 0;
  // Bitmap fonts (sheets under fonts/) are pixel art: texels per font pixel, from the file's
  // density suffix; 0 for every other sheet.
  int pixelArtDensity = 0;
  // Per frame: kSolid when no texel is see-through, kSealed when the texels around it are not
  // either (filtering reaches them).
  static constexpr Uint8 kSeeThrough = 0, kSolid = 1, kSealed = 2;
  std::vector<Uint8> opacity;
};

class GraphicsDevice {
 public:
  GraphicsDevice() = default;
  ~GraphicsDevice();
  GraphicsDevice(const GraphicsDevice&) = delete;
  GraphicsDevice& operator=(const GraphicsDevice&) = delete;

  // Opens the window (or the headless target) of that size. On failure returns false with a
  // message.
  bool Open(bool headless, int width, int height, std::string& error);
  // The window icon: a small picture of its own, loaded whole.
  void SetIcon(const std::string& pngPath);

  int Width() const;
  int Height() const;
  SDL_Window* window() const { return window_; }
  // Pixels of the drawable per window coordinate (high-DPI displays report more than 1).
  float PixelsPerPoint() const;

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

  // Writes the current picture as PNG; call between the frame's drawing and EndFrame.
  bool SaveScreenshot(const std::string& path, std::string& error);

 private:
  bool MakeTarget(int width, int height);
  void OpenWindowRenderer();
  void Clear(Uint8 r, Uint8 g, Uint8 b);
  void FlushClear();  // the frame's clear, when no drawing call has made it yet
  void SetScaleMode(SDL_Texture* texture, SDL_ScaleMode mode);

  bool headless_ = false;
  bool drawing_ = true;
  bool clearPending_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* target_ = nullptr;  // headless only
  int targetWidth_ = 0, targetHeight_ = 0;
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
