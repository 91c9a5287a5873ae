// Keyboard, mouse, touches, gamepads and typed characters, merged with scripted input.
#pragma once

#include <SDL.h>

#include <deque>
#include <map>
#include <string>

#include "platform/shared/key_state.h"

class InputDevices {
 public:
  static constexpr int kPorts = 4;
  static constexpr int kTouches = 32;  // touch 0 is the mouse

  ~InputDevices();

  // Starts the pad subsystem (windowed runs only). mappingFile may be empty.
  void OpenPads(const std::string& mappingFile);

  // One SDL event. pixelsPerPoint scales mouse positions to device pixels; the device size
  // places finger touches. Returns true when the event was input (handled here).
  bool HandleEvent(const SDL_Event& e, float pixelsPerPoint, int deviceWidth, int deviceHeight);

  // Lets go of every key the keyboard holds (focus went elsewhere and took the key ups).
  void ReleaseKeyboard();

  KeyState& keys() { return keys_; }
  KeySource& scriptKeys() { return script_; }

  int KeyDown(int key) const { return keys_.Down(key); }
  int KeyHit(int key) const { return keys_.Hit(key); }
  bool KeyHitWith(int key, int modifier) const { return keys_.HitWith(key, modifier); }
  bool KeyHitHolding(int key, int modifier) const { return keys_.HitHolding(key, modifier); }
  float JoyX(int stick, int port) const;
  float JoyY(int stick, int port) const;
  float TouchX(int i) const { return i >= 0 && i < kTouches ? touchX_[i] : 0.0f; }
  float TouchY(int i) const { return i >= 0 && i < kTouches ? touchY_[i] : 0.0f; }

  // Scripted pointer and stick input.
  void MoveTouch(int i, float x, float y);
  void SetStick(int port, float x, float yUp);
  void TypeText(const std::string& utf8);

  int GetChar();
  void SetKeyboardEnabled(bool enabled);
  // Characters queued for the game are also appended here (UTF-8), for a recording.
  void LogTyped(std::string* log) { typedLog_ = log; }

 private:
  struct Pad {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID id = -1;
    KeySource buttons;
    float axes[4] = {};  // left x, left y (down positive), right x, right y
  };
  bool HandlePadEvent(const SDL_Event& e);
  Pad* PadFor(SDL_JoystickID id);
  void AddPad(int deviceIndex);
  void RemovePad(SDL_JoystickID id);
  void PushChar(int c);

  KeyState keys_;
  KeySource mouse_, fingers_, script_;
  bool scancodeDown_[SDL_NUM_SCANCODES] = {};
  float touchX_[kTouches] = {}, touchY_[kTouches] = {};
  std::map<SDL_FingerID, int> fingerSlots_;
  Pad pads_[kPorts];
  std::deque<int> chars_;
  bool keyboardEnabled_ = false;
  std::string* typedLog_ = nullptr;
};
