/*
 * Describes the options in one table that serves both the help text and the parser.
 * ParseCommandLine looks each argument up there: a row that names a field is handled by the row
 * alone, the others by a branch that compares the name. Rules that concern several options are
 * checked after the loop, so they hold in whatever order the options were given. UsageText lays
 * out the same rows with Usage and Wrap.
 */
#include "platform/shared/command_line.h"

#include <cstring>

#include "platform/shared/number_text.h"

#ifndef GOBBLOX_SHARE_DIR
// Has to be a string literal, since the help of --data joins it to the text around it at compile
// time.
#define GOBBLOX_SHARE_DIR "/usr/local/share/games/gobblox"
#endif

namespace {

using C = CommandLine;

// A row with neither a text nor a flag field needs its own branch in ParseCommandLine; without one
// the option would be accepted and do nothing. For a text row, the argument word DIR or CODE also
// picks the wording of the message when the value is missing.
constexpr OptionInfo kOptions[] = {
    {"--data", "DIR",
     "the data folder (default: ../share/games/gobblox from the program's folder, then data "
     "beside the program, then " GOBBLOX_SHARE_DIR "; the one in use is named below)",
     &C::dataDir},
    {"--save-file", "FILE", "keep the saved state in FILE instead of the user's data folder",
     &C::saveFile},
    {"--fullscreen", "", "start fullscreen", nullptr, &C::fullscreen},
    {"--window", "WxH", "start in a window of W x H pixels (the last size is remembered)"},
    {"--warp", "PACK [LEVEL]", "once loading has ended, start pack PACK (1-9) at LEVEL (1-5)"},
    {"--practice", "PACK LEVEL",
     "once loading has ended, open room LEVEL (1-5) of pack PACK (1-9) in practice, locks "
     "ignored"},
    {"--headless", "", "no window and no audio device; a virtual clock, as fast as possible",
     nullptr, &C::headless},
    {"--script", "FILE", "input events by update number", &C::scriptFile},
    {"--ticks", "N", "stop after update N"},
    {"--audio-out", "FILE.wav", "headless only: write everything the mixer plays to a WAV file",
     &C::audioOut},
    {"--record", "FILE",
     "write every input of the session to FILE as a script, as it comes; --headless --script FILE "
     "plays the session again (attach it to a bug report)",
     &C::recordFile},
    {"--check-room", "CODE",
     "print the solver's verdict on a room (a share code, packed text or grid) and exit: status 0 "
     "clearable, 3 cannot be cleared, 4 undecided, 2 not a room",
     &C::checkRoom},
    {"--generate", "BAND SEED",
     "print the room the generator makes from BAND (easy, medium or hard, in any case) and SEED "
     "(a whole number): its share code, its par, its clear and its measures, a line each, and "
     "exit"},
    {"--daily", "[YYYY-MM-DD]",
     "once loading has ended, play the room of that day (of today without a date) in practice"},
    {"--room", "CODE", "once loading has ended, play this room", &C::room},
    {"--pack", "FILE", "once loading has ended, play this pack file as a run", &C::packFile},
    {"--editor", "[CODE]", "once loading has ended, open the room editor (on this room)"},
    {"--help", "", "print the options and exit", nullptr, &C::help},
    {"--version", "", "print the version and exit", nullptr, &C::version},
};

constexpr size_t kHelpColumn = 24, kWidth = 90;

// The second character is read only after a first '-', so an empty string is fine. One dash is not
// enough: "-5" counts as a value.
bool IsOption(const char* text) { return text[0] == '-' && text[1] == '-'; }

std::string Usage(const OptionInfo& o) {
  return *o.argument ? std::string(o.name) + " " + o.argument : std::string(o.name);
}

// Appends `words` to `out`, breaking lines before kWidth and starting each new one at `indent`.
void Wrap(std::string& out, const std::string& words, size_t indent) {
  // The column is counted from the last line break in `out`, so wrapping can go on from a line
  // already begun.
  const size_t lineStart = out.rfind('\n') == std::string::npos ? 0 : out.rfind('\n') + 1;
  size_t column = out.size() - lineStart;
  // A word needs a space before it unless the text so far ends in one. (Judging that by the
  // column glued "F4" and "or" together when a line's first word ended at the indent.)
  bool space = out.size() > lineStart && out.back() != ' ';
  size_t start = 0;
  while (start < words.size()) {
    size_t end = words.find(' ', start);
    if (end == std::string::npos) end = words.size();
    const std::string word = words.substr(start, end - start);
    // The space counts too: at column 85 a word of four letters just fits (85 + 1 + 4 = 90), one
    // of five moves to the next line. A word already at the indent stays there however long it is,
    // as a new line would give it no more room.
    if (column > indent && column + (space ? 1 : 0) + word.size() > kWidth) {
      out += "\n" + std::string(indent, ' ');
      column = indent;
      space = false;
    }
    if (space) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
    space = true;
    start = end + 1;
  }
}

// Splits at the first 'x', so "800x600" gives 800 and 600, and "0x600" is refused. The two numbers
// may have been written even when the answer is false.
bool ParseSize(const std::string& text, int& width, int& height) {
  const size_t x = text.find('x');
  return x != std::string::npos && ParseWholeInt(text.substr(0, x), width) &&
         ParseWholeInt(text.substr(x + 1), height) && width > 0 && height > 0;
}

}  // namespace

