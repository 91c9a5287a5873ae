// SdlPlatform: start-up, clock, storage, logging and the way out.
#include "platform/sdl/run/game_platform.h"

#include <unistd.h>

#include <cstdio>
#include <ctime>

#include "platform/sdl/files/data_paths.h"
#include "platform/sdl/video/window_driver.h"
#include "platform/shared/bounded_read.h"
#include "platform/shared/headless_clock.h"
#include "platform/shared/printable.h"

// The flag turns true only once SDL_Init has succeeded, so a platform that was never opened, or
// whose start failed, goes away without calling SDL_Quit.
SdlPlatform::SdlSession::~SdlSession() {
  if (started) SDL_Quit();
}

// Copies the options and seeds the generator, nothing that can fail: that work is left to Open,
// which can report it. The seed goes straight to random_ because SetSeed may also write to the
// recording.
SdlPlatform::SdlPlatform(const CommandLine& options, std::string dataDir)
    : options_(options), dataDir_(std::move(dataDir)), headless_(options.headless) {
  random_.SetSeed(kStartSeed);
}

SdlPlatform::~SdlPlatform() = default;

// The order matters: driver and hints come before SDL_Init, which reads them; the save path comes
// before the window, whose remembered size is looked up from that path; the device size comes
// after the graphics that supply it. Sound and pads wait for OpenDevices.
bool SdlPlatform::Open(std::string& error) {
  // Headless runs draw offscreen with no devices at all, so they are the same on every machine.
  if (headless_) {
    // The 1 overwrites a value already in the environment, so a driver chosen there cannot put a
    // headless run on a real display.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The software renderer writes straight into memory; no GL behind the window's surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  // Keeps SDL from adding a made-up finger event to each mouse event; the mouse has touch 0 to
  // itself in InputDevices.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // SIGTERM and SIGINT are ours (stop_signals.h): SDL would turn them into a close, which
  // does not save, and a headless run reads no events at all.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot start SDL: ") + SDL_GetError();
    return false;
  }
  // Set before the next check, so that the failures below still shut SDL down.
  session_.started = true;
  if (!headless_ &&
      !DriverShowsAWindow(SDL_GetCurrentVideoDriver(), SDL_getenv("SDL_VIDEODRIVER"))) {
    error =
        "no window could be opened: there is no display (DISPLAY and WAYLAND_DISPLAY are not "
        "set, or name none that answers); --headless runs without one";
    return false;
  }

  std::string statePath = options_.saveFile;
  if (statePath.empty()) {
    // SDL hands over a string the caller must free, ending in a separator, so the file name is
    // appended directly. If it returns null, statePath stays empty and userFiles_ keeps its
    // default.
    if (char* pref = SDL_GetPrefPath("Gobblox", "Gobblox")) {
      prefDir_ = pref;
      SDL_free(pref);
      statePath = prefDir_ + "state.txt";
    }
  }
  stateFile_ = StateFile(statePath);
  // The player's own files live beside the saved state, so --save-file moves them too.
  const size_t slash = statePath.find_last_of(kPathSeparators);
  // The folder keeps its slash: "saves/a.txt" gives "saves/", and a bare "a.txt" gives "./". The
  // leading :: is needed because the class has a method of the same name.
  if (!statePath.empty())
    userFiles_ = ::UserFiles(slash == std::string::npos ? "./" : statePath.substr(0, slash + 1));
  saveLock_ = SaveLock(statePath);
  keptStates_ = KeptFiles(statePath);
  if (saveLock_.OtherCopyRuns())
    std::fprintf(stderr,
                 "gobblox: another copy of the game is running on the saved game %s; the progress "
                 "of both is kept\n",
                 Printable(statePath).c_str());

  const WindowState window = StartWindow(statePath);
  if (!graphics_.Open(headless_, window.width, window.height, error)) return false;
  TakeDeviceSize();
  if (!headless_) {
    graphics_.SetIcon(ResolveAssetPath(dataDir_, "icons/gobblox-64.png"));
  }
  input_.SetKeyboardEnabled(false);
  // Window time counts from here, so what Open spent before this is not part of Millisecs.
  startTicks_ = SDL_GetTicks64();
  return true;
}

