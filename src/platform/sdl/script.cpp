/*
 * Turns script text into events ordered by update number, and converts keys between names and
 * codes. ParseScript reads each line as an update number, a command and its arguments: a table
 * gives the operation and the argument count, then a switch checks the arguments and stores them
 * in event fields whose meaning depends on the operation. The first bad line ends the parse, with
 * the file name and line number in the error. KeyCodeFromName serves that parse; KeyNameFromCode
 * goes the other way over the same key tables.
 */
#include "platform/sdl/script.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <sstream>
#include <string_view>

#include "platform/platform.h"
#include "platform/sdl/number_text.h"

namespace {

struct NamedKey {
  std::string_view name;
  int code;
};

constexpr NamedKey kKeyNames[] = {
    {"Left", Key::Left},       {"Right", Key::Right},         {"Up", Key::Up},
    {"Down", Key::Down},       {"Space", Key::Space},         {"Enter", Key::Enter},
    {"Escape", Key::Escape},   {"Backspace", Key::Backspace}, {"Delete", Key::Delete},
    {"Tab", Key::Tab},         {"Shift", Key::Shift},         {"Control", Key::Control},
    {"Backquote", Key::Backquote}, {"Back", Key::Back},       {"Mouse", Key::Mouse},
};

constexpr NamedKey kPadButtons[] = {
    {"A", Key::Pad::A},         {"B", Key::Pad::B},         {"X", Key::Pad::X},
    {"Y", Key::Pad::Y},         {"LB", Key::Pad::LB},       {"RB", Key::Pad::RB},
    {"Back", Key::Pad::Back},   {"Start", Key::Pad::Start}, {"Left", Key::Pad::Left},
    {"Up", Key::Pad::Up},       {"Right", Key::Pad::Right}, {"Down", Key::Pad::Down},
    {"Menu", Key::Pad::Menu},
};

constexpr int kMaxKeyCode = 511;
constexpr int kMaxTouch = 31;
constexpr int kMaxSize = 16384;

// Whitespace-separated words, and the rest of the line after the first `skip` words.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

// Keeps the spacing inside the rest, which joining Words again would lose. For "5 type  a b " and
// a skip of 2, the position moves to 1, then to 6, then to the "a" at 8, and the result is "a b".
std::string RestAfterWords(const std::string& line, int skip) {
  size_t pos = 0;
  for (int i = 0; i < skip; ++i) {
    pos = line.find_first_not_of(" \t", pos);
    pos = line.find_first_of(" \t", pos);
    if (pos == std::string::npos) return {};
  }
  pos = line.find_first_not_of(" \t", pos);
  if (pos == std::string::npos) return {};
  std::string rest = line.substr(pos);
  rest.erase(rest.find_last_not_of(" \t") + 1);
  return rest;
}

struct Command {
  std::string_view name;
  ScriptOp op;
  int args;  // word count after the command; -1: the rest of the line, required
};

// "tap" shares Down with "down"; ParseScript tells them apart by the word itself and adds the
// release.
constexpr Command kCommands[] = {
    {"down", ScriptOp::Down, 1},     {"up", ScriptOp::Up, 1},       {"tap", ScriptOp::Down, 1},
    {"axis", ScriptOp::Axis, 3},     {"mouse", ScriptOp::Mouse, 2}, {"touch", ScriptOp::Touch, 3},
    {"untouch", ScriptOp::Untouch, 1}, {"type", ScriptOp::Type, -1}, {"size", ScriptOp::Size, 2},
    {"blur", ScriptOp::Blur, 0},     {"focus", ScriptOp::Focus, 0}, {"close", ScriptOp::Close, 0},
    {"shot", ScriptOp::Shot, -1},    {"dump", ScriptOp::Dump, -1},  {"quit", ScriptOp::Quit, 0},
    {"clock", ScriptOp::Clock, 1},   {"norender", ScriptOp::NoRender, 0},
};

}  // namespace

