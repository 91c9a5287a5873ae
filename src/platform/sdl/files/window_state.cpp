/*
 * Turns the window's size and fullscreen flag into three lines of text and back, and keeps them in
 * a file named after the folder of the saved state. Loading accepts a file whole or not at all:
 * one bad line gives the default state and a message. Loading does not limit the size, so
 * ClampWindowState has to be called separately.
 */
#include "platform/sdl/files/window_state.h"

#include <algorithm>

#include "platform/shared/atomic_file.h"
#include "platform/shared/bounded_read.h"
#include "platform/shared/number_text.h"
#include "platform/shared/text_lines.h"

namespace {

constexpr int kMinWidth = 320, kMinHeight = 240, kMaxSide = 16384;

}  // namespace

std::string WindowStateText(const WindowState& state) {
  return "width=" + std::to_string(state.width) + "\nheight=" + std::to_string(state.height) +
         "\nfullscreen=" + (state.fullscreen ? "1" : "0") + "\n";
}

bool ParseWindowState(std::string_view text, WindowState& out) {
  WindowState read;
  int fullscreen = -1, seen = 0;
  while (!text.empty()) {
    const std::string_view line = TakeLine(text);
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    const std::string_view name = line.substr(0, eq);
    const std::string value(line.substr(eq + 1));
    int* field = name == "width"        ? &read.width
                 : name == "height"     ? &read.height
                 : name == "fullscreen" ? &fullscreen
                                        : nullptr;
    if (field == nullptr || !ParseWholeInt(value, *field)) return false;
    // Each name has its own bit, so a file without its height line ends at 1 + 4 = 5, not 7. Lines
    // may come in any order, and a repeated one overrides the earlier.
    seen |= name == "width" ? 1 : name == "height" ? 2 : 4;
  }
  if (seen != 7 || (fullscreen != 0 && fullscreen != 1)) return false;
  read.fullscreen = fullscreen == 1;
  out = read;
  return true;
}

WindowState ClampWindowState(WindowState state, int desktopWidth, int desktopHeight) {
  // A desktop narrower than the minimum, or 0, takes the large bound instead, because std::clamp
  // needs its upper limit to be no less than its lower. On a 1920 wide desktop a stored 5000
  // becomes 1920.
  const int maxW = desktopWidth >= kMinWidth ? desktopWidth : kMaxSide;
  const int maxH = desktopHeight >= kMinHeight ? desktopHeight : kMaxSide;
  state.width = std::clamp(state.width, kMinWidth, maxW);
  state.height = std::clamp(state.height, kMinHeight, maxH);
  return state;
}

std::string WindowStatePath(const std::string& statePath) {
  if (statePath.empty()) return {};
  const size_t slash = statePath.find_last_of('/');
  return (slash == std::string::npos ? std::string() : statePath.substr(0, slash + 1)) +
         "window.txt";
}

WindowState LoadWindowState(const std::string& path, std::string& problem) {
  problem.clear();
  WindowState state;
  RemoveStaleTempFiles(path);
  std::string text, error;
  constexpr size_t kMaxBytes = 4096;  // three short lines
  const ReadResult read = ReadBoundedFile(path, kMaxBytes, text, error);
  // An empty file counts as no file, so it raises no problem.
  if (read == ReadResult::kMissing || (read == ReadResult::kRead && text.empty())) return state;
  if (read == ReadResult::kUnreadable || !ParseWindowState(text, state)) {
    problem = "gobblox: ignoring the damaged window file " + path;
    return WindowState{};
  }
  return state;
}

bool SaveWindowState(const std::string& path, const WindowState& state, std::string& error) {
  return WriteFileAtomically(path, WindowStateText(state), error);
}
