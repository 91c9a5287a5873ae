// A page's run: the browser calls one frame a display refresh; the page never blocks.
#include <emscripten.h>

#include "platform/sdl/run/game_platform.h"

namespace {

SdlPlatform* running = nullptr;

void OneFrame(void* self) {
  auto* platform = static_cast<SdlPlatform*>(self);
  platform->BrowserFrame();
}

}  // namespace

// Called by the page on visibilitychange (hidden) and pagehide (web/page.js).
extern "C" EMSCRIPTEN_KEEPALIVE void gobblox_page_hidden() {
  if (running != nullptr) running->PageHidden();
}

void SdlPlatform::BrowserFrame() {
  // The display's frames come a little early or late: an update due within a quarter of its
  // period runs in this frame, not a whole frame later (which would show nothing new this time
  // and two updates the next).
  const double early = updateRate_ > 0 ? 0.25 / updateRate_ : 0.0;
  if (WindowFrame(*app_, early) == kFrameDone) Exit(0);
}

int SdlPlatform::RunWindowed(App& app) {
  app_ = &app;
  running = this;
  // The caller's frame is left behind for good, the script it holds with it.
  static Script kept;
  kept = *script_;
  script_ = &kept;
  StartClock();
  // Returns only to the browser: the frames come from requestAnimationFrame.
  emscripten_set_main_loop_arg(&OneFrame, this, 0, 1);
  return 0;
}
