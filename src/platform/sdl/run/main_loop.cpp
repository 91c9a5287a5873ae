// The main loop: fixed-step updates, one render per presented frame, scripted input and outputs.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/sdl/run/game_platform.h"
#include "platform/sdl/run/stop_signals.h"
#include "platform/shared/output_file.h"
#include "platform/shared/printable.h"
#include "platform/shared/utf8_path.h"

namespace {

constexpr int kMaxCatchUp = 4;  // updates per frame before the backlog is dropped

double Now() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

bool IsOutput(ScriptOp op) {
  return op == ScriptOp::Shot || op == ScriptOp::Dump || op == ScriptOp::Quit;
}

}  // namespace

int SdlPlatform::Run(App& app, const Script& script) {
  script_ = &script;
  ReadClock();
  app.OnCreate();
  if (headless_) return RunHeadless(app);
  // A window's run ends as the game's own quit does, at once: SDL's shut-down only waits for its
  // device threads (the audio hot-plug one sleeps 0.1 s at a time) to free what the system frees.
  Exit(RunWindowed(app));
}

int SdlPlatform::RunHeadless(App& app) {
  const int last = options_.ticks >= 0 ? options_.ticks : script_->lastTick;
  while (update_ < last && !quitRequested_) {
    StopOnSignal(app);
    RunUpdate(app);
    if (audio_.FileFailed()) return FinishAudioOut(1);
    // The game renders every update as in a window; only a picture a shot reads becomes pixels.
    // Each frame starts from a clear, so that picture is the same either way.
    graphics_.SetDrawing(ShotDue(update_));
    Render(app);
  }
  // A shot or dump the script asked for and did not get is a failed run, said where it failed.
  return FinishAudioOut(outputFailed_ ? 1 : 0);
}

// One pass of a window's loop: events, the updates due (or due within `early` seconds), and a
// render when any ran. Returns kFrameDone when the run is over, else the milliseconds to wait for
// the next update (0: none). A desktop loops on it (desktop/window_loop.cpp), a page calls it
// once a display frame (browser/frame_loop.cpp).
int SdlPlatform::WindowFrame(App& app, double early) {
  PumpEvents(app);
  StopOnSignal(app);
  const double period = updateRate_ > 0 ? 1.0 / updateRate_ : 0.0;
  const double t = Now();
  int ran = 0;
  if (period <= 0) {  // no rate set: one update per frame
    RunUpdate(app);
    ran = 1;
    nextUpdate_ = t;
  }
  for (; period > 0 && t + early >= nextUpdate_ && ran < kMaxCatchUp; ++ran) {
    RunUpdate(app);
    nextUpdate_ += period;
    if (options_.ticks >= 0 && update_ >= options_.ticks) return kFrameDone;
  }
  if (options_.ticks >= 0 && update_ >= options_.ticks) return kFrameDone;
  if (t >= nextUpdate_) nextUpdate_ = t;  // too far behind: drop the backlog instead of spiralling
  if (ran == 0) {
    // Nothing new to show: wait for the next update (or an event) rather than spin, whether
    // or not the display holds presents to its refresh rate.
    const int ms = static_cast<int>(std::ceil((nextUpdate_ - Now()) * 1000.0));
    return ms > 0 ? ms : 0;
  }
  Render(app);
  if (!devicesOpen_) {
    devicesOpen_ = true;
    OpenDevices();
  }
  return quitRequested_ ? kFrameDone : 0;
}

void SdlPlatform::StartClock() { nextUpdate_ = Now(); }

void SdlPlatform::PumpEvents(App& app) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) {
      input_.keys().Press(Key::Close);
      input_.keys().Release(Key::Close);
      closeRequested_ = true;
      continue;
    }
    if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
      graphics_.TargetsLost();
      continue;
    }
    if (e.type == SDL_WINDOWEVENT) {
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        input_.ReleaseKeyboard();
        Suspend(app, true);
      } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        Suspend(app, false);
      } else if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        graphics_.NoteResize();
      } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
        graphics_.Exposed();
      }
      continue;
    }
    input_.HandleEvent(e, graphics_.PixelsPerPoint(), DeviceWidth(), DeviceHeight());
  }
}

void SdlPlatform::StopOnSignal(App& app) {
  if (!StopSignalled()) return;
  // Saved as on a focus loss, even when the window had already lost it: the settings may have
  // changed since.
  app.OnSuspend();
  Exit(0);
}

void SdlPlatform::RunUpdate(App& app) {
  const int tick = update_ + 1;
  // A window that ran this update without showing the one before: a replay skips that render too,
  // and what the script wanted after that update is taken now, as a replay takes it.
  if (!renderedSinceUpdate_ && !headless_) {
    recorder_.Line(update_, "norender");
    TakeScriptOutputs(app, update_);
    if (quitRequested_) Exit(0);
  }
  renderedSinceUpdate_ = false;
  TakeWindowMode();
  ApplyScriptInput(app, tick);
  input_.keys().BeginUpdate();
  TakeDeviceSize();
  recorder_.Sample(tick, input_, DeviceWidth(), DeviceHeight());
  update_ = tick;
  ReadClock();
  if (!headless_ && input_.KeyHit(Key::F12) > 0) screenshotRequested_ = true;
  app.OnUpdate();
  // The close button ends the program whether or not the game took notice.
  if (closeRequested_) Exit(0);
  if (headless_) audio_.MixUpdate();
}