// Each layer overrides the one before: defaults, the remembered window, --window, --fullscreen,
// and last the clamping to the desktop.
WindowState SdlPlatform::StartWindow(const std::string& statePath) {
  WindowState window;
  // Headless pictures start at the first-run size unless asked, whatever a window did before.
  if (!headless_) {
    windowFile_ = WindowStatePath(statePath);
    std::string problem;
    if (!windowFile_.empty()) window = LoadWindowState(windowFile_, problem);
    if (!problem.empty()) std::fprintf(stderr, "%s\n", Printable(problem).c_str());
  }
  // A width above 0 means --window was given, and it also cancels a remembered fullscreen.
  // --fullscreen is looked at afterwards, so with both options the run starts fullscreen and keeps
  // the size asked for.
  if (options_.windowWidth > 0) {
    window.width = options_.windowWidth;
    window.height = options_.windowHeight;
    window.fullscreen = false;
  }
  if (options_.fullscreen) window.fullscreen = true;
  startFullscreen_ = window.fullscreen && !headless_;
  SDL_DisplayMode desktop{};
  // A headless run stops at the first test and never asks for the desktop, so its size does not
  // depend on the machine's display.
  if (headless_ || SDL_GetDesktopDisplayMode(0, &desktop) != 0) desktop.w = desktop.h = 0;
  const WindowState clamped = ClampWindowState(window, desktop.w, desktop.h);
  // Only a size asked for with --window is reported when it changes; a remembered one is adjusted
  // silently.
  if (options_.windowWidth > 0 &&
      (clamped.width != options_.windowWidth || clamped.height != options_.windowHeight)) {
    const bool raised =
        clamped.width > options_.windowWidth || clamped.height > options_.windowHeight;
    std::fprintf(stderr, "gobblox: --window %dx%d is %s to %d x %d (%s)\n", options_.windowWidth,
                 options_.windowHeight, raised ? "raised" : "lowered", clamped.width,
                 clamped.height,
                 raised ? "the smallest window the game opens" : "the size of the desktop");
  }
  return clamped;
}

void SdlPlatform::RememberWindow() {
  if (windowFile_.empty()) return;
  WindowState window;
  graphics_.NoteResize();  // a resize whose event was never pumped
  graphics_.WindowedSize(window.width, window.height);
  window.fullscreen = graphics_.IsFullscreen();
  // A failure here is only printed and leaves the exit status alone, unlike one of the audio file.
  std::string error;
  if (!SaveWindowState(windowFile_, window, error))
    std::fprintf(stderr, "gobblox: the window size cannot be kept: %s\n", Printable(error).c_str());
}

void SdlPlatform::OpenDevices() {
  audio_.OpenDevice();
  const std::string mappings = ResolveAssetPath(dataDir_, "gamecontrollerdb.txt");
  input_.OpenPads(access(mappings.c_str(), R_OK) == 0 ? mappings : std::string());
}

// A replayed clock value set for this very update wins, then the headless clock computed from the
// update number, then the time ReadClock stored. clockTick_ starts at -1 and update_ at 0, so
// nothing matches until a value is set.
int SdlPlatform::Millisecs() {
  if (update_ == clockTick_) return clockMs_;
  if (headless_) return HeadlessMillisecs(update_);
  return clockNow_;
}

int SdlPlatform::LocalDate() {
  const std::time_t now = std::time(nullptr);
  const std::tm* local = std::localtime(&now);  // one thread: the shared result is safe here
  if (now == static_cast<std::time_t>(-1) || local == nullptr) return 0;
  // tm_year 100, tm_mon 0 and tm_mday 5 give 20000000 + 100 + 5 = 20000105, so later days are
  // larger numbers. 0 means the date is not known.
  return (local->tm_year + 1900) * 10000 + (local->tm_mon + 1) * 100 + local->tm_mday;
}

long long SdlPlatform::WorkMicros() {
  if (headless_) return -1;
  static const Uint64 perSecond = SDL_GetPerformanceFrequency();
  const Uint64 now = SDL_GetPerformanceCounter();
  // Whole seconds and the rest are converted apart to keep the product within 64 bits: at a
  // billion ticks a second, now * 1000000 would overflow after about five hours. With 10000000
  // ticks a second, 25000000 gives 2000000 + 500000.
  return static_cast<long long>(now / perSecond * 1000000 + now % perSecond * 1000000 / perSecond);
}

