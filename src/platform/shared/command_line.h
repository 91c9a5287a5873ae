// The game's command line: what it asks for, and the one-line message for a wrong argument.
#pragma once

#include <span>
#include <string>

// Where an installed program finds its data: from the program's folder (bin and data where Debian
// puts games, /usr/games and /usr/share/games/gobblox, under any prefix).
inline constexpr const char* kDataFromProgram = "../share/games/gobblox";

struct CommandLine {
  std::string dataDir;   // empty: the default search
  std::string saveFile;  // empty: the user's data folder
  bool fullscreen = false;
  int windowWidth = 0, windowHeight = 0;  // --window; 0: the remembered or first size
  int warpPack = 0;                       // 0: no warp
  int warpLevel = 1;
  int practicePack = 0;  // --practice: 0 none
  int practiceLevel = 0;
  bool headless = false;
  std::string scriptFile;
  int ticks = -1;  // -1: no limit
  std::string audioOut;
  std::string recordFile;  // --record: the session's input written as a script
  std::string checkRoom;   // --check-room: a room to judge, without a window
  bool generate = false;   // --generate BAND SEED: a made room printed, without a window
  std::string generateBand, generateSeed;
  bool daily = false;  // --daily [DATE]: that day's room in practice (today's when empty)
  std::string dailyDate;
  std::string room;      // --room: a room to play
  std::string packFile;  // --pack: a pack file to play as a run
  bool editor = false;   // --editor, with editorRoom (may be empty) to start from
  std::string editorRoom;
  bool help = false;
  bool version = false;
};

// One option as --help and the manual page show it. An option with a plain text argument or
// none names its field, and that row is all it takes; the others are read in ParseCommandLine.
struct OptionInfo {
  const char* name;      // "--data"
  const char* argument;  // "DIR", "PACK [LEVEL]"; "" for none
  const char* help;      // one sentence, lower case, no full stop
  std::string CommandLine::*text = nullptr;
  bool CommandLine::*flag = nullptr;
};

// Every option, in the order --help lists them.
std::span<const OptionInfo> CommandOptions();

// Fills `out` from argv[1..]. On a wrong argument returns false with a one-line message naming it.
bool ParseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& error);

// Appends `words` to `out` as --help does, breaking lines before column 90 and starting each new
// one at `indent`.
void WrapWords(std::string& out, const std::string& words, size_t indent);

// The text printed by --help.
std::string UsageText();
