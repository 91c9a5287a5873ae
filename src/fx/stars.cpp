// The star field behind the play screen: sparkles at depths 0.2..0.8 that move against the camera,
// drift down, and re-enter at the opposite edge with a fresh depth and look.
#include <cmath>

#include "app/my_app.h"

namespace {

namespace Star {
constexpr int frame = 0, x = 1, y = 2, depth = 3, rotation = 5, spin = 6;
constexpr int kSize = 10;
constexpr int kMaxCount = 499;
}  // namespace Star

// A place along a screen axis of this size, a little beyond either edge.
float Scatter(Platform& p, float size) { return p.Rnd() * (size + 16.0f) - 8.0f; }

// A wrapped star gets a new depth and picture (its other coordinate is drawn by the caller).
void Renew(Platform& p, float* s) {
  s[Star::depth] = 0.2f + 0.6f * p.Rnd();
  s[Star::frame] = std::floor(255.99f * p.Rnd());
}

// A star past either edge of one axis re-enters at the other edge, at a fresh place on the other
// axis with a fresh depth and picture.
void Wrap(Platform& p, float* s, float& along, float& across, float size, float m,
          float acrossSize) {
  if (along < -m) {
    along += size + 2.0f * m;
    across = Scatter(p, acrossSize);
    Renew(p, s);
  }
  if (along > size + m) {
    along -= size + 2.0f * m;
    across = Scatter(p, acrossSize);
    Renew(p, s);
  }
}

}  // namespace

int MyApp::ResetStars(int count) {
  if (count >= 1 && count <= Star::kMaxCount)
    starCount = count;
  else
    count = starCount;
  for (int i = 0; i <= count; ++i) {
    float* s = stars + i * Star::kSize;
    s[Star::frame] = std::floor(255.99f * p().Rnd());
    s[Star::x] = Scatter(p(), jscrw);
    s[Star::y] = Scatter(p(), jscrh);
    s[Star::depth] = 0.2f + 0.6f * p().Rnd();
    s[Star::rotation] = 360.0f * p().Rnd();
    s[Star::spin] = p().Rnd() - 0.5f;
  }
  return 0;
}

int MyApp::DoStars(float dx, float dy) {
  ResetDraw();
  const float m = overscan + 16.0f;
  const bool still = options[Option::ReduceMotion] != 0;
  for (int i = 0; i <= starCount; ++i) {
    float* s = stars + i * Star::kSize;
    s[Star::x] += dx * s[Star::depth];
    s[Star::y] += dy * s[Star::depth];
    Wrap(p(), s, s[Star::x], s[Star::y], jscrw, m, jscrh);
    Wrap(p(), s, s[Star::y], s[Star::x], jscrh, m, jscrw);
    s[Star::rotation] = std::fmod(s[Star::rotation] + 3.0f * s[Star::spin], 360.0f);
    SetSize(1.0f, 1.0f);
    if (still) {
      // The field moves on as ever (it draws the same random numbers) but is drawn standing.
      const float fi = static_cast<float>(i);
      SetCol(255.0f, 255.0f, 255.0f, 0.5f);
      SetRot(0.0f);
      DrawImg(Image::Parts, std::fmod(fi * 137.5f, jscrw), std::fmod(fi * 61.3f, jscrh),
              static_cast<float>(i % 256));
      continue;
    }
    SetCol(255.0f, 255.0f, 255.0f, s[Star::depth]);
    SetRot(s[Star::rotation]);
    DrawImg(Image::Parts, s[Star::x], s[Star::y], s[Star::frame]);
  }
  ResetDraw();
  return 0;
}