void SdlPlatform::ReadClock() {
  if (!headless_) clockNow_ = static_cast<int>(SDL_GetTicks64() - startTicks_);
}

// The game seeds its random numbers from the clock as it builds a room; a replay needs the
// milliseconds the window's clock gave then.
void SdlPlatform::SetSeed(int seed) {
  random_.SetSeed(seed);
  // At most one clock line an update, however often the game seeds in it, and none before the
  // first update.
  if (recorder_.active() && update_ > 0 && clockRecorded_ != update_) {
    clockRecorded_ = update_;
    recorder_.Line(update_, "clock " + std::to_string(Millisecs()));
  }
}

bool SdlPlatform::OpenRecording(const std::string& path, const std::string& header,
                                std::string& error) {
  if (!recorder_.Open(path, header, error)) return false;
  // Connected only after the file is open, since it is Sample on an active recorder that empties
  // the collected text.
  input_.LogTyped(recorder_.typed());
  return true;
}

PlatformImage* SdlPlatform::LoadImage(const std::string& path, int frameWidth, int frameHeight,
                                      int frameCount, int flags) {
  return graphics_.LoadImage(ResolveAssetPath(dataDir_, path), frameWidth, frameHeight, frameCount,
                             flags);
}

PlatformSound* SdlPlatform::LoadSound(const std::string& path) {
  return audio_.LoadSound(ResolveAssetPath(dataDir_, path));
}

void SdlPlatform::PlayMusic(const std::string& path, int flags) {
  audio_.PlayMusic(ResolveAssetPath(dataDir_, path), flags);
}

std::string SdlPlatform::LoadText(const std::string& path) {
  constexpr size_t kMaxText = 1 << 20;  // data texts are small; a huge file is not one
  const std::string file = ResolveAssetPath(dataDir_, path);
  std::string text, error;
  if (ReadBoundedFile(file, kMaxText, text, error) == ReadResult::kUnreadable)
    std::fprintf(stderr, "gobblox: cannot read %s: %s\n", Printable(file).c_str(),
                 Printable(error).c_str());
  return text;
}

void SdlPlatform::SetWindowMode(int width, int height, int, int, int, int, int, int,
                                bool fullscreen) {
  // The request waits for TakeWindowMode; a second one before then replaces it, and the fullscreen
  // flag is dropped.
  if (headless_) {
    pendingWidth_ = width;
    pendingHeight_ = height;
    return;
  }
  graphics_.SetWindowMode(width, height, fullscreen);
  // The display answers when it will: the recording says the size of every update from here
  // until it has, so a replay does not follow the request but the window.
  recorder_.RepeatSize();
}

void SdlPlatform::TakeWindowMode() {
  if (pendingWidth_ > 0) graphics_.SetWindowMode(pendingWidth_, pendingHeight_, false);
  pendingWidth_ = pendingHeight_ = 0;
}

void SdlPlatform::TakeDeviceSize() {
  deviceWidth_ = graphics_.Width();
  deviceHeight_ = graphics_.Height();
}

// On success the lock stays held after the return, so that the caller can merge and pass the
// result to SaveState, which lets it go. An empty result may mean the lock was not had;
// StateLocked() tells.
std::string SdlPlatform::LockState() {
  if (!saveLock_.Lock()) return {};
  return stateFile_.ReadStored(saidAfterUnlock_);
}

void SdlPlatform::SaveState(const std::string& state) {
  lastSaved_ = state;
  std::string error;
  // Never written without the lock: when LockState did not get it, this tries once more.
  if (saveLock_.Lock()) {
    lastSaveOk_ = stateFile_.Save(state, error);
    // Removed only after a successful save: until then the kept files may be the sole copy of that
    // progress.
    if (lastSaveOk_) keptStates_.RemoveRead();  // what they held is in the save now
    saveLock_.Unlock();
  } else {
    lastSaveOk_ = false;
    error = "another copy of the game is saving";
  }
  if (!saidAfterUnlock_.empty()) std::fprintf(stderr, "%s\n", saidAfterUnlock_.c_str());
  saidAfterUnlock_.clear();
  if (!lastSaveOk_) {
    // The flag is shared with KeepState, so repeated failures of either print one message;
    // StateSaved() still reports the latest outcome.
    if (!saveFailureShown_)
      std::fprintf(stderr, "gobblox: the game cannot be saved: %s\n", Printable(error).c_str());
    saveFailureShown_ = true;
    return;
  }
  KeepSavedFiles();
}