void SdlPlatform::Render(App& app) {
  renderedSinceUpdate_ = true;
  if (headless_ && update_ == skipRenderAt_) {
    TakeScriptOutputs(app, update_);
    return;
  }
  ReadClock();
  graphics_.BeginFrame();
  app.OnRender();
  if (screenshotRequested_) {
    screenshotRequested_ = false;
    const std::string path = NextScreenshotPath();
    if (SaveScreenshotFile(path))
      std::fprintf(stderr, "gobblox: screenshot saved to %s\n", Printable(path).c_str());
  }
  TakeScriptOutputs(app, update_);
  graphics_.EndFrame();
}

void SdlPlatform::Suspend(App& app, bool suspended) {
  if (suspended == suspended_) return;
  suspended_ = suspended;
  recorder_.Line(update_ + 1, suspended ? "blur" : "focus");
  if (suspended) {
    app.OnSuspend();
  } else {
    app.OnResume();
  }
}

void SdlPlatform::ApplyScriptInput(App& app, int tick) {
  const auto& events = script_->events;
  KeySource& keys = input_.scriptKeys();
  for (; inputCursor_ < events.size() && events[inputCursor_].tick <= tick; ++inputCursor_) {
    const ScriptEvent& e = events[inputCursor_];
    switch (e.op) {
      case ScriptOp::Down:
      case ScriptOp::Up:
        keys.Set(input_.keys(), e.key, e.op == ScriptOp::Down);
        // The mouse button is also touch 0.
        if (e.key == Key::Mouse) keys.Set(input_.keys(), Key::Touch0, e.op == ScriptOp::Down);
        break;
      case ScriptOp::Axis:
        input_.SetStick(e.index, e.x, e.y);
        break;
      case ScriptOp::Mouse:
        input_.MoveTouch(0, e.x, e.y);
        break;
      case ScriptOp::Touch:
      case ScriptOp::Untouch:
        if (e.op == ScriptOp::Touch) input_.MoveTouch(e.index, e.x, e.y);
        keys.Set(input_.keys(), Key::Touch0 + e.index, e.op == ScriptOp::Touch);
        if (e.index == 0) keys.Set(input_.keys(), Key::Mouse, e.op == ScriptOp::Touch);
        break;
      case ScriptOp::Type:
        input_.TypeText(e.text);
        break;
      case ScriptOp::Size:
        if (headless_) {
          graphics_.SetWindowMode(e.index, static_cast<int>(e.y), false);
        } else {
          SDL_SetWindowSize(graphics_.window(), e.index, static_cast<int>(e.y));
        }
        break;
      case ScriptOp::Blur:
      case ScriptOp::Focus:
        Suspend(app, e.op == ScriptOp::Blur);
        break;
      case ScriptOp::Clock:
        clockTick_ = e.tick;
        clockMs_ = e.index;
        break;
      case ScriptOp::NoRender:
        skipRenderAt_ = e.tick;
        break;
      case ScriptOp::Close:
        input_.keys().Press(Key::Close);
        input_.keys().Release(Key::Close);
        closeRequested_ = true;
        break;
      default:
        break;  // outputs are taken after the update's render
    }
  }
}

void SdlPlatform::TakeScriptOutputs(App& app, int tick) {
  const auto& events = script_->events;
  for (; outputCursor_ < events.size() && events[outputCursor_].tick <= tick; ++outputCursor_) {
    const ScriptEvent& e = events[outputCursor_];
    if (!IsOutput(e.op)) continue;
    if (e.op == ScriptOp::Shot && !SaveScreenshotFile(e.text)) outputFailed_ = true;
    if (e.op == ScriptOp::Dump) WriteDump(app, e.text, e.line);
    if (e.op == ScriptOp::Quit) quitRequested_ = true;
  }
}

bool SdlPlatform::ShotDue(int tick) const {
  const auto& events = script_->events;
  for (size_t i = outputCursor_; i < events.size() && events[i].tick <= tick; ++i)
    if (events[i].op == ScriptOp::Shot) return true;
  return false;
}

void SdlPlatform::WriteDump(App& app, const std::string& path, int line) {
  std::string text = app.DumpState();
  if (!text.empty() && text.back() != '\n') text.push_back('\n');
  text += "savedState=" + lastSaved_ + "\n";
  std::string why;
  const OutputFile out = OpenOutputFile(path, why);  // a FIFO nobody reads: refused, not waited on
  bool ok = out.fd >= 0 && WriteAllBytes(out.fd, text.data(), text.size());
  if (out.fd >= 0 && close(out.fd) != 0) ok = false;
  if (!ok) {
    outputFailed_ = true;
    std::fprintf(stderr, "gobblox: %s:%d: cannot write the dump '%s'\n",
                 Printable(options_.scriptFile).c_str(), line, Printable(path).c_str());
  }
}

bool SdlPlatform::SaveScreenshotFile(const std::string& path) {
  std::string error;
  if (graphics_.SaveScreenshot(path, error)) return true;
  std::fprintf(stderr, "gobblox: cannot save the screenshot '%s': %s\n", Printable(path).c_str(),
               Printable(error).c_str());
  return false;
}

std::string SdlPlatform::NextScreenshotPath() const {
  std::string folder = prefDir_;
  if (folder.empty()) {
    if (char* pref = SDL_GetPrefPath("Gobblox", "Gobblox")) {
      folder = pref;
      SDL_free(pref);
    }
  }
  for (int n = 1;; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "screenshot-%04d.png", n);
    std::error_code ec;
    if (!std::filesystem::exists(PathOfUtf8(folder + name), ec) && !ec) return folder + name;
  }
}
