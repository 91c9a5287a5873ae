/*
 * Turns script text into events ordered by update number, and maps key names to codes and back.
 * ParseScript takes a line at a time, checks its words against the command table and fills an
 * event from the arguments. The first wrong line ends the parse with the file name and line number
 * in the error. Events are moved to the caller's Script only after the last line has passed and
 * the list is sorted.
 */
#include "platform/shared/script.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <string_view>

#include "platform/platform.h"
#include "platform/shared/number_text.h"
#include "platform/shared/text_lines.h"

namespace {

struct NamedKey {
  std::string_view name;
  int code;
};

// Searched in both directions, by name and by code, so a key added here can be both read and
// written.
constexpr NamedKey kKeyNames[] = {
    {"Left", Key::Left},
    {"Right", Key::Right},
    {"Up", Key::Up},
    {"Down", Key::Down},
    {"Space", Key::Space},
    {"Enter", Key::Enter},
    {"Escape", Key::Escape},
    {"Backspace", Key::Backspace},
    {"Delete", Key::Delete},
    {"Tab", Key::Tab},
    {"Shift", Key::Shift},
    {"Control", Key::Control},
    {"Backquote", Key::Backquote},
    {"Back", Key::Back},
    {"Mouse", Key::Mouse},
};

// These codes are per button; JoyKey combines them with a port from 0 to 3.
constexpr NamedKey kPadButtons[] = {
    {"A", Key::Pad::A},       {"B", Key::Pad::B},         {"X", Key::Pad::X},
    {"Y", Key::Pad::Y},       {"LB", Key::Pad::LB},       {"RB", Key::Pad::RB},
    {"Back", Key::Pad::Back}, {"Start", Key::Pad::Start}, {"Left", Key::Pad::Left},
    {"Up", Key::Pad::Up},     {"Right", Key::Pad::Right}, {"Down", Key::Pad::Down},
    {"Menu", Key::Pad::Menu},
};

using ScriptLimits::kMaxCoordinate;
using ScriptLimits::kMaxKeyCode;
using ScriptLimits::kMaxSize;
using ScriptLimits::kMaxTick;
using ScriptLimits::kMaxTouch;

// A line's words, split on spaces and tabs (the only blanks a line may hold), with where each ends
// so that a command can take the rest of the line as written.
struct Word {
  std::string text;
  // Byte offsets into the line, with end one past the word: in " 5 tap A" the word "tap" has begin
  // 3 and end 6.
  size_t begin, end;
};

// A run of blanks is one separator, so no word is ever empty and ParseScript may look at a word's
// first character.
std::vector<Word> SplitWords(std::string_view line) {
  std::vector<Word> out;
  size_t pos = 0;
  for (;;) {
    const size_t begin = line.find_first_not_of(" \t", pos);
    if (begin == std::string_view::npos) return out;
    size_t end = line.find_first_of(" \t", begin);
    if (end == std::string_view::npos) end = line.size();
    out.push_back({std::string(line.substr(begin, end - begin)), begin, end});
    pos = end;
  }
}

// The first byte below 32 other than a tab, or -1.
int ControlByte(std::string_view line) {
  // Unsigned, because where char is signed the bytes from 128 up would be negative and pass for
  // control bytes.
  for (unsigned char c : line)
    if (c < 32 && c != '\t') return c;
  return -1;
}

constexpr const char* kCoordinateRule = "positions must be two numbers from -100000 to 100000";

bool ParseCoordinate(const std::string& text, float& out) {
  return ParseFiniteFloat(text, out) && std::fabs(out) <= kMaxCoordinate;
}

struct Command {
  std::string_view name;
  ScriptOp op;
  int args;  // word count after the command; -1: the rest of the line, required
};

// The entry for "tap" shares its op with "down", so ParseScript tells them apart by the word when
// it adds the release.
constexpr Command kCommands[] = {
    {"down", ScriptOp::Down, 1},         {"up", ScriptOp::Up, 1},
    {"tap", ScriptOp::Down, 1},          {"axis", ScriptOp::Axis, 3},
    {"mouse", ScriptOp::Mouse, 2},       {"touch", ScriptOp::Touch, 3},
    {"untouch", ScriptOp::Untouch, 1},   {"type", ScriptOp::Type, -1},
    {"size", ScriptOp::Size, 2},         {"blur", ScriptOp::Blur, 0},
    {"focus", ScriptOp::Focus, 0},       {"close", ScriptOp::Close, 0},
    {"shot", ScriptOp::Shot, -1},        {"dump", ScriptOp::Dump, -1},
    {"quit", ScriptOp::Quit, 0},         {"clock", ScriptOp::Clock, 1},
    {"norender", ScriptOp::NoRender, 0},
};

}  // namespace

