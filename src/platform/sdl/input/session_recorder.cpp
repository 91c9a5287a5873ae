#include "platform/sdl/input/session_recorder.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "platform/platform.h"
#include "platform/shared/output_file.h"
#include "platform/shared/printable.h"
#include "platform/shared/script.h"

namespace {

// Positions as a script holds them: within the reader's bounds (a window's mouse can be far
// outside it while a button is held).
std::string Position(float v) {
  if (!std::isfinite(v)) v = 0;
  v = std::clamp(v, -ScriptLimits::kMaxCoordinate, ScriptLimits::kMaxCoordinate);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(v));
  return buf;
}

// The keys whose state a script sets through other commands: the touches (touch 0 follows the
// mouse button) and the close button.
bool KeyOfItsOwn(int key) {
  const bool touch = key >= Key::Touch0 && key < Key::Touch0 + InputDevices::kTouches;
  return !touch && key != Key::Close;
}

// A key's presses and releases since the last update, rebuilt from its state then and now and
// the presses counted: a key tapped within one update comes out as a down and an up at the same
// update, and a replay feeds them through the same key state in the same order.
template <class Emit>
void Changes(bool was, bool now, int presses, Emit emit) {
  while (presses > 0 || was != now) {
    emit(!was);
    if (!was) --presses;
    was = !was;
  }
}

// The characters a `type` line can carry: no spaces, control characters or '#' (the game only
// acts on letters, which the cabinet types).
std::string Typable(const std::string& utf8) {
  std::string out;
  for (unsigned char c : utf8)
    if (c > ' ' && c != '#' && c != 127) out.push_back(static_cast<char>(c));
  return out;
}

}  // namespace

SessionRecorder::~SessionRecorder() {
  if (file_) std::fclose(file_);
}

bool SessionRecorder::Open(const std::string& path, const std::string& header, std::string& error) {
  std::string why;
  const OutputFile out = OpenOutputFile(path, why);
  file_ = out.fd >= 0 ? fdopen(out.fd, "w") : nullptr;
  if (file_ == nullptr) {
    if (out.fd >= 0) close(out.fd);
    error = "--record: cannot write '" + Printable(path) + "': " + why;
    return false;
  }
  path_ = path;
  bytes_ = header.size();
  std::fputs(header.c_str(), file_);
  Flush();
  return true;
}

void SessionRecorder::Write(int tick, const std::string& command) {
  if (file_ == nullptr) return;
  const std::string line = std::to_string(tick) + " " + command + "\n";
  // A recording the script reader would refuse would lose it all: past the reader's bounds the
  // recording stops, whole up to there.
  if (tick > ScriptLimits::kMaxTick || bytes_ + line.size() > ScriptLimits::kMaxBytes) {
    Stop("the recording is as long as a script can be");
    return;
  }
  bytes_ += line.size();
  std::fputs(line.c_str(), file_);
}

void SessionRecorder::Stop(const std::string& why) {
  std::fprintf(stderr, "gobblox: --record: %s; '%s' stops here\n", why.c_str(),
               Printable(path_).c_str());
  std::fclose(file_);
  file_ = nullptr;
}

void SessionRecorder::Flush() {
  if (file_ == nullptr) return;
  if (std::fflush(file_) != 0 || std::ferror(file_)) Stop(std::string("writing failed"));
}

void SessionRecorder::Line(int tick, const std::string& command) {
  Write(tick, command);
  Flush();
}

void SessionRecorder::Keys(int tick, const InputDevices& input) {
  // A modifier let go after a key pressed while it was held (Shift+H typed fast, both within one
  // update) is written after that key, so that a replay presses the key with it held as the
  // session did; every other change is written in the order of the key codes.
  constexpr int kModifiers[] = {Key::Shift, Key::Control};
  bool lateUp[2] = {};
  auto pressedHolding = [&](int key) {
    for (int m = 0; m < 2; ++m)
      if (lateUp[m] && input.KeyHitHolding(key, kModifiers[m])) return true;
    return false;
  };
  auto write = [&](int key) {
    const bool now = input.KeyDown(key) != 0;
    const int presses = input.KeyHit(key);
    if (down_[key] == now && presses == 0) return;
    const std::string name = KeyNameFromCode(key);
    Changes(down_[key], now, presses,
            [&](bool down) { Write(tick, (down ? "down " : "up ") + name); });
    down_[key] = now;
  };
  for (int m = 0; m < 2; ++m) {
    const int key = kModifiers[m];
    lateUp[m] = down_[key] && input.KeyDown(key) == 0 && input.KeyHit(key) == 0;
    if (!lateUp[m]) write(key);
  }
  auto others = [&](bool holding) {
    for (int key = 0; key < KeyState::kKeys; ++key) {
      if (!KeyOfItsOwn(key) || key == Key::Shift || key == Key::Control) continue;
      if (pressedHolding(key) == holding) write(key);
    }
  };
  others(true);
  for (int m = 0; m < 2; ++m)
    if (lateUp[m]) write(kModifiers[m]);
  others(false);
}

void SessionRecorder::Touches(int tick, const InputDevices& input) {
  if (input.TouchX(0) != touchX_[0] || input.TouchY(0) != touchY_[0]) {
    touchX_[0] = input.TouchX(0);
    touchY_[0] = input.TouchY(0);
    Write(tick, "mouse " + Position(touchX_[0]) + " " + Position(touchY_[0]));
  }
  for (int i = 1; i < InputDevices::kTouches; ++i) {
    const int key = Key::Touch0 + i;
    const bool now = input.KeyDown(key) != 0;
    const float x = input.TouchX(i), y = input.TouchY(i);
    const bool moved = x != touchX_[i] || y != touchY_[i];
    touchX_[i] = x;
    touchY_[i] = y;
    const std::string at =
        "touch " + std::to_string(i) + " " + Position(touchX_[i]) + " " + Position(touchY_[i]);
    if (moved && down_[key]) Write(tick, at);  // a finger that moves, or lifts somewhere else
    Changes(down_[key], now, input.KeyHit(key),
            [&](bool down) { Write(tick, down ? at : "untouch " + std::to_string(i)); });
    down_[key] = now;
  }
}

void SessionRecorder::Sample(int tick, const InputDevices& input, int deviceWidth,
                             int deviceHeight) {
  if (file_ == nullptr) return;
  if (deviceWidth != width_ || deviceHeight != height_ || repeatSize_ > 0) {
    const bool changed = deviceWidth != width_ || deviceHeight != height_;
    repeatSize_ = changed ? 0 : repeatSize_ - 1;
    width_ = deviceWidth;
    height_ = deviceHeight;
    // Larger than a script may ask for: the replay takes the largest, as close as it gets.
    auto side = [](int v) { return std::to_string(std::min(v, ScriptLimits::kMaxSize)); };
    if (width_ > 0 && height_ > 0) Write(tick, "size " + side(width_) + " " + side(height_));
  }
  Touches(tick, input);
  Keys(tick, input);
  if (input.KeyHit(Key::Close) > 0) Write(tick, "close");
  for (int port = 0; port < InputDevices::kPorts; ++port) {
    const float x = std::clamp(input.JoyX(0, port), -1.0f, 1.0f);
    const float y = std::clamp(input.JoyY(0, port), -1.0f, 1.0f);
    if (x == stick_[port][0] && y == stick_[port][1]) continue;
    stick_[port][0] = x;
    stick_[port][1] = y;
    Write(tick, "axis " + std::to_string(port) + " " + Position(x) + " " + Position(y));
  }
  const std::string text = Typable(typed_);
  typed_.clear();
  if (!text.empty()) Write(tick, "type " + text);
  Flush();
}
