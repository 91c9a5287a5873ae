// SdlPlatform: start-up, clock, storage, logging and the way out.
#include "platform/sdl/game_platform.h"

#include <unistd.h>

#include <cstdio>

#include "platform/sdl/data_paths.h"
#include "platform/sdl/headless_clock.h"

SdlPlatform::SdlSession::~SdlSession() {
  if (started) SDL_Quit();
}

SdlPlatform::SdlPlatform(const CommandLine& options, std::string dataDir)
    : options_(options), dataDir_(std::move(dataDir)), headless_(options.headless) {
  random_.SetSeed(kStartSeed);
}

SdlPlatform::~SdlPlatform() = default;

bool SdlPlatform::Open(std::string& error) {
  // Headless runs draw offscreen with no devices at all, so they are the same on every machine.
  if (headless_) {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The software renderer writes straight into memory; no GL behind the window's surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // SIGTERM and SIGINT are ours (stop_signals.h): SDL would turn them into a close, which
  // does not save, and a headless run reads no events at all.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot start SDL: ") + SDL_GetError();
    return false;
  }
  session_.started = true;
  if (!graphics_.Open(headless_, error)) return false;
  if (!headless_) {
    graphics_.SetIcon(ResolveAssetPath(dataDir_, "gobbo-hd.png"), 96);
    audio_.OpenDevice();
    const std::string mappings = ResolveAssetPath(dataDir_, "gamecontrollerdb.txt");
    input_.OpenPads(access(mappings.c_str(), R_OK) == 0 ? mappings : std::string());
  }
  input_.SetKeyboardEnabled(false);

  std::string statePath = options_.saveFile;
  if (statePath.empty()) {
    if (char* pref = SDL_GetPrefPath("Gobblox", "Gobblox")) {
      prefDir_ = pref;
      SDL_free(pref);
      statePath = prefDir_ + "state.txt";
    }
  }
  stateFile_ = StateFile(statePath);
  startTicks_ = SDL_GetTicks64();
  return true;
}

int SdlPlatform::Millisecs() {
  if (headless_) return HeadlessMillisecs(update_);
  return static_cast<int>(SDL_GetTicks64() - startTicks_);
}

PlatformImage* SdlPlatform::LoadImage(const std::string& path, int frameWidth, int frameHeight,
                                      int frameCount, int flags) {
  return graphics_.LoadImage(ResolveAssetPath(dataDir_, path), frameWidth, frameHeight,
                             frameCount, flags);
}

PlatformSound* SdlPlatform::LoadSound(const std::string& path) {
  return audio_.LoadSound(ResolveAssetPath(dataDir_, path));
}

void SdlPlatform::PlayMusic(const std::string& path, int flags) {
  audio_.PlayMusic(ResolveAssetPath(dataDir_, path), flags);
}

void SdlPlatform::SetWindowMode(int width, int height, int, int, int, int, int, int,
                                bool fullscreen) {
  graphics_.SetWindowMode(width, height, fullscreen && !headless_);
}

void SdlPlatform::SaveState(const std::string& state) {
  lastSaved_ = state;
  std::string error;
  if (!stateFile_.Save(state, error) && !saveFailureShown_) {
    std::fprintf(stderr, "gobblox: the game cannot be saved: %s\n", error.c_str());
    saveFailureShown_ = true;
  }
}

void SdlPlatform::Print(const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); }

void SdlPlatform::Error(const std::string& message) {
  if (message.empty()) Exit(0);
  std::fprintf(stderr, "gobblox: %s\n", message.c_str());
  Exit(1);
}

void SdlPlatform::Exit(int status) {
  audio_.CloseFile();
  std::fflush(nullptr);
  _exit(status);
}
