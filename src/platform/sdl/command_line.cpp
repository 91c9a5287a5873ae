/*
 * Reads the arguments from left to right into a CommandLine, each option taking its own values as
 * it goes. The first wrong argument ends the parse with a message; a rule that involves two
 * options waits until all are read. A repeated option overwrites its earlier value.
 */
#include "platform/sdl/command_line.h"

#include "platform/sdl/number_text.h"

namespace {

// The ranges printed here are written out again in ParseCommandLine's checks and messages, so a
// change to one needs the other.
constexpr const char* kUsage =
    "usage: gobblox [--data DIR] [--save-file FILE] [--fullscreen] [--warp PACK [LEVEL]]\n"
    "               [--headless] [--script FILE] [--ticks N] [--audio-out FILE.wav]\n"
    "               [--record FILE]\n"
    "               [--help] [--version]\n"
    "\n"
    "  --data DIR          the data folder (default: data beside the program, then the\n"
    "                      installed share folder)\n"
    "  --save-file FILE    keep the saved state in FILE instead of the user's data folder\n"
    "  --fullscreen        start fullscreen\n"
    "  --warp PACK [LEVEL] once loading has ended, start pack PACK (1-9) at LEVEL (1-5)\n"
    "  --headless          no window and no audio device; a virtual clock, as fast as possible\n"
    "  --script FILE       input events by update number\n"
    "  --ticks N           stop after update N\n"
    "  --audio-out FILE    headless only: write everything the mixer plays to a WAV file\n"
    "  --record FILE       write every input of the session to FILE as a script, as it comes;\n"
    "                      --headless --script FILE plays the session again (attach it to a\n"
    "                      bug report)\n"
    "  --help              show this text\n"
    "  --version           show the version\n";

// An empty string is fine: the first test fails on its terminator and the second character is not
// read. A single dash, as in "-h", does not count as an option.
bool IsOption(const char* text) { return text[0] == '-' && text[1] == '-'; }

}  // namespace

const char* UsageText() { return kUsage; }

// Starts from the defaults, so nothing of an earlier parse stays in `out`. After a failure it
// holds whatever was read before the wrong argument. --help and --version only set flags: a wrong
// argument after them still fails.
bool ParseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& error) {
  out = CommandLine{};
  auto fail = [&](const std::string& message) {
    error = "gobblox: " + message + " (see --help)";
    return false;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasNext = i + 1 < argc;
    // Moves `i` past the value it takes, so the loop does not see it as an argument. "--data
    // --headless" fails rather than taking "--headless" as the folder; a name that starts with two
    // dashes can be given as "./--name".
    auto takeText = [&](std::string& into) {
      if (!hasNext || IsOption(argv[i + 1])) return false;
      into = argv[++i];
      return !into.empty();
    };
    if (arg == "--data") {
      if (!takeText(out.dataDir)) return fail("--data needs a folder");
    } else if (arg == "--save-file") {
      if (!takeText(out.saveFile)) return fail("--save-file needs a file name");
    } else if (arg == "--script") {
      if (!takeText(out.scriptFile)) return fail("--script needs a file name");
    } else if (arg == "--record") {
      if (!takeText(out.recordFile)) return fail("--record needs a file name");
    } else if (arg == "--audio-out") {
      if (!takeText(out.audioOut)) return fail("--audio-out needs a file name");
    } else if (arg == "--fullscreen") {
      out.fullscreen = true;
    } else if (arg == "--headless") {
      out.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      out.help = true;
    } else if (arg == "--version") {
      out.version = true;
    } else if (arg == "--ticks") {
      if (!hasNext) return fail("--ticks needs a number of updates");
      if (!ParseWholeInt(argv[i + 1], out.ticks) || out.ticks < 0)
        return fail("--ticks: '" + std::string(argv[i + 1]) + "' is not a number of updates");
      ++i;
    } else if (arg == "--warp") {
      if (!hasNext) return fail("--warp needs a pack number (1-9)");
      if (!ParseWholeInt(argv[i + 1], out.warpPack) || out.warpPack < 1 || out.warpPack > 9)
        return fail("--warp: pack '" + std::string(argv[i + 1]) + "' is not 1 to 9");
      ++i;
      // Set again for each --warp, so "--warp 3 2 --warp 4" ends at pack 4, level 1.
      out.warpLevel = 1;
      // The level is optional: "--warp 3 2" starts level 2, while in "--warp 3 --headless" the
      // next option is left for the loop and the level stays 1.
      if (i + 1 < argc && !IsOption(argv[i + 1])) {
        if (!ParseWholeInt(argv[i + 1], out.warpLevel) || out.warpLevel < 1 || out.warpLevel > 5)
          return fail("--warp: level '" + std::string(argv[i + 1]) + "' is not 1 to 5");
        ++i;
      }
    } else {
      return fail("unknown argument '" + arg + "'");
    }
  }
  // Checked after the loop so that the two options may come in either order.
  if (!out.audioOut.empty() && !out.headless) return fail("--audio-out works only with --headless");
  return true;
}
