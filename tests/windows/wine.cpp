/*
 * Decides whether the Windows program can run here, points a run at it under Wine, and works out
 * what a play script needs and writes. NoWindowsRun comes before any run because it also sets the
 * Wine environment, which child processes inherit. CompareWavs then measures how far two runs'
 * sound differs.
 */
#include "wine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <regex>
#include <sstream>

namespace {

bool OnPath(const char* program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path != nullptr ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');)
    if (!dir.empty() && FileExists(dir + "/" + program)) return true;
  return false;
}

}  // namespace

std::string WindowsFolder() { return std::string(GOBBLOX_WINDOWS_BUILD) + "/Gobblox"; }

std::string NoWindowsRun() {
  const char* wanted = std::getenv("GOBBLOX_TEST_WINDOWS");
  if (wanted != nullptr && std::strcmp(wanted, "0") == 0)
    return "GOBBLOX_TEST_WINDOWS=0 leaves the Windows build out";
  if (!OnPath("wine")) return "no wine on this machine (scripts/windows/setup.sh installs it)";
  if (!FileExists(WindowsFolder() + "/gobblox-console.exe"))
    return "no Windows build in " + WindowsFolder() + " (scripts/windows/build.sh)";
  // One Wine prefix for the suite, made by the Windows.WinePrefix test; quiet, and without the
  // .NET and browser add-ons it would offer to download.
  setenv("WINEPREFIX", GOBBLOX_WINE_PREFIX, 0);
  // Unlike WINEPREFIX, which keeps a value already set, these two replace the caller's.
  setenv("WINEDEBUG", "-all", 1);
  setenv("WINEDLLOVERRIDES", "mscoree,mshtml=", 1);
  return {};
}

void AsWindowsCopy(HeadlessRun& run) {
  run.launcher = {"wine"};
  run.program = WindowsFolder() + "/gobblox-console.exe";
  run.timeoutSeconds = 280;
}

std::vector<std::string> WarpOfScript(const std::string& path) {
  std::smatch m;
  // Anchored at the end, so folders before the name don't matter; other names give no arguments.
  static const std::regex room("pack([0-9]+)_room([0-9]+)\\.txt$");
  if (!std::regex_search(path, m, room)) return {};
  return {"--warp", m[1].str(), m[2].str()};
}

std::vector<std::string> ScriptOutputs(const std::string& script) {
  std::vector<std::string> names;
  std::stringstream lines(script);
  static const std::regex output("^\\s*\\S+\\s+(shot|dump)\\s+(\\S+)");
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    // Without a '#', find gives npos and substr keeps the whole line.
    line = line.substr(0, line.find('#'));
    if (std::regex_search(line, m, output)) names.push_back(m[2].str());
  }
  return names;
}

WavDifference CompareWavs(const std::string& a, const std::string& b) {
  const std::string x = ReadFileBytes(a), y = ReadFileBytes(b);
  constexpr size_t kHeader = 44;
  WavDifference d;
  // The headers must match byte for byte, and -1 fails a caller's check for at least 0.
  if (x.size() != y.size() || x.size() < kHeader || x.compare(0, kHeader, y, 0, kHeader) != 0) {
    d.largest = -1;
    return d;
  }
  for (size_t i = kHeader; i + 1 < x.size(); i += 2) {
    const auto sample = [i](const std::string& s) {
      // Low byte first; the unsigned casts stop sign extension. Bytes FF FF make 65535, then -1,
      // which is 1 away from silence.
      return static_cast<int16_t>(static_cast<uint8_t>(s[i]) |
                                  (static_cast<uint8_t>(s[i + 1]) << 8));
    };
    const int diff = std::abs(sample(x) - sample(y));
    if (diff == 0) continue;
    ++d.differing;
    d.largest = std::max(d.largest, diff);
  }
  return d;
}
