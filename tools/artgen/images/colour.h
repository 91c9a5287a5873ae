#pragma once
// Colours of the art, as 0..1 channels, with the one highlight and one shade every surface gets.
struct Rgb {
  double r, g, b;
  constexpr Rgb Mix(Rgb o, double t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t};
  }
  constexpr Rgb Light() const { return Mix({1, 1, 1}, 0.45); }
  constexpr Rgb Shade() const { return Mix({0.05, 0.02, 0.15}, 0.33); }
};

inline constexpr Rgb kInk{0.10, 0.07, 0.16};  // the outline colour of everything
inline constexpr Rgb kWhite{1, 1, 1};

// The ten block colours (tile value mod 10): far apart in hue.
inline constexpr Rgb kBlockColours[10] = {
    {0.93, 0.16, 0.18},  // 0 red
    {1.00, 0.55, 0.08},  // 1 orange
    {1.00, 0.88, 0.12},  // 2 yellow
    {0.35, 0.85, 0.15},  // 3 green
    {0.10, 0.80, 0.80},  // 4 teal
    {0.20, 0.45, 1.00},  // 5 blue
    {0.58, 0.30, 0.95},  // 6 violet
    {1.00, 0.45, 0.75},  // 7 pink
    {0.62, 0.38, 0.18},  // 8 brown
    {0.92, 0.92, 0.96},  // 9 white
};
