// The slots of MyApp::options (25 saved integers) that mean something; the rest stay 0.
#pragma once

namespace Option {
enum Slot : int {
  SoundMode = 5,      // 0 off, 1 effects and music, 2 effects only, 3 music only
  PadX = 10,          // on-screen pad: centre x
  PadHeight = 11,     // on-screen pad: centre height above the bottom edge
  PadSize = 12,       // on-screen pad: size in tenths, 8 to 25
  Overscan = 14,      // the console build's overscan; always 1 here
  HoldFree = 15,      // 1: eat and spit by pressing A, then a direction (nothing held together)
  ReduceMotion = 16,  // 1: the stars stand still, fewer and shorter sparks, nothing flashes
};
constexpr int kCount = 25;
}  // namespace Option

// Values of options[Option::SoundMode], in the order the options box steps through them.
namespace SoundMode {
constexpr int Off = 0;
constexpr int All = 1;  // effects and music
constexpr int EffectsOnly = 2;
constexpr int MusicOnly = 3;
constexpr int kCount = 4;
}  // namespace SoundMode
