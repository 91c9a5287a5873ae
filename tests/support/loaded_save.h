// A game on the fake platform started from a saved string, as a start-up loads it: what the
// tests of the saved blocks compare with the game that saved.
#pragma once

#include <memory>
#include <string>

#include "app/my_app.h"
#include "fake_platform.h"

inline std::unique_ptr<MyApp> LoadedFrom(FakePlatform& platform, const std::string& state) {
  platform.savedState = state;
  platform.printed.clear();
  auto app = std::make_unique<MyApp>(platform);
  app->Load();
  return app;
}
