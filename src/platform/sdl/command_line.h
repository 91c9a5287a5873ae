// The game's command line: what it asks for, and the one-line message for a wrong argument.
#pragma once

#include <string>

struct CommandLine {
  std::string dataDir;   // empty: the default search
  std::string saveFile;  // empty: the user's data folder
  bool fullscreen = false;
  int warpPack = 0;      // 0: no warp
  int warpLevel = 1;
  bool headless = false;
  std::string scriptFile;
  int ticks = -1;        // -1: no limit
  std::string audioOut;
  std::string recordFile;  // --record: the session's input written as a script
  bool help = false;
  bool version = false;
};

// Fills `out` from argv[1..]. On a wrong argument returns false with a one-line message naming it.
bool ParseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& error);

// The text printed by --help.
const char* UsageText();