std::span<const OptionInfo> CommandOptions() { return kOptions; }

void WrapWords(std::string& out, const std::string& words, size_t indent) {
  Wrap(out, words, indent);
}

std::string UsageText() {
  std::string text = "usage: gobblox ";
  for (const OptionInfo& o : kOptions) {
    // Keep "[--warp PACK [LEVEL]]" on one line.
    std::string item = "[" + Usage(o) + "]";
    // Wrap breaks only at spaces, so those inside an item become a character that no option name
    // or argument contains, and are turned back once the layout is done.
    for (char& c : item)
      if (c == ' ') c = '\x1f';
    // 15 is the length of "usage: gobblox ", which lines the later rows up under the first option.
    Wrap(text, item, 15);
  }
  for (char& c : text)
    if (c == '\x1f') c = ' ';
  text += "\n\n";
  for (const OptionInfo& o : kOptions) {
    std::string line = "  " + Usage(o);
    // "  --data DIR" is 12 characters long and gets 12 spaces to reach column 24. An entry that
    // fills the column already still gets one space before its help.
    line += line.size() < kHelpColumn ? std::string(kHelpColumn - line.size(), ' ') : " ";
    Wrap(line, o.help, kHelpColumn);
    text += line + "\n";
  }
  return text;
}

bool ParseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& error) {
  // Starts from the defaults, so nothing of an earlier parse remains. After a failure `out` may
  // hold the options read before the wrong one.
  out = CommandLine{};
  auto fail = [&](const std::string& message) {
    error = "gobblox: " + message + " (see --help)";
    return false;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string arg = std::strcmp(argv[i], "-h") == 0 ? "--help" : argv[i];
    const bool hasNext = i + 1 < argc;
    const OptionInfo* option = nullptr;
    for (const OptionInfo& o : kOptions)
      if (arg == o.name) option = &o;
    if (option == nullptr) return fail("unknown argument '" + arg + "'");
    // The row holds a pointer to a member of CommandLine, which picks the field of `out` to set.
    if (option->flag) {
      out.*(option->flag) = true;
    } else if (option->text) {
      std::string& into = out.*(option->text);
      // An empty value or one that starts with two dashes counts as missing, so that "--script
      // --headless" does not take the option for a file name. A file really named "--x" can be
      // given as "./--x".
      if (!hasNext || IsOption(argv[i + 1]) || !*argv[i + 1])
        return fail(arg + " needs " +
                    (std::strcmp(option->argument, "DIR") == 0    ? "a folder"
                     : std::strcmp(option->argument, "CODE") == 0 ? "a room code"
                                                                  : "a file name"));
      into = argv[++i];
    } else if (arg == "--ticks") {
      if (!hasNext) return fail("--ticks needs a number of updates");
      // 0 is accepted; negative numbers are refused, which keeps -1 free to mean no limit.
      if (!ParseWholeInt(argv[i + 1], out.ticks) || out.ticks < 0)
        return fail("--ticks: '" + std::string(argv[i + 1]) + "' is not a number of updates");
      ++i;
    } else if (arg == "--window") {
      if (!hasNext) return fail("--window needs a size such as 800x600");
      if (!ParseSize(argv[i + 1], out.windowWidth, out.windowHeight))
        return fail("--window: '" + std::string(argv[i + 1]) + "' is not a size such as 800x600");
      ++i;
    } else if (arg == "--editor") {
      out.editor = true;
      // The room is optional: the next argument is taken as the room unless it looks like an
      // option, and is not checked here.
      if (hasNext && !IsOption(argv[i + 1])) out.editorRoom = argv[++i];
    } else if (arg == "--generate") {
      // Both values are required and are stored as text; whether they name a band and a seed is
      // not decided here.
      if (i + 2 >= argc || IsOption(argv[i + 1]) || IsOption(argv[i + 2]))
        return fail("--generate needs a band (easy, medium, hard) and a seed");
      out.generate = true;
      out.generateBand = argv[i + 1];
      out.generateSeed = argv[i + 2];
      i += 2;
    } else if (arg == "--daily") {
      out.daily = true;
      if (hasNext && !IsOption(argv[i + 1])) out.dailyDate = argv[++i];
    } else if (arg == "--practice") {
      if (i + 2 >= argc) return fail("--practice needs a pack (1-9) and a level (1-5)");
      if (!ParseWholeInt(argv[i + 1], out.practicePack) || out.practicePack < 1 ||
          out.practicePack > 9)
        return fail("--practice: pack '" + std::string(argv[i + 1]) + "' is not 1 to 9");
      if (!ParseWholeInt(argv[i + 2], out.practiceLevel) || out.practiceLevel < 1 ||
          out.practiceLevel > 5)
        return fail("--practice: level '" + std::string(argv[i + 2]) + "' is not 1 to 5");
      i += 2;
    } else if (arg == "--warp") {
      if (!hasNext) return fail("--warp needs a pack number (1-9)");
      if (!ParseWholeInt(argv[i + 1], out.warpPack) || out.warpPack < 1 || out.warpPack > 9)
        return fail("--warp: pack '" + std::string(argv[i + 1]) + "' is not 1 to 9");
      ++i;
      // Set again for each --warp, so "--warp 3 4 --warp 5" ends at pack 5, level 1 and not level
      // 4.
      out.warpLevel = 1;
      // Whatever follows without two dashes must be a level, so "--warp 3 x" is reported as a
      // wrong level, not as an unknown argument.
      if (i + 1 < argc && !IsOption(argv[i + 1])) {
        if (!ParseWholeInt(argv[i + 1], out.warpLevel) || out.warpLevel < 1 || out.warpLevel > 5)
          return fail("--warp: level '" + std::string(argv[i + 1]) + "' is not 1 to 5");
        ++i;
      }
    }
  }
  // Both packs are at least 1 once parsed, so a value above 0 shows that the option was given.
  if (out.warpPack > 0 && out.practicePack > 0)
    return fail("--warp and --practice cannot both be given");
  if (!out.audioOut.empty() && !out.headless) return fail("--audio-out works only with --headless");
  // Each condition adds 0 or 1, so --room with --daily makes 2 and is refused. Warp and practice
  // share one term because the pair was refused above with its own message.
  if ((out.warpPack > 0 || out.practicePack > 0) + !out.room.empty() + !out.packFile.empty() +
          out.editor + out.daily >
      1)
    return fail(
        "--warp, --practice, --room, --pack, --editor and --daily each say what to start: give one "
        "of them");
  return true;
}
