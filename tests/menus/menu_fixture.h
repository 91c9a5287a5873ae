// A MyApp on the fake platform set up as after loading: art at factor 1 with the frame sizes of
// the menu sheets, the confirm, cursor and jingle sounds in their slots, a 640 x 480 screen.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "app_on_fake.h"

class MenuFixture : public AppOnFake {
 protected:
  MenuFixture() {
    app->options[5] = 1;
    app->artFactor = 1;
    app->artScale = 1.0f;
    Dims(95, 64, 64);
    Dims(97, 32, 32);
    Dims(93, 256, 256);
    Dims(90, 7, 10);
    app->fontSlot = 90;
    for (int slot : {96, 98, 99})
      app->sounds[slot] = fake.LoadSound("sfx/0" + std::to_string(slot) + ".wav");
    for (int i = 0; i < 33; ++i) app->sfxChannels[i] = i;
    app->scaleX = app->scaleY = 1.0f;
    app->landscape = 1;
    app->screenMode = 1;
    app->selectedPack = 2;
    app->menuSlide = -32;
    app->pauseDir = -1;
    app->pauseY = -64;
  }

  void Dims(int slot, int w, int h) {
    app->imageDims[3 * slot] = w;
    app->imageDims[3 * slot + 1] = h;
  }

  // Whole updates of the game, as the platform runs them.
  void Update(int n = 1) {
    for (int i = 0; i < n; ++i) {
      app->OnUpdate();
      fake.ClearHits();
    }
  }

  void Hold(int key) { fake.Press(key); }
  void Let(int key) { fake.Release(key); }
  void Tap(int key) {  // one update with the key held, one with it released
    fake.Press(key);
    Update();
    fake.Release(key);
    Update();
  }

  void PointerAt(float x, float y) {
    fake.mouseX = fake.touchX[0] = x;
    fake.mouseY = fake.touchY[0] = y;
    fake.keysDown.insert(Key::Mouse);
    fake.keysDown.insert(Key::Touch0);
  }
  void PointerUp() {
    fake.keysDown.erase(Key::Mouse);
    fake.keysDown.erase(Key::Touch0);
  }

  // Effects played since the calls were last cleared: (file, rate).
  std::vector<std::pair<std::string, float>> Sounds() const {
    std::vector<std::pair<std::string, float>> out;
    const auto plays = fake.CallsNamed("PlaySound");
    const auto rates = fake.CallsNamed("SetChannelRate");
    for (std::size_t i = 0; i < plays.size() && i < rates.size(); ++i)
      out.emplace_back(plays[i].text, rates[i].args[1]);
    return out;
  }
  int Played(const std::string& file) const {
    int n = 0;
    for (const auto& s : Sounds()) n += s.first == file;
    return n;
  }

  // Frames of image 95 drawn at a position in the last picture.
  std::vector<float> FramesAt(float x, float y) const {
    std::vector<float> out;
    for (const Glyph& g : ImagesOf(95))
      if (g.x == x && g.y == y) out.push_back(g.frame);
    return out;
  }

  // Rectangles of the last picture with their colour: (x, y, w, h, r, g, b, alpha).
  struct Box {
    float x, y, w, h, r, g, b, a;
  };
  std::vector<Box> Rects() const {
    std::vector<Box> out;
    for (int i = 0; i < app->drawCount; i += MyApp::kDrawRecord) {
      const float* r = app->drawList + i;
      if (r[0] == -3717.0f) out.push_back({r[1], r[2], r[4], r[5], r[10], r[11], r[12], r[7]});
    }
    return out;
  }
};