// Names are case-sensitive, and -1 means unknown. Single letters and digits are computed from
// their offset, so "C" is LetterA + 2.
int KeyCodeFromName(const std::string& name) {
  for (const NamedKey& k : kKeyNames)
    if (name == k.name) return k.code;
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return Key::LetterA + (name[0] - 'A');
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return Key::Digit0 + (name[0] - '0');
  int n = 0;
  // "F5" gives F1 + 4. The tests on the second character refuse spellings that ParseWholeInt would
  // take, such as "F05" and "F+5".
  if (name.size() >= 2 && name[0] == 'F' && ParseWholeInt(name.substr(1), n) && n >= 1 && n <= 12 &&
      name[1] != '0' && name[1] != '+' && name[1] != '-')
    return Key::F1 + n - 1;
  if (name.rfind("key:", 0) == 0) {
    // ParseWholeInt fails on an empty rest, so name[4] exists by the time it is tested; that test
    // refuses a sign, as in "key:+5".
    if (ParseWholeInt(name.substr(4), n) && n >= 0 && n <= kMaxKeyCode &&
        std::isdigit(static_cast<unsigned char>(name[4])))
      return n;
    return -1;
  }
  // The length is tested first, so indexes 3 and 4 exist. "pad2.Start" is port 2 with the button
  // name "Start".
  if (name.size() > 5 && name.rfind("pad", 0) == 0 && name[4] == '.' && name[3] >= '0' &&
      name[3] <= '3') {
    const std::string button = name.substr(5);
    for (const NamedKey& b : kPadButtons)
      if (button == b.name) return Key::JoyKey(name[3] - '0', b.code);
  }
  return -1;
}

// The inverse of KeyCodeFromName. A code without a name falls through to "key:N", which reads back
// to the same code when it is from 0 to kMaxKeyCode.
std::string KeyNameFromCode(int code) {
  for (const NamedKey& k : kKeyNames)
    if (code == k.code) return std::string(k.name);
  if (code >= Key::LetterA && code <= Key::LetterA + 25)
    return std::string(1, static_cast<char>(code));
  if (code >= Key::Digit0 && code <= Key::Digit0 + 9)
    return std::string(1, static_cast<char>(code));
  if (code >= Key::F1 && code <= Key::F1 + 11) return "F" + std::to_string(code - Key::F1 + 1);
  for (int port = 0; port < 4; ++port)
    for (const NamedKey& b : kPadButtons)
      if (code == Key::JoyKey(port, b.code))
        return "pad" + std::to_string(port) + "." + std::string(b.name);
  return "key:" + std::to_string(code);
}

