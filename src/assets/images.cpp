// Image slots: which sheet lies in which slot, the art density chosen from the device size,
// and loading a sheet or the font into its slot.
#include "app/my_app.h"

namespace {

// The image slot table. Sizes are virtual pixels; every sheet has its handle at frame centres.
// The font's cells are 16 x 16; its advance and line height take the place of a frame size.
struct Sheet {
  int slot;
  const char* name;
  int frameWidth;   // the font: glyph advance
  int frameHeight;  // the font: line height
  int frames;
  bool font;
};
constexpr Sheet kSheets[] = {
    {Image::Gobbo, "gobbo", 48, 48, 100, false},
    {Image::Gfx, "gfx", 32, 32, 100, false},
    {Image::Badges, "BadgesA", 64, 64, 64, false},
    {Image::Font, "fonts/editundo", 7, 10, 128, true},
    {Image::Testcard, "common/Testcard_Circle", 256, 256, 1, false},
    {Image::StudioLogo, "common/ZentLogo", 256, 256, 1, false},
    {Image::Dpad, "common/dpad", 32, 32, 16, false},
    {Image::Buttons, "common/Buttons", 64, 64, 16, false},
    {Image::Parts, "parts", 8, 8, 256, false},
    {Image::Icons, "common/icons", 32, 32, 16, false},
    {Image::Logo, "logo", 256, 128, 1, false},
    {Image::Menu, "menu", 256, 256, 4, false},
};

constexpr int kMidHandle = 1;
constexpr int kFontCell = 16;
constexpr int kFontFrames = 128;

std::string SheetPath(const std::string& name, int artFactor) {
  const char* suffix = artFactor == 4 ? "-hd2" : artFactor == 2 ? "-hd" : "";
  return name + suffix + ".png";
}

bool ValidImageSlot(int slot) { return slot >= 0 && slot < 100; }

}  // namespace

void MyApp::ChooseArtFactor() {
  const int w = p().DeviceWidth();
  const int h = p().DeviceHeight();
  if (w > 1230 || h > 1230) {
    artFactor = 4;
    artScale = 0.25f;
  } else if (w > 630 || h > 630) {
    artFactor = 2;
    artScale = 0.5f;
  } else {
    artFactor = 1;
    artScale = 1.0f;
  }
}

void MyApp::PutImage(int slot, PlatformImage* image) {
  PlatformImage* old = images[slot];
  images[slot] = image;
  // Each density is a sheet of its own: the one replaced is never drawn again, so its memory goes.
  if (old != nullptr && old != image) p().FreeImage(old);
}

void MyApp::LoadImg(int slot, const std::string& name, int frameWidth, int frameHeight,
                    int frameCount, int flags) {
  if (!ValidImageSlot(slot)) return;
  const int fw = frameWidth * artFactor;
  const int fh = frameHeight * artFactor;
  PutImage(slot, p().LoadImage(SheetPath(name, artFactor), fw, fh, frameCount, flags));
  // Recorded even when the file is missing, so layout and hit tests go on as if it were there.
  imageDims[3 * slot] = fw;
  imageDims[3 * slot + 1] = fh;
  imageDims[3 * slot + 2] = frameCount;
}

void MyApp::LoadFont(int slot, const std::string& name, int advance, int height) {
  if (!ValidImageSlot(slot)) return;
  const int cell = kFontCell * artFactor;
  PutImage(slot, p().LoadImage(SheetPath(name, artFactor), cell, cell, kFontFrames, kMidHandle));
  // Advance and height are virtual pixels whatever the density.
  imageDims[3 * slot] = advance;
  imageDims[3 * slot + 1] = height;
  imageDims[3 * slot + 2] = kFontFrames;
  fontSlot = slot;
}

void MyApp::LoadSheet(int slot) {
  for (const Sheet& s : kSheets) {
    if (s.slot != slot) continue;
    if (s.font) {
      LoadFont(s.slot, s.name, s.frameWidth, s.frameHeight);
    } else {
      LoadImg(s.slot, s.name, s.frameWidth, s.frameHeight, s.frames, kMidHandle);
    }
    return;
  }
}

void MyApp::Reload() {
  clsRed = clsGreen = clsBlue = 0.0f;
  clsAlpha = 1.0f;
  ChooseArtFactor();
  LoadSheet(
      Image::StudioLogo);  // the logo and the font first, so the loading screen can show at once
  LoadSheet(Image::Font);
  loadStep = 1;
}
