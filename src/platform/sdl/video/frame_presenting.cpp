// Presenting a window's frames. Every frame's calls are held until its end: a frame that draws
// what the last presented one drew is not drawn or presented at all, and one that differs from
// it only in the steps of its animations (the menu at rest: the locks shaking) is presented every
// third frame at most. Anything else (a piece moved, come or gone, another screen) is presented at
// once. The game's updates, and its renders into the held calls, go on at their own rate.
#include <algorithm>
#include <cmath>

#include "platform/sdl/video/graphics_device.h"

namespace {

// A region by its edges, so that a union holds its parts exactly (a width would round).
struct Edges {
  float left, top, right, bottom;
  bool Empty() const { return !(right > left && bottom > top); }
  bool Overlaps(const Edges& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
  bool Holds(const Edges& o) const {
    return o.left >= left && o.top >= top && o.right <= right && o.bottom <= bottom;
  }
  Edges With(const Edges& o) const {
    if (Empty()) return o;
    return Edges{std::min(left, o.left), std::min(top, o.top), std::max(right, o.right),
                 std::max(bottom, o.bottom)};
  }
};

Edges EdgesOf(const SDL_FRect& r) { return Edges{r.x, r.y, r.x + r.w, r.y + r.h}; }

// An animation's steps alone are presented at most every this many frames (20 a second at 60).
constexpr int kStepFrames = 3;

}  // namespace

FrameChange CompareFrames(const std::vector<DrawCall>& now, const std::vector<DrawCall>& before) {
  if (now.size() != before.size()) return FrameChange::kOther;
  FrameChange change = FrameChange::kNone;
  for (size_t i = 0; i < now.size(); ++i) {
    if (now[i] == before[i]) continue;
    DrawCall stepped = now[i];
    stepped.frame = before[i].frame;
    if (now[i].kind != DrawCall::kImage || !(stepped == before[i])) return FrameChange::kOther;
    change = FrameChange::kSteps;
  }
  return change;
}

void GraphicsDevice::Hold(const DrawCall& call) {
  held_.push_back(call);
  if (played_) Play(call);
}

void GraphicsDevice::Play(const DrawCall& call) {
  if (call.kind == DrawCall::kImage) {
    Submit(call);
  } else if (call.kind == DrawCall::kRect) {
    DrawRectNow(call);
  } else if (call.kind == DrawCall::kOval) {
    DrawOvalNow(call);
  }
}

bool GraphicsDevice::WorthShowing() const {
  if (shownWidth_ != Width() || shownHeight_ != Height()) return true;
  switch (CompareFrames(held_, shown_)) {
    case FrameChange::kNone:
      return false;
    case FrameChange::kSteps:
      return framesSinceShown_ >= kStepFrames - 1;
    default:
      return true;
  }
}

SDL_FRect GraphicsDevice::Bounds(const DrawCall& c) const {
  // Two pixels of margin: SDL cuts a copy's corners to whole pixels, filtering reaches a little
  // past them.
  constexpr float kMargin = 2;
  SDL_FRect r{c.x, c.y, c.scaleX, c.scaleY};  // a rectangle or an oval
  if (c.kind == DrawCall::kImage) {
    r = Place(c).dst;
    if (c.rotation != 0) {  // turned about (x, y): within the circle through its farthest corner
      const float dx = std::max(std::fabs(r.x - c.x), std::fabs(r.x + r.w - c.x));
      const float dy = std::max(std::fabs(r.y - c.y), std::fabs(r.y + r.h - c.y));
      const float reach = std::hypot(dx, dy);
      r = SDL_FRect{c.x - reach, c.y - reach, 2 * reach, 2 * reach};
    }
  }
  return SDL_FRect{r.x - kMargin, r.y - kMargin, r.w + 2 * kMargin, r.h + 2 * kMargin};
}

// A clip cuts a scaled or turned copy at other texels than the whole copy samples: such a copy is
// drawn whole or not at all. Rectangles, and copies of texels onto whole pixels, clip exactly.
bool GraphicsDevice::SameUnderClip(const DrawCall& c) const {
  if (c.kind == DrawCall::kRect) return true;
  if (c.kind != DrawCall::kImage || c.rotation != 0) return false;
  const SheetImage& s = *reinterpret_cast<SheetImage*>(c.image);
  const SDL_FRect dst = Place(c).dst;
  return dst.w == s.TexelWidth() && dst.h == s.TexelHeight() && dst.x == std::floor(dst.x) &&
         dst.y == std::floor(dst.y);
}

bool GraphicsDevice::ChangedRegion(SDL_Rect& region) const {
  const int w = Width(), h = Height();
  if (!pixelsKept_ || shownWidth_ != w || shownHeight_ != h || held_.size() != shown_.size())
    return false;
  Edges changed{0, 0, 0, 0};
  for (size_t i = 0; i < held_.size(); ++i) {
    if (held_[i] == shown_[i]) continue;
    changed = changed.With(EdgesOf(Bounds(held_[i]))).With(EdgesOf(Bounds(shown_[i])));
  }
  // Whatever cannot be clipped exactly and reaches into the region is drawn whole, which can
  // widen the region into other such calls.
  for (bool grew = !changed.Empty(); grew;) {
    grew = false;
    for (const DrawCall& call : held_) {
      if (SameUnderClip(call)) continue;
      const Edges b = EdgesOf(Bounds(call));
      if (changed.Overlaps(b) && !changed.Holds(b)) {
        changed = changed.With(b);
        grew = true;
      }
    }
  }
  if (changed.Empty()) return false;  // nothing changed: a whole frame, as asked
  const int left = std::max(0, static_cast<int>(std::floor(changed.left)));
  const int top = std::max(0, static_cast<int>(std::floor(changed.top)));
  const int right = std::min(w, static_cast<int>(std::ceil(changed.right)));
  const int bottom = std::min(h, static_cast<int>(std::ceil(changed.bottom)));
  if (right <= left || bottom <= top) return false;
  if (left == 0 && top == 0 && right == w && bottom == h) return false;
  region = SDL_Rect{left, top, right - left, bottom - top};
  return true;
}
