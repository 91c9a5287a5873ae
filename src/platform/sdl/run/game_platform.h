// SdlPlatform: the Platform the game runs on, and the main loop that drives the App.
#pragma once

#include <memory>
#include <string>

#include "platform/app.h"
#include "platform/platform.h"
#include "platform/sdl/audio/audio_output.h"
#include "platform/sdl/files/save_lock.h"
#include "platform/sdl/files/state_file.h"
#include "platform/sdl/files/user_files.h"
#include "platform/sdl/files/window_state.h"
#include "platform/sdl/input/input_devices.h"
#include "platform/sdl/input/session_recorder.h"
#include "platform/sdl/video/graphics_device.h"
#include "platform/shared/command_line.h"
#include "platform/shared/kept_files.h"
#include "platform/shared/random_generator.h"
#include "platform/shared/script.h"

class SdlPlatform : public Platform {
 public:
  // The fixed seed of headless runs (and the start seed of windowed ones).
  static constexpr int kStartSeed = 1234;

  SdlPlatform(const CommandLine& options, std::string dataDir);
  ~SdlPlatform() override;

  // SDL, the window or the headless picture, sound, pads and storage. False with a message when
  // the program cannot run at all.
  bool Open(std::string& error);
  // Headless --audio-out: false with a message when the file cannot be written.
  bool OpenAudioOut(const std::string& path, std::string& error);
  // --record: false with a message when the file cannot be written.
  bool OpenRecording(const std::string& path, const std::string& header, std::string& error);

  // Runs the app from OnCreate to the end and returns the exit status.
  int Run(App& app, const Script& script);

  // True when the run should begin fullscreen: --fullscreen, or the window was left that way
  // (and --window does not ask for a window).
  bool StartsFullscreen() const { return startFullscreen_; }

  // Ends the process at once: closes the audio file, flushes output, exits with status.
  [[noreturn]] void Exit(int status);

  // Platform
  void SetUpdateRate(int updatesPerSecond) override { updateRate_ = updatesPerSecond; }
  int UpdateRate() const override { return updateRate_; }
  int Millisecs() override;
  int LocalDate() override;
  long long WorkMicros() override;
  // The size an update and its render see, taken once before the update: the size a recording
  // writes for that update.
  int DeviceWidth() override { return deviceWidth_; }
  int DeviceHeight() override { return deviceHeight_; }
  void UpdateAsyncEvents() override {}

  PlatformImage* LoadImage(const std::string& path, int frameWidth, int frameHeight, int frameCount,
                           int flags) override;
  void DrawImage(PlatformImage* image, float x, float y, float rotation, float scaleX, float scaleY,
                 int frame) override {
    graphics_.DrawImage(image, x, y, rotation, scaleX, scaleY, frame);
  }
  void FreeImage(PlatformImage* image) override { graphics_.FreeImage(image); }
  void DrawRect(float x, float y, float w, float h) override { graphics_.DrawRect(x, y, w, h); }
  void DrawOval(float x, float y, float w, float h) override { graphics_.DrawOval(x, y, w, h); }
  void SetColor(float r, float g, float b) override { graphics_.SetColor(r, g, b); }
  void SetAlpha(float a) override { graphics_.SetAlpha(a); }
  void SetBlend(int blend) override { graphics_.SetBlend(blend); }
  bool FrameDrawn() override { return graphics_.Drawing(); }

  PlatformSound* LoadSound(const std::string& path) override;
  void PlaySound(PlatformSound* sound, int channel, int flags) override {
    audio_.PlaySound(sound, channel, flags);
  }
  void StopChannel(int channel) override { audio_.StopChannel(channel); }
  void SetChannelRate(int channel, float rate) override { audio_.SetChannelRate(channel, rate); }
  void SetChannelVolume(int channel, float v) override { audio_.SetChannelVolume(channel, v); }
  void SetChannelPan(int channel, float pan) override { audio_.SetChannelPan(channel, pan); }
  void PlayMusic(const std::string& path, int flags) override;
  void StopMusic() override { audio_.StopMusic(); }
  void PauseMusic() override { audio_.PauseMusic(); }
  void ResumeMusic() override { audio_.ResumeMusic(); }

  int KeyDown(int key) override { return input_.KeyDown(key); }
  int KeyHit(int key) override { return input_.KeyHit(key); }
  bool KeyHitWith(int key, int modifier) override { return input_.KeyHitWith(key, modifier); }
  float JoyX(int stick, int port) override { return input_.JoyX(stick, port); }
  float JoyY(int stick, int port) override { return input_.JoyY(stick, port); }
  float MouseX() override { return input_.TouchX(0); }
  float MouseY() override { return input_.TouchY(0); }
  float TouchX(int index) override { return input_.TouchX(index); }
  float TouchY(int index) override { return input_.TouchY(index); }
  int GetChar() override { return input_.GetChar(); }
  void SetKeyboardEnabled(bool enabled) override { input_.SetKeyboardEnabled(enabled); }

  DisplayMode DesktopMode() override { return graphics_.DesktopMode(); }
  void SetWindowMode(int width, int height, int redBits, int greenBits, int blueBits, int alphaBits,
                     int depthBits, int stencilBits, bool fullscreen) override;