bool ParseScript(std::string_view text, const std::string& fileName, Script& out,
                 std::string& error) {
  out = Script{};
  int lineNo = 0, previousTick = 0;
  std::vector<ScriptEvent> events;
  while (!text.empty()) {
    std::string_view raw = TakeLine(text);
    ++lineNo;
    auto fail = [&](const std::string& message) {
      error = fileName + ":" + std::to_string(lineNo) + ": " + message;
      return false;
    };
    // Files with CRLF line ends leave this byte behind, and ControlByte would refuse it.
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    if (const int c = ControlByte(raw); c >= 0)
      return fail("control character " + std::to_string(c) + " in the line");
    // Without a '#', find returns npos and substr keeps the whole line. A '#' starts a comment
    // even within the text of "type", "shot" or "dump".
    const std::string_view line = raw.substr(0, raw.find('#'));
    const std::vector<Word> words = SplitWords(line);
    if (words.empty()) continue;
    std::vector<std::string> w;
    w.reserve(words.size());
    for (const Word& word : words) w.push_back(word.text);

    int tick = 0;
    const bool relative = w[0][0] == '+';
    const std::string digits = relative ? w[0].substr(1) : w[0];
    // The digit test refuses a second sign, as in "+-5", which ParseWholeInt alone would accept.
    if (digits.empty() || !std::isdigit(static_cast<unsigned char>(digits[0])) ||
        !ParseWholeInt(digits, tick))
      return fail("'" + w[0] + "' is not an update number or +N");
    if (relative) {
      // Compared by subtraction before adding, so the sum cannot overflow; previousTick has
      // already passed the same limit.
      if (tick > kMaxTick - previousTick) return fail("update number too large");
      tick += previousTick;
    }
    // This also refuses "+0" on the first command, where previousTick is still 0. Later, "+0"
    // means the same update as the command before.
    if (tick < 1) return fail("update numbers start at 1");
    if (tick > kMaxTick) return fail("update numbers end at " + std::to_string(kMaxTick));
    if (w.size() < 2) return fail("missing command after the update number");

    const Command* cmd = nullptr;
    for (const Command& c : kCommands)
      if (w[1] == c.name) cmd = &c;
    if (cmd == nullptr) return fail("unknown command '" + w[1] + "'");
    // Leaves out the update number and the command. The checks that follow guarantee that the
    // words read in the switch exist.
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
        if (!ParseCoordinate(w[2], e.x) || !ParseCoordinate(w[3], e.y))
          return fail(kCoordinateRule);
        break;
      case ScriptOp::Touch:
      case ScriptOp::Untouch:
        if (!ParseWholeInt(w[2], e.index) || e.index < 0 || e.index > kMaxTouch)
          return fail("touch '" + w[2] + "' is not 0 to " + std::to_string(kMaxTouch));
        // The op is tested first because "untouch" has one argument, so w[3] and w[4] do not exist
        // for it.
        if (cmd->op == ScriptOp::Touch &&
            (!ParseCoordinate(w[3], e.x) || !ParseCoordinate(w[4], e.y)))
          return fail(kCoordinateRule);
        break;
      case ScriptOp::Size: {
        int width = 0, height = 0;
        if (!ParseWholeInt(w[2], width) || !ParseWholeInt(w[3], height) || width < 1 ||
            height < 1 || width > kMaxSize || height > kMaxSize)
          return fail("size must be two whole numbers from 1 to " + std::to_string(kMaxSize));
        e.index = width;
        // A size event carries its width in index and its height in y.
        e.y = static_cast<float>(height);
        break;
      }
      case ScriptOp::Clock:
        // Any int: a window's clock passes INT_MAX after 24 days and goes on from INT_MIN.
        if (!ParseWholeInt(w[2], e.index))
          return fail("clock '" + w[2] + "' is not a whole number of milliseconds");
        break;
      case ScriptOp::Type:
      case ScriptOp::Shot:
      case ScriptOp::Dump:
        // Cut from the line rather than joined from the words, so blanks inside the text are kept
        // as written while those after the last word are dropped.
        e.text = std::string(line.substr(words[2].begin, words.back().end - words[2].begin));
        break;
      default:
        break;
    }
    events.push_back(e);
    // A tap at update 10 becomes Down at 10 and Up at 11, both with the same key and line.
    if (w[1] == "tap") {
      ScriptEvent up = e;
      up.op = ScriptOp::Up;
      up.tick = tick + 1;
      events.push_back(up);
    }
    // The update of the press, not of a tap's release: after "10 tap A", "+1" means 11.
    previousTick = tick;
    // Absolute update numbers may go backwards from line to line, so the last line need not hold
    // the highest.
    out.lastTick = std::max(out.lastTick, tick);
  }
  // Must be stable: events of the same update keep the order they were added in. With "10 tap A"
  // followed by "11 down A", the release comes before the new press.
  std::stable_sort(events.begin(), events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.tick < b.tick; });
  out.events = std::move(events);
  return true;
}
