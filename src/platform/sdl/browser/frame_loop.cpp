// A page's run: the browser calls one frame a display refresh; the page never blocks.
#include <emscripten.h>

#include "platform/sdl/run/game_platform.h"
#include "platform/shared/bounded_read.h"

namespace {

SdlPlatform* running = nullptr;
constexpr size_t kMaxImportedSave = 1 << 20;  // a save is a few kilobytes
bool finerArtLanded = false;

void OneFrame(void* self) {
  auto* platform = static_cast<SdlPlatform*>(self);
  platform->BrowserFrame();
}

}  // namespace

// Called by the page on visibilitychange (hidden) and pagehide (web/page.js).
extern "C" EMSCRIPTEN_KEEPALIVE void gobblox_page_hidden() {
  if (running != nullptr) running->PageHidden();
}

// Called by the page once the package of finer sheets has landed in /data (web/page.js): the
// sheets drawn from a coarser density are cut again from their own files before the next frame.
extern "C" EMSCRIPTEN_KEEPALIVE void gobblox_finer_art() { finerArtLanded = true; }

// Called by the page's Import save (web/page.js) with the chosen file in /tmp/gobblox-import.txt:
// the game's word on it, in window.gobbloxSaveProblem (empty when it would load whole).
extern "C" EMSCRIPTEN_KEEPALIVE void gobblox_check_save() {
  std::string text, error, problem = "the game is not running";
  if (ReadBoundedFile("/tmp/gobblox-import.txt", kMaxImportedSave, text, error) !=
      ReadResult::kRead)
    problem = "the file cannot be read" + (error.empty() ? std::string() : ": " + error);
  else if (running != nullptr)
    problem = running->SaveProblem(text);
  EM_ASM({ window.gobbloxSaveProblem = UTF8ToString($0); }, problem.c_str());
}

// Called by the page when another tab saved while this one did (web/page.js): the other's save
// is in state.txt by now, and the game files its own results into it again.
extern "C" EMSCRIPTEN_KEEPALIVE void gobblox_save_again() {
  if (running != nullptr) running->SaveAgain();
}

void SdlPlatform::SaveAgain() {
  if (app_ != nullptr) app_->SaveNow();
}

std::string SdlPlatform::SaveProblem(const std::string& saved) const {
  return app_ != nullptr ? app_->SaveProblem(saved) : "the game is not running";
}

void SdlPlatform::BrowserFrame() {
  if (finerArtLanded) {
    finerArtLanded = false;
    const int refined = graphics_.RefineSheets();
    EM_ASM({ window.gobbloxFinerSheets = $0; }, refined);  // what the page's tests look at
  }
  // The display's frames come a little early or late: an update due within a quarter of its
  // period runs in this frame, not a whole frame later (which would show nothing new this time
  // and two updates the next).
  const double early = updateRate_ > 0 ? 0.25 / updateRate_ : 0.0;
  if (WindowFrame(*app_, early) == kFrameDone) Exit(0);
  EM_ASM({ window.gobbloxPresented = $0; }, graphics_.Presented());  // what the bench counts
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
