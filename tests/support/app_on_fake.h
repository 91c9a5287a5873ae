// A MyApp on a FakePlatform; each test's game starts with its own settings at their start values.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/my_app.h"
#include "app/settings.h"
#include "fake_platform.h"

class AppOnFake : public ::testing::Test {
 protected:
  FakePlatform fake;
  std::unique_ptr<MyApp> app = std::make_unique<MyApp>(fake);

  // The game as it starts: OnCreate, then whole frames until loading has ended, in the menu.
  void StartUp() {
    app->OnCreate();
    for (int i = 0; i < 3000 && (app->loadStep != 0 || i < 200); ++i) RunFrames(1);
  }
  // Whole frames as the platform runs them: an update, its render, the key hits gone.
  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) {
      app->OnUpdate();
      app->OnRender();
      fake.ClearHits();
    }
  }
  // The key held for one frame and let go for one more.
  void TapKey(int key) {
    fake.Press(key);
    RunFrames(1);
    fake.Release(key);
    RunFrames(1);
  }

  // A device of this size, seen by the game from its next frame on.
  void Resize(int w, int h) {
    fake.deviceWidth = w;
    fake.deviceHeight = h;
  }

 public:
  // An image record of the draw list, as (x, y, frame).
  struct Glyph {
    float x, y, frame;
  };

 protected:
  std::vector<Glyph> ImagesOf(int slot) const {
    std::vector<Glyph> out;
    for (int i = 0; i < app->drawCount; i += MyApp::kDrawRecord) {
      const float* r = app->drawList + i;
      if (r[0] == static_cast<float>(slot)) out.push_back({r[1], r[2], r[6]});
    }
    return out;
  }
};