// Reading, changing and writing happen under one lock, so another copy that takes the lock cannot
// write in between. `change` runs with it held, and returning its input unchanged skips the write.
bool SdlPlatform::UpdateUserFile(const std::string& name,
                                 const std::function<std::string(const std::string&)>& change,
                                 std::string& error) {
  // Within a save the lock is held already; otherwise it is taken for this change alone.
  const bool taken = !saveLock_.held();
  if (!saveLock_.Lock()) {
    error = saveLock_.problem().empty() ? "another copy of the game is saving; try again"
                                        : "the lock cannot be used: " + saveLock_.problem();
    return false;
  }
  std::string said;
  const std::string before = userFiles_.Load(name, &said);
  bool ok = said.empty();
  // After a failed read `change` is not called and nothing is written, so a file that could not be
  // read is not replaced.
  if (!ok) {
    error = said;
  } else if (const std::string after = change(before); after != before) {
    ok = userFiles_.Save(name, after, error);
  }
  // A lock held on entry belongs to the save in progress and must outlast this call.
  if (taken) saveLock_.Unlock();
  if (!said.empty()) std::fprintf(stderr, "gobblox: %s\n", Printable(said).c_str());
  if (ok) KeepSavedFiles();
  return ok;
}

// Stores the progress in a file of its own beside the save, without taking the lock. The
// explanation is printed once, at the first success, and its wording depends on whether the lock
// is broken or merely busy.
bool SdlPlatform::KeepState(const std::string& text) {
  std::string kept, error;
  lastSaveOk_ = keptStates_.Keep(text, kept, error);
  if (lastSaveOk_ && !keepingSaid_) {
    keepingSaid_ = true;
    const std::string save = Printable(stateFile_.path());
    if (!saveLock_.problem().empty())
      std::fprintf(stderr,
                   "gobblox: the lock of the saved game cannot be used: %s; nothing is written "
                   "into %s, and this run's progress is kept beside it (%s) for the first copy "
                   "that can take the lock\n",
                   Printable(saveLock_.problem()).c_str(), save.c_str(), Printable(kept).c_str());
    else
      std::fprintf(stderr,
                   "gobblox: another copy of the game is saving %s; this run's progress is kept "
                   "beside it (%s) and joins it at the next save of any copy\n",
                   save.c_str(), Printable(kept).c_str());
  }
  if (!lastSaveOk_) {
    if (!saveFailureShown_)
      std::fprintf(stderr, "gobblox: the game cannot be saved: %s\n", Printable(error).c_str());
    saveFailureShown_ = true;
    return false;
  }
  KeepSavedFiles();
  return true;
}

void SdlPlatform::Print(const std::string& line) {
  std::fprintf(stderr, "%s\n", Printable(line).c_str());
}

void SdlPlatform::Error(const std::string& message) {
  // An empty message is the normal way to quit, with status 0. Exit does not return, so the lines
  // below run only for a real error.
  if (message.empty()) Exit(0);
  std::fprintf(stderr, "gobblox: %s\n", Printable(message).c_str());
  Exit(1);
}

bool SdlPlatform::OpenAudioOut(const std::string& path, std::string& error) {
  if (audio_.OpenFile(path)) return true;
  error = "--audio-out: " + audio_.FileError();
  return false;
}

int SdlPlatform::EndRun(int status) {
  RememberWindow();
  // Only a status of 0 is replaced, so an earlier failure keeps its own number; a failed audio
  // file below sets 1 whatever came before.
  if (outputFailed_ && status == 0) status = 1;
  status = FinishAudioOut(status);
  // Null flushes all open output streams, the recording's among them.
  std::fflush(nullptr);
  return status;
}

int SdlPlatform::FinishAudioOut(int status) {
  if (audio_.CloseFile()) return status;
  std::fprintf(stderr, "gobblox: --audio-out: %s\n", Printable(audio_.FileError()).c_str());
  return 1;
}