  void SaveState(const std::string& state) override;
  std::string LoadState() override { return stateFile_.Load(); }
  std::string LockState() override;
  bool StateLocked() const override { return saveLock_.held(); }
  std::vector<std::string> KeptStates() override { return keptStates_.Read(); }
  bool KeepState(const std::string& text) override;
  bool StateSaved() const override { return lastSaveOk_; }
  std::string LoadText(const std::string& path) override;
  std::string LoadUserFile(const std::string& name) override { return userFiles_.Load(name); }
  std::string ReadUserFile(const std::string& name, std::string& problem) override {
    problem.clear();
    return userFiles_.Load(name, &problem);
  }
  bool SaveUserFile(const std::string& name, const std::string& bytes,
                    std::string& error) override {
    // A page's own packs and their results reach IndexedDB as soon as they are written.
    const bool saved = userFiles_.Save(name, bytes, error);
    if (saved) KeepSavedFiles();
    return saved;
  }
  bool UpdateUserFile(const std::string& name,
                      const std::function<std::string(const std::string&)>& change,
                      std::string& error) override;
  std::vector<std::string> UserFiles(const std::string& folder,
                                     const std::string& suffix) override {
    return userFiles_.List(folder, suffix);
  }
  std::string GetClipboardText() override;
  void SetClipboardText(const std::string& text) override;
  bool SharesLinks() const override;
  std::string ShareLink(const std::string& code) override;

  float Rnd() override { return random_.Next(); }
  void SetSeed(int seed) override;
  int Seed() const override { return random_.Seed(); }

  void Print(const std::string& line) override;
  void Error(const std::string& message) override;

  // What a target keeps of the saved files: nothing more on a desktop (the files are the lasting
  // copy); a page copies them to IndexedDB.
  void KeepSavedFiles();
  // A page that is hidden or closed: saved as a focus loss does (browser only).
  void PageHidden();
  void BrowserFrame();  // one display frame of a page (browser only)
  std::string SaveProblem(const std::string& saved) const;  // a page's import (browser only)
  void SaveAgain();  // another tab's save in place: merged into and saved (browser only)

  // For benchmarks and tests: the drawing side without a loop.
  GraphicsDevice& graphics() { return graphics_; }

 private:
  // Sound and pads, opened once the first frame is up (nothing plays or reads them before).
  void OpenDevices();
  // The loop's steps (main_loop.cpp).
  int RunHeadless(App& app);
  // A window's run: a loop on a desktop, a frame callback in a browser (sdl/desktop/,
  // sdl/browser/).
  int RunWindowed(App& app);
  static constexpr int kFrameDone = -1;
  int WindowFrame(App& app, double early);
  void StartClock();  // the first update is due now
  // The size and mode the window opens in: remembered, then overridden by the command line.
  WindowState StartWindow(const std::string& statePath);
  // The window's size and mode into the window file, for the next run (windowed runs only).
  void RememberWindow();
  // Closes the --audio-out file; a failure of any of its writes is said and turns `status` to 1.
  int FinishAudioOut(int status);
  // What every way out does first (Exit, sdl/desktop/ and sdl/browser/): the window remembered,
  // the outputs closed, stdio flushed. Returns the status to end with: 1 once an output failed.
  int EndRun(int status);
  void PumpEvents(App& app);
  // After SIGTERM or SIGINT: saves as a focus loss does and ends with status 0.
  void StopOnSignal(App& app);
  void RunUpdate(App& app);
  // Before an update: a headless window mode asked for in the update before, then the size.
  void TakeWindowMode();
  void TakeDeviceSize();
  void Render(App& app);
  void ApplyScriptInput(App& app, int tick);
  // Script outputs due after `tick` (shots, dumps, quit).
  void TakeScriptOutputs(App& app, int tick);
  bool ShotDue(int tick) const;  // a script shot reads the picture of this update
  void Suspend(App& app, bool suspended);
  void ReadClock();
  void WriteDump(App& app, const std::string& path, int line);
  bool SaveScreenshotFile(const std::string& path);
  std::string NextScreenshotPath() const;

  // Declared first so that SDL shuts down after every member that holds SDL objects.
  struct SdlSession {
    bool started = false;
    ~SdlSession();
  } session_;
  CommandLine options_;
  std::string dataDir_;
  std::string prefDir_;
  bool headless_;
  GraphicsDevice graphics_;
  InputDevices input_;
  AudioOutput audio_;
  RandomGenerator random_;
  StateFile stateFile_;
  ::UserFiles userFiles_;
  SaveLock saveLock_;            // shared with the other copies of the game on the same save
  KeptFiles keptStates_;         // what copies could not save while another held the lock
  std::string saidAfterUnlock_;  // a line to print once the lock is let go
  bool keepingSaid_ = false;
  bool lastSaveOk_ = true;
  std::string windowFile_;  // empty: the window is not remembered (headless, or nowhere to keep it)
  bool startFullscreen_ = false;
  std::string lastSaved_;
  bool saveFailureShown_ = false;
  int updateRate_ = 60;
  int deviceWidth_ = 0, deviceHeight_ = 0;
  // Headless: the size the game asked for, given to the picture at the next update, as a window
  // gets it from the display at the earliest.
  int pendingWidth_ = 0, pendingHeight_ = 0;
  int update_ = 0;  // updates run so far
  // In a window the clock is read once an update (and once a render), so that a recording can
  // carry the one value an update saw; a recording's `clock` line sets it for its update.
  int clockNow_ = 0;
  int clockTick_ = -1, clockMs_ = 0;
  SessionRecorder recorder_;
  int clockRecorded_ = -1;  // the update whose clock the recording holds
  bool renderedSinceUpdate_ = true;
  int skipRenderAt_ = -1;  // a replayed `norender`
  Uint64 startTicks_ = 0;
  bool suspended_ = false;
  bool closeRequested_ = false;
  bool quitRequested_ = false;
  bool screenshotRequested_ = false;
  bool outputFailed_ = false;  // a script's shot or dump could not be written
  bool devicesOpen_ = false;
  double nextUpdate_ = 0;  // when the next update is due (seconds of the performance counter)
  App* app_ = nullptr;     // the app of a run driven by frame callbacks
  const Script* script_ = nullptr;
  size_t inputCursor_ = 0, outputCursor_ = 0;
};
