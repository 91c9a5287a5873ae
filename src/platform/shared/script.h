// Input scripts: one command a line, by update number (see the README's "Scripts").
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What a script may hold. The recorder keeps to the same bounds, so that a recording always
// replays.
namespace ScriptLimits {
constexpr size_t kMaxBytes = 16 << 20;    // hours of input, read in about 100 MB
constexpr int kMaxTick = 1'000'000'000;   // with room for a tap's release on the next update
constexpr int kMaxSize = 16384;           // window sizes, 1 to this
constexpr float kMaxCoordinate = 100000;  // beyond any screen a device reports
constexpr int kMaxKeyCode = 511;
constexpr int kMaxTouch = 31;
}  // namespace ScriptLimits

enum class ScriptOp {
  Down,
  Up,
  Axis,
  Mouse,
  Touch,
  Untouch,
  Type,
  Size,
  Blur,
  Focus,
  Close,
  Shot,
  Dump,
  Quit,
  Clock,     // a recording's clock: the milliseconds the game read in that update
  NoRender,  // a recorded window showed no frame after that update
};

struct ScriptEvent {
  int tick = 0;  // the update it belongs to
  ScriptOp op = ScriptOp::Quit;
  int key = 0;         // Down, Up: key code
  int index = 0;       // Axis: pad; Touch, Untouch: touch number; Size: width; Clock: milliseconds
  float x = 0, y = 0;  // Axis, Mouse, Touch: position or stick; Size: y = height
  std::string text;    // Type: the characters; Shot, Dump: the file
  int line = 0;        // source line, for messages
};

struct Script {
  std::vector<ScriptEvent> events;  // in update order; same-update events in file order
  int lastTick = 0;                 // the update of the last line (0 for an empty script)
};

// Parses a script. On a wrong line returns false with "FILE:LINE: message".
bool ParseScript(std::string_view text, const std::string& fileName, Script& out,
                 std::string& error);

// A key name of scripts ("Left", "A", "F4", "pad1.Start", "key:37") to its key code; -1 if unknown.
int KeyCodeFromName(const std::string& name);

// The other way: the name a script gives a key code ("key:NN" for a key without a name).
std::string KeyNameFromCode(int code);
