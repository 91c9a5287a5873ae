// Sparks and floating numbers: a fixed pool of 10-float records, thrown, moved, drawn and retired.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/degrees.h"
#include "app/my_app.h"

namespace {

namespace Spark {
constexpr int kind = 0, x = 1, y = 2, vx = 3, vy = 4, rotation = 5, spin = 6, life = 7, colour = 8,
              frame = 9;
constexpr int kSize = 10;
// The highest record index, not a number of records: the loops run from 0 through the count, so a
// count of 250 uses 251 records and 499 uses 500.
constexpr int kMaxCount = 499;
// Kinds: 0 a free record, 1 to 9 a spark of the parts sheet, kNumber a number drawn as text.
constexpr float kFalling = 2.0f;  // a spark that slows sideways and falls; the others fly straight
constexpr int kNumber = 99;
}  // namespace Spark

constexpr float kCalmLife = 0.55f;  // with motion reduced, a spark shows while its life is above

struct InkFactors {
  float r, g, b;
};

constexpr InkFactors kInk[] = {
    {0.3f, 0.3f, 0.3f},  // grey, for any colour outside 1..9
    {1.0f, 0.1f, 0.1f}, {1.0f, 0.5f, 0.1f}, {1.0f, 1.0f, 0.1f},
    {0.1f, 1.0f, 0.1f}, {0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f},
    {0.5f, 0.1f, 1.0f}, {1.0f, 0.1f, 0.5f}, {1.0f, 1.0f, 1.0f},
};

// Brightness scales the factor before the clamp, so 0.5 gives 127.5 at brightness 1 and saturates
// at 255 from brightness 2 up.
float Channel(float factor, int brightness) {
  return std::clamp(factor * static_cast<float>(brightness) * 255.0f, 0.0f, 255.0f);
}

}  // namespace

int MyApp::Ink(int colour, int brightness) {
  const InkFactors& f = kInk[(colour >= 1 && colour <= 9) ? colour : 0];
  SetCol(Channel(f.r, brightness), Channel(f.g, brightness), Channel(f.b, brightness));
  return 0;
}

// A count outside 1..kMaxCount keeps the current pool size and just empties it. Clearing the kind
// is enough, because ThrowParticle rewrites the whole record when it reuses one.
int MyApp::ResetParticles(int count) {
  if (count >= 1 && count <= Spark::kMaxCount)
    particleCount = count;
  else
    count = particleCount;
  for (int i = 0; i <= count; ++i) particles[i * Spark::kSize + Spark::kind] = 0.0f;
  return 0;
}

// Returns the offset of the record's first float, not its index (record 3 gives 30), or -1 when
// none is free.
int MyApp::FreeParticle() {
  for (int i = particleCount; i >= 0; --i)
    if (particles[i * Spark::kSize + Spark::kind] == 0.0f) return i * Spark::kSize;
  return -1;
}

// Takes world pixels; DoParticles subtracts the camera. Angle 0 points up and 90 right, since y
// grows downward. kNoValue picks a random angle or speed.
int MyApp::ThrowParticle(float x, float y, int kind, int colour, float angle, float speed) {
  if (angle == kNoValue) angle = 360.0f * p().Rnd();
  if (speed == kNoValue) speed = 3.0f + 5.0f * p().Rnd();
  if (particleCount < 0) return 0;
  const int at = FreeParticle();
  if (at < 0) return 0;  // pool full: the spark is dropped
  float* s = particles + at;
  s[Spark::kind] = static_cast<float>(kind);
  s[Spark::x] = x;
  s[Spark::y] = y;
  s[Spark::vx] = speed * DegSin(angle);
  s[Spark::vy] = -speed * DegCos(angle);
  s[Spark::rotation] = 360.0f * p().Rnd();
  s[Spark::spin] = 16.0f * p().Rnd() - 8.0f;
  // DoParticles takes 0.01 off per update, so a spark lasts roughly 70 to 130 updates.
  s[Spark::life] = 0.7f + 0.6f * p().Rnd();
  s[Spark::colour] = static_cast<float>(colour);
  s[Spark::frame] = std::floor(255.99f * p().Rnd());
  return 0;
}

int MyApp::DoParticles() {
  ResetDraw();
  for (int i = 0; i <= particleCount; ++i) {
    float* s = particles + i * Spark::kSize;
    const float kind = s[Spark::kind];
    if (kind <= 0.0f) continue;
    s[Spark::x] += s[Spark::vx];
    s[Spark::y] += s[Spark::vy];
    s[Spark::rotation] += s[Spark::spin];
    SetRot(kind == Spark::kNumber ? 0.0f : s[Spark::rotation]);
    if (kind == Spark::kFalling) {
      s[Spark::vx] *= 0.95f;
      s[Spark::vy] += 0.2f;
    }
    Alpha(std::min(s[Spark::life], 1.0f));
    SetSize(1.0f, 1.0f);
    Ink(static_cast<int>(s[Spark::colour]), 1);
    // Calmer: every spark lives as ever (the same records, the same random numbers), but only
    // every other one is drawn, and only for the start of its life.
    const bool calm = options[Option::ReduceMotion] != 0 &&
                      (i % 2 != 0 || s[Spark::life] < kCalmLife) && kind != Spark::kNumber;
    if (!calm && kind > 0.0f && kind < 10.0f) {
      DrawImg(Image::Parts, s[Spark::x] - cameraX, s[Spark::y] - cameraY, s[Spark::frame]);
    } else if (!calm && kind == Spark::kNumber) {
      Text(s[Spark::x] - cameraX, s[Spark::y] - cameraY,
           std::to_string(static_cast<int>(s[Spark::frame])), 1.0f, 1.0f);
    }
    s[Spark::life] -= 0.01f;
    if (s[Spark::life] < 0.0f) s[Spark::kind] = 0.0f;
  }
  ResetDraw();
  return 0;
}
