// The staged loader: one asset per update, with the loading screen drawn every time.
#include "app/degrees.h"
#include "app/my_app.h"

namespace {

// What one step loads: an image slot (its sheet from the slot table) and/or a sound slot.
struct Step {
  int image = -1;
  int sound = -1;
};
constexpr int kSteps = 28;  // steps 1 to 27 load; the one after ends the run
constexpr Step kLoadSteps[kSteps] = {
    {},  // 0: not a step
    {Image::Icons, Sound::Jingle},
    {Image::Buttons},
    {Image::Dpad},
    {Image::StudioLogo},
    {Image::Testcard},
    {Image::Font},
    {-1, Sound::Fall},
    {-1, Sound::Unused95},
    {-1, Sound::Confirm},
    {-1, Sound::MenuMove},
    {Image::Menu},
    {Image::Logo},
    {Image::Parts},
    {Image::Badges},
    {Image::Gobbo},
    {Image::Gfx},
    {-1, Sound::Unused2},
    {-1, Sound::LongFall},
    {-1, Sound::Jump},
    {-1, Sound::JumpHigh},
    {-1, Sound::RoomCleared},
    {-1, Sound::RoomBuilt},
    {-1, Sound::Spit},
    {-1, Sound::Eat},
    {-1, Sound::Pop},
    {-1, Sound::Climb},
    {-1, Sound::PackCleared},
};
constexpr int kJingleStep = 4;  // once the logo is up

// Whether a step loads the sound slot: a slot no step names loads with the last step, so that a
// sound added to the slots' list needs no step of its own (and the loading takes as long).
constexpr bool StepLoads(int slot) {
  for (const Step& s : kLoadSteps)
    if (s.sound == slot) return true;
  return false;
}

}  // namespace

void MyApp::Loader() {
  ChooseArtFactor();  // each step loads in the density that suits the window now
  if (loadStep >= 1 && loadStep < kSteps) {
    const Step& s = kLoadSteps[loadStep];
    if (s.image >= 0) LoadSheet(s.image);
    if (s.sound >= 0) LoadSFX(s.sound);
    if (loadStep == kSteps - 1)
      for (const int slot : Sound::kSlots)
        if (!StepLoads(slot)) LoadSFX(slot);
    if (loadStep == kJingleStep && logoJinglePlayed == 0) {
      PlaySFX(Sound::Jingle, 1.0f, 1.0f, 0.0f);
      logoJinglePlayed = 1;
    }
  } else {
    loadStep = 0;
  }
  if (loadStep > 0) loadStep += 1;
  WaitStart(1);
}

namespace {

constexpr int kRingDots = 11;
constexpr int kDotSpacing = 16;  // degrees; also how far the ring turns per frame

// One ring of dots around the centre, fading in along the direction of turn.
void Ring(MyApp& app, int startAngle, float shade, float w, float h, float radius) {
  for (int i = 0; i < kRingDots; ++i) {
    const float theta = static_cast<float>((startAngle + kDotSpacing * i) % 360);
    app.SetCol(shade, shade, shade, static_cast<float>(i) / 10.0f);
    app.Oval(w / 2.0f + DegSin(theta) * radius, h / 2.0f - DegCos(theta) * radius, 8.0f, 8.0f);
  }
}

}  // namespace

void MyApp::WaitStart(int fresh) {
  const float w = jscrw;
  const float h = jscrh;
  const float m = static_cast<float>(static_cast<int>(w < h ? w : h));
  if (fresh == 1) CLS2D(40.0f, 40.0f, 80.0f, 1.0f);
  const int a0 = loaderSpin;
  loaderSpin = a0 + kDotSpacing;
  const float radius = m * 0.25f;
  Ring(*this, a0 % 360 + 196, 250.0f, w, h, radius);
  SetCol(255.0f, 255.0f, 0.0f, 0.8f);
  Oval(w / 2.0f, h / 2.0f, m * 0.3f, m * 0.3f);
  SetCol(250.0f, 160.0f, 60.0f, 0.7f);
  Rect(0.0f, h * 0.4f, w, h * 0.2f);
  ResetDraw();
  DrawImg(Image::StudioLogo, w / 2.0f, h * 0.48f, 0.0f);
  Ring(*this, a0 % 360 + 16, 50.0f, w, h, radius);
}