// Names are case-sensitive, and -1 means unknown. "F" alone is the letter, since single characters
// are tried before the function keys.
int KeyCodeFromName(const std::string& name) {
  for (const NamedKey& k : kKeyNames)
    if (name == k.name) return k.code;
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return Key::LetterA + (name[0] - 'A');
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return Key::Digit0 + (name[0] - '0');
  int n = 0;
  // The tests on the second character refuse a sign or a leading zero, so "F5" is a key but "F05"
  // and "F+5" are not.
  if (name.size() >= 2 && name[0] == 'F' && ParseWholeInt(name.substr(1), n) && n >= 1 && n <= 12 &&
      name[1] != '0' && name[1] != '+' && name[1] != '-')
    return Key::F1 + n - 1;
  if (name.rfind("key:", 0) == 0) {
    if (ParseWholeInt(name.substr(4), n) && n >= 0 && n <= kMaxKeyCode && std::isdigit(name[4]))
      return n;
    return -1;
  }
  // The size test comes first, so indexes 3 and 4 exist when read. "pad2.LB" gives port 2 and
  // looks up "LB" among the pad buttons, where "Back" or "Left" is a different key from the
  // keyboard's.
  if (name.size() > 5 && name.rfind("pad", 0) == 0 && name[4] == '.' && name[3] >= '0' &&
      name[3] <= '3') {
    const std::string button = name.substr(5);
    for (const NamedKey& b : kPadButtons)
      if (button == b.name) return Key::JoyKey(name[3] - '0', b.code);
  }
  return -1;
}

// The result can be read back by KeyCodeFromName for codes from 0 to kMaxKeyCode; outside that
// range the "key:" form is still written but would be refused.
std::string KeyNameFromCode(int code) {
  for (const NamedKey& k : kKeyNames)
    if (code == k.code) return std::string(k.name);
  // The cast relies on letter and digit codes being the characters' own ASCII values.
  if (code >= Key::LetterA && code <= Key::LetterA + 25) return std::string(1, static_cast<char>(code));
  if (code >= Key::Digit0 && code <= Key::Digit0 + 9) return std::string(1, static_cast<char>(code));
  if (code >= Key::F1 && code <= Key::F1 + 11) return "F" + std::to_string(code - Key::F1 + 1);
  for (int port = 0; port < 4; ++port)
    for (const NamedKey& b : kPadButtons)
      if (code == Key::JoyKey(port, b.code))
        return "pad" + std::to_string(port) + "." + std::string(b.name);
  return "key:" + std::to_string(code);
}

