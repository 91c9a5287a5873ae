// The size of the headless picture for a device size. A picture of every size a script may give
// (up to 16384 a side) would take gigabytes: the scaled copies SDL's software renderer makes of
// each image grow with the device. Past kMaxPictureSide the picture is drawn smaller, of the same
// shape, while the game still sees (and lays out for) the device size.
#pragma once

constexpr int kMaxPictureSide = 4096;

struct PictureSize {
  int width = 0, height = 0;
  bool capped = false;
};

PictureSize CappedPicture(int width, int height);
