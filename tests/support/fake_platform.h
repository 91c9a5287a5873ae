// A platform for unit tests: records every draw, sound and storage call, and serves the input,
// clock, saved state and random numbers that the test sets.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"

struct PlatformImage {
  std::string path;
  int frameWidth, frameHeight, frameCount, flags;
};

struct PlatformSound {
  std::string path;
};

class FakePlatform : public Platform {
 public:
  // One recorded call, with its arguments as numbers and text.
  struct Call {
    std::string name;
    std::vector<float> args;
    std::string text;
    const void* handle = nullptr;
  };

  // What the test sets.
  int updateRate = 0;
  int clock = 0;
  int deviceWidth = 640;
  int deviceHeight = 480;
  std::set<int> keysDown;
  std::map<int, int> keyHits;
  float joyX[4] = {}, joyY[4] = {};
  float mouseX = 0, mouseY = 0;
  float touchX[32] = {}, touchY[32] = {};
  std::deque<int> chars;
  bool keyboardEnabled = false;
  DisplayMode desktop{1920, 1080, 8, 8, 8};
  std::string savedState;     // what LoadState returns and SaveState writes
  bool stateLockFree = true;  // false: another copy holds the lock, so saves are kept instead
  std::vector<std::string> keptStates;  // what KeptStates serves and KeepState adds to
  bool hasSaved = false;
  std::set<std::string> missingFiles;        // paths whose load fails
  std::map<std::string, std::string> texts;  // what LoadText serves, by path
  bool allFilesMissing = false;
  int seed = 0;
  int localDate = 20270103;    // LocalDate's answer, YYYYMMDD
  std::deque<float> rnds;      // served by Rnd, in order, before the generator takes over
  int exitRequests = 0;        // Error("") calls
  bool recordQueries = false;  // also record KeyHit and Millisecs calls, to follow an order
  std::vector<std::string> printed;
  std::string clipboard;
  std::map<std::string, std::string> userFiles;  // the user data folder, by name

  // What the game did.
  std::vector<Call> calls;
  std::vector<PlatformImage*> loadedImages;
  std::set<PlatformImage*> freedImages;  // kept allocated, so a use after the free shows in a test
  std::vector<PlatformSound*> loadedSounds;

  ~FakePlatform() override;

  // Recorded calls with this name, in order.
  std::vector<Call> CallsNamed(const std::string& name) const;
  int CountOf(const std::string& name) const;
  void ClearCalls() { calls.clear(); }

  // Convenience: hold or release a key; hit() adds one press to the next KeyHit.
  void Press(int key) {
    keysDown.insert(key);
    ++keyHits[key];
  }
  void Release(int key) { keysDown.erase(key); }
  void ClearHits() { keyHits.clear(); }

  // Platform
  void SetUpdateRate(int hz) override;
  int UpdateRate() const override { return updateRate; }
  int Millisecs() override;
  int DeviceWidth() override { return deviceWidth; }
  int DeviceHeight() override { return deviceHeight; }
  void UpdateAsyncEvents() override;
  PlatformImage* LoadImage(const std::string& path, int fw, int fh, int count, int flags) override;
  void FreeImage(PlatformImage* image) override { freedImages.insert(image); }
  void DrawImage(PlatformImage* image, float x, float y, float rot, float sx, float sy,
                 int frame) override;
  void DrawRect(float x, float y, float w, float h) override;
  void DrawOval(float x, float y, float w, float h) override;
  void SetColor(float r, float g, float b) override;
  void SetAlpha(float a) override;
  void SetBlend(int blend) override;
  PlatformSound* LoadSound(const std::string& path) override;
  void PlaySound(PlatformSound* sound, int channel, int flags) override;
  void StopChannel(int channel) override;
  void SetChannelRate(int channel, float rate) override;
  void SetChannelVolume(int channel, float volume) override;
  void SetChannelPan(int channel, float pan) override;
  void PlayMusic(const std::string& path, int flags) override;
  void StopMusic() override;
  void PauseMusic() override;
  void ResumeMusic() override;
  int KeyDown(int key) override { return keysDown.count(key) ? 1 : 0; }
  int KeyHit(int key) override;
  float JoyX(int stick, int port) override;
  float JoyY(int stick, int port) override;
  float MouseX() override { return mouseX; }
  float MouseY() override { return mouseY; }
  float TouchX(int i) override { return (i >= 0 && i < 32) ? touchX[i] : 0.0f; }
  float TouchY(int i) override { return (i >= 0 && i < 32) ? touchY[i] : 0.0f; }
  int GetChar() override;
  void SetKeyboardEnabled(bool enabled) override;
  DisplayMode DesktopMode() override { return desktop; }
  void SetWindowMode(int w, int h, int r, int g, int b, int a, int depth, int stencil,
                     bool fullscreen) override;
  void SaveState(const std::string& state) override;
  std::string LoadState() override { return savedState; }
  bool StateLocked() const override { return stateLockFree; }
  std::vector<std::string> KeptStates() override { return keptStates; }
  bool KeepState(const std::string& text) override {
    keptStates.push_back(text);
    return true;
  }
  std::string LoadText(const std::string& path) override {
    const auto t = texts.find(path);
    return t == texts.end() ? std::string() : t->second;
  }
  std::string LoadUserFile(const std::string& name) override {
    const auto f = userFiles.find(name);
    return f == userFiles.end() ? std::string() : f->second;
  }
  bool SaveUserFile(const std::string& name, const std::string& bytes, std::string&) override {
    userFiles[name] = bytes;
    return true;
  }
  std::vector<std::string> UserFiles(const std::string& folder, const std::string& suffix) override;
  std::string GetClipboardText() override { return clipboard; }
  void SetClipboardText(const std::string& text) override { clipboard = text; }
  int LocalDate() override { return localDate; }
  float Rnd() override;
  void SetSeed(int s) override { seed = s; }
  int Seed() const override { return seed; }
  void Print(const std::string& line) override { printed.push_back(line); }
  void Error(const std::string& message) override;

 private:
  void Record(const char* name, std::vector<float> args, std::string text = {},
              const void* handle = nullptr);
};