// `out` is reset at the start and gets its events only on success. After a failure its event list
// is empty, though lastTick may already have moved.
bool ParseScript(const std::string& text, const std::string& fileName, Script& out,
                 std::string& error) {
  out = Script{};
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0, previousTick = 0;
  std::vector<ScriptEvent> events;
  for (; std::getline(in, raw); ) {
    ++lineNo;
    // Returns false so that a caller can report and leave in one statement; lineNo is captured by
    // reference and is the current line's.
    auto fail = [&](const std::string& message) {
      error = fileName + ":" + std::to_string(lineNo) + ": " + message;
      return false;
    };
    // A '#' starts a comment anywhere, even inside the text of a "type" or the path of a "shot" or
    // "dump".
    std::string line = raw.substr(0, raw.find('#'));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> w = Words(line);
    if (w.empty()) continue;

    int tick = 0;
    // "+N" counts from the line above, not from the highest number so far: "10 down Left" then "+5
    // up Left" releases at 15. "+0" stays on the same update, but fails on the first command,
    // where the count starts at 0.
    if (w[0][0] == '+') {
      int n = 0;
      if (!ParseWholeInt(w[0].substr(1), n) || n < 0 || !std::isdigit(w[0][1]))
        return fail("'" + w[0] + "' is not an update number or +N");
      // Compared by subtraction because previousTick + n could itself overflow; previousTick is
      // never negative.
      if (n > INT_MAX - previousTick) return fail("update number too large");
      tick = previousTick + n;
    } else if (!ParseWholeInt(w[0], tick) || !std::isdigit(w[0][0])) {
      return fail("'" + w[0] + "' is not an update number or +N");
    }
    if (tick < 1) return fail("update numbers start at 1");
    if (w.size() < 2) return fail("missing command after the update number");

    const Command* cmd = nullptr;
    for (const Command& c : kCommands)
      if (w[1] == c.name) cmd = &c;
    if (cmd == nullptr) return fail("unknown command '" + w[1] + "'");
    // The switch below indexes the words without checking, so the argument count must be settled
    // here.
    const int given = static_cast<int>(w.size()) - 2;
    if (cmd->args >= 0 && given != cmd->args)
      return fail("'" + w[1] + "' takes " + std::to_string(cmd->args) + " argument" +
                  (cmd->args == 1 ? "" : "s"));
    if (cmd->args < 0 && given < 1) return fail("'" + w[1] + "' needs an argument");

    ScriptEvent e;
    e.tick = tick;
    e.op = cmd->op;
    e.line = lineNo;
    switch (cmd->op) {
      case ScriptOp::Down:
      case ScriptOp::Up:
        e.key = KeyCodeFromName(w[2]);
        if (e.key < 0) return fail("unknown key '" + w[2] + "'");
        break;
      case ScriptOp::Axis:
        if (!ParseWholeInt(w[2], e.index) || e.index < 0 || e.index > 3)
          return fail("pad '" + w[2] + "' is not 0 to 3");
        if (!ParseFiniteFloat(w[3], e.x) || !ParseFiniteFloat(w[4], e.y) || std::fabs(e.x) > 1 ||
            std::fabs(e.y) > 1)
          return fail("stick values must be numbers from -1 to 1");
        break;
      case ScriptOp::Mouse:
        if (!ParseFiniteFloat(w[2], e.x) || !ParseFiniteFloat(w[3], e.y))
          return fail("mouse position must be two numbers");
        break;
      case ScriptOp::Touch:
      case ScriptOp::Untouch:
        if (!ParseWholeInt(w[2], e.index) || e.index < 0 || e.index > kMaxTouch)
          return fail("touch '" + w[2] + "' is not 0 to " + std::to_string(kMaxTouch));
        if (cmd->op == ScriptOp::Touch && (!ParseFiniteFloat(w[3], e.x) || !ParseFiniteFloat(w[4], e.y)))
          return fail("touch position must be two numbers");
        break;
      case ScriptOp::Size: {
        int width = 0, height = 0;
        if (!ParseWholeInt(w[2], width) || !ParseWholeInt(w[3], height) || width < 1 || height < 1 ||
            width > kMaxSize || height > kMaxSize)
          return fail("size must be two whole numbers from 1 to " + std::to_string(kMaxSize));
        // Width travels in `index` and height in `y`, and the main loop reads them back that way.
        // A float holds every whole number up to kMaxSize exactly.
        e.index = width;
        e.y = static_cast<float>(height);
        break;
      }
      case ScriptOp::Clock:
        if (!ParseWholeInt(w[2], e.index) || e.index < 0)
          return fail("clock '" + w[2] + "' is not a whole number of milliseconds");
        break;
      case ScriptOp::Type:
      case ScriptOp::Shot:
      case ScriptOp::Dump:
        e.text = RestAfterWords(line, 2);
        break;
      default:
        break;
    }
    events.push_back(e);
    if (w[1] == "tap") {
      // The release comes one update later, so the key is seen held for an update. It is pushed
      // out of order when the next line has the same number as the tap.
      ScriptEvent up = e;
      up.op = ScriptOp::Up;
      up.tick = tick + 1;
      events.push_back(up);
    }
    previousTick = tick;
    out.lastTick = std::max(out.lastTick, tick);
  }
  // The main loop's cursors stop at the first event of a later update, so an unsorted one would be
  // held up behind it. The sort must be stable: events of one update apply in the order written,
  // as with "5 down A" before "5 up A".
  std::stable_sort(events.begin(), events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.tick < b.tick; });
  out.events = std::move(events);
  return true;
}
