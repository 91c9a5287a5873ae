// --record: every input that reached the game, written as a script by update number while the
// session runs, so that `--headless --script` of the file plays the same session again. Lines go
// out (flushed) before the update they belong to runs, so a crash keeps everything before it.
#pragma once

#include <array>
#include <cstdio>
#include <string>

#include "platform/sdl/input/input_devices.h"
#include "platform/shared/key_state.h"

class SessionRecorder {
 public:
  SessionRecorder() = default;
  ~SessionRecorder();
  SessionRecorder(const SessionRecorder&) = delete;
  SessionRecorder& operator=(const SessionRecorder&) = delete;

  // Starts the file with the comment lines of `header`. False with a message when it cannot be
  // written.
  bool Open(const std::string& path, const std::string& header, std::string& error);
  bool active() const { return file_ != nullptr; }

  // Characters typed since the last update are collected here by the input devices.
  std::string* typed() { return &typed_; }

  // Just before update `tick`, with its input in place: what changed since the update before.
  void Sample(int tick, const InputDevices& input, int deviceWidth, int deviceHeight);
  // Writes the size again at every update until it changes (the window was asked for a new one),
  // for two seconds at most: a display that never answers must not fill the recording.
  void RepeatSize() { repeatSize_ = 120; }
  // A line of its own: "blur", "focus", "close", "norender", "clock MS".
  void Line(int tick, const std::string& command);

 private:
  void Write(int tick, const std::string& command);
  void Keys(int tick, const InputDevices& input);
  void Touches(int tick, const InputDevices& input);
  void Flush();
  void Stop(const std::string& why);  // says why and closes the file

  std::FILE* file_ = nullptr;
  std::string path_;
  size_t bytes_ = 0;    // written so far
  int repeatSize_ = 0;  // updates left to write the size in
  std::array<bool, KeyState::kKeys> down_{};
  float touchX_[InputDevices::kTouches] = {}, touchY_[InputDevices::kTouches] = {};
  float stick_[InputDevices::kPorts][2] = {};
  int width_ = 640, height_ = 480;  // the size a headless replay starts at
  std::string typed_;
};
