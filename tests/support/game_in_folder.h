// The game on the real platform, headless, with its saved state in a temporary folder of its own
// (removed afterwards): for benchmarks and tests of the platform's files.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/my_app.h"
#include "app/settings.h"
#include "platform/sdl/run/game_platform.h"

struct GameInFolder {
  // `prepare` fills the folder before the platform opens on it.
  template <typename Prepare>
  explicit GameInFolder(Prepare prepare) {
    char folder[] = "/tmp/gobblox-folder-XXXXXX";
    dir = mkdtemp(folder);
    prepare(dir);
    CommandLine options;
    options.headless = true;
    options.saveFile = dir + "/state.txt";
    platform = std::make_unique<SdlPlatform>(options, GOBBLOX_DATA);
    std::string error;
    if (!platform->Open(error)) std::fprintf(stderr, "%s\n", error.c_str());
    app = std::make_unique<MyApp>(*platform);
    app->Load();
  }
  GameInFolder() : GameInFolder([](const std::string&) {}) {}
  ~GameInFolder() {
    app.reset();
    platform.reset();
    std::filesystem::remove_all(dir);
  }
  std::string dir;
  std::unique_ptr<SdlPlatform> platform;
  std::unique_ptr<MyApp> app;
};
