// The reference for the game's fill cost in a window: the platform's own loop (same pacing, same
// events) with an app that draws nothing but the frame's clear, or the clear and one full-screen
// textured layer: frame 0 of the menu backdrop sheet, scaled to cover the window.
//
//   GOBBLOX_BENCH_LAYERS=0|1 bench_backdrop_loop --data build/data [gobblox options]
//
// Measure it beside the game with bench/side_by_side.py cpu under xvfb-run.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "platform/sdl/run/sdl_platform.h"

namespace {

class BackdropApp : public App {
 public:
  BackdropApp(Platform& platform, bool layer) : App(platform), layer_(layer) {}

  int OnCreate() override {
    platform().SetUpdateRate(60);
    if (layer_) image_ = platform().LoadImage("menu-hd.png", 512, 512, 4, 1);
    return 0;
  }
  int OnRender() override {
    if (image_ == nullptr) return 0;
    Platform& p = platform();
    const float w = static_cast<float>(p.DeviceWidth()), h = static_cast<float>(p.DeviceHeight());
    const float scale = std::max(w, h) / 512.0f;
    p.SetColor(255, 255, 255);
    p.SetAlpha(1);
    p.SetBlend(0);
    p.DrawImage(image_, w / 2, h / 2, 0, scale, scale, 0);
    return 0;
  }

 private:
  bool layer_;
  PlatformImage* image_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
  const char* layers = std::getenv("GOBBLOX_BENCH_LAYERS");
  const bool layer = layers == nullptr || std::atoi(layers) != 0;
  return RunGame(argc, argv, [layer](Platform& platform) {
    return std::make_unique<BackdropApp>(platform, layer);
  });
}
