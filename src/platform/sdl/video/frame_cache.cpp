// The frame cache. A menu at rest opens every frame with the same calls (the clear, the
// backdrop, the title), which cost more than all that follows: they are drawn once into a
// texture of the output's size, and each frame that opens with them again copies it instead.
// The copy holds the very pixels the calls would draw, so the picture is the same.
#include <algorithm>
#include <cmath>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/sdl/video/graphics_device.h"

void GraphicsDevice::Submit(const DrawCall& call) {
  if (frameCalls_.size() < kMaxCachedCalls) frameCalls_.push_back(call);
  if (deferring_) {
    if (matched_ < cachedCalls_.size() && call == cachedCalls_[matched_]) {
      ++matched_;
      return;
    }
    EndDeferral();
  }
  DrawNow(call);
}

void GraphicsDevice::DrawNow(const DrawCall& call) {
  if (call.kind == DrawCall::kClear) {
    // Whatever was drawn before is flushed by now; the clear itself waits (see FlushClear).
    FlushClear();
    clearPending_ = true;
    clearRed_ = call.red;
    clearGreen_ = call.green;
    clearBlue_ = call.blue;
  } else if (call.kind == DrawCall::kImage) {
    DrawImageNow(call);
  }
}

void GraphicsDevice::EndDeferral() {
  if (!deferring_) return;
  deferring_ = false;
  if (matched_ < cachedCalls_.size()) {
    for (size_t i = 0; i < matched_; ++i) DrawNow(cachedCalls_[i]);
    return;
  }
  clearPending_ = false;  // the copy covers every pixel
  SDL_SetTextureBlendMode(cache_, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, cache_, nullptr, nullptr);
  cacheServed_ = true;
}

void GraphicsDevice::Settle() {
  EndDeferral();
  // A rectangle, an oval or the frame's end: no cached call comes after it.
  DrawCall other;
  other.x = NAN;
  if (frameCalls_.size() < kMaxCachedCalls) frameCalls_.push_back(other);
  FlushClear();
}

void GraphicsDevice::UpdateCache() {
  if (cacheServed_) {
    lastCalls_.swap(frameCalls_);
    return;
  }
  size_t same = 0;
  while (same < frameCalls_.size() && same < lastCalls_.size() &&
         frameCalls_[same] == lastCalls_[same])
    ++same;
  // A cache that this frame left part-way only shrinks to what came again, so that calls which
  // repeat by chance now and then (a flickering button) are not drawn into it over and over.
  if (!cachedCalls_.empty()) same = std::min(same, matched_);
  // Worth a copy of the whole output only when the calls held an opaque layer over all of it.
  bool covered = false;
  for (size_t i = 0; i < same && !covered; ++i)
    covered = frameCalls_[i].kind == DrawCall::kImage && Place(frameCalls_[i]).coversOutput;
  cachedCalls_.clear();
  if (covered) {
    const int w = Width(), h = Height();
    if (cache_ == nullptr || cacheWidth_ != w || cacheHeight_ != h) {
      if (cache_) SDL_DestroyTexture(cache_);
      cache_ = SDL_CreateTexture(renderer_, cacheFormat_, SDL_TEXTUREACCESS_TARGET, w, h);
      cacheWidth_ = w;
      cacheHeight_ = h;
      if (cache_) SDL_SetTextureScaleMode(cache_, SDL_ScaleModeNearest);
#ifdef __GLIBC__
      // Made once the picture has settled, loading long done: glibc keeps what loading (or the
      // texture of the last size) freed in its heap, so hand those pages back now.
      malloc_trim(0);
#endif
    }
    if (cache_ && SDL_SetRenderTarget(renderer_, cache_) == 0) {
      clearPending_ = true;
      clearRed_ = clearGreen_ = clearBlue_ = 0;
      for (size_t i = 0; i < same; ++i) DrawNow(frameCalls_[i]);
      FlushClear();
      SDL_SetRenderTarget(renderer_, Target());
      cachedCalls_.assign(frameCalls_.begin(), frameCalls_.begin() + static_cast<long>(same));
    }
  }
  lastCalls_.swap(frameCalls_);
}
