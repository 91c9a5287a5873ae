// The Windows build (scripts/windows/build.sh, in build-windows/Gobblox) run under Wine beside
// the native one. Every test first asks NoWindowsRun: where the build, Wine or the wish is
// missing it says why, and the test skips.
#pragma once

#include <string>

#include "headless_run.h"

// Empty when the Windows program can run here; otherwise why not.
std::string NoWindowsRun();

// The unpacked folder (gobblox.exe, gobblox-console.exe, data/, ...).
std::string WindowsFolder();

// Makes a run start the console program under Wine instead of the native binary.
void AsWindowsCopy(HeadlessRun& run);

// The --warp arguments a play script's name gives ("pack6_room4.txt": --warp 6 4), or none.
std::vector<std::string> WarpOfScript(const std::string& path);

// The shot and dump files a script writes, in order.
std::vector<std::string> ScriptOutputs(const std::string& script);

// 16-bit samples of two WAV files of the same length: how many differ, and by how much at most
// (-1 when the headers or lengths differ).
struct WavDifference {
  long differing = 0;
  int largest = 0;
};
WavDifference CompareWavs(const std::string& a, const std::string& b);
