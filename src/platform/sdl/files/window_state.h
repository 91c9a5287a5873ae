// How the window was left: its size and whether it was fullscreen, kept in a small file of its
// own beside the saved state so that the next run opens the same way.
#pragma once

#include <string>
#include <string_view>

struct WindowState {
  int width = 640, height = 480;  // the window's size in screen points, when not fullscreen
  bool fullscreen = false;
};

// "width=W\nheight=H\nfullscreen=0|1\n".
std::string WindowStateText(const WindowState& state);
// False for anything else: a missing line, an unknown one, a number that is not whole.
bool ParseWindowState(std::string_view text, WindowState& out);
// Keeps a size between a small window and the desktop (or a generous bound when the desktop's
// size is not known, 0).
WindowState ClampWindowState(WindowState state, int desktopWidth, int desktopHeight);

// The window file beside the saved-state file; empty when there is no saved-state file.
std::string WindowStatePath(const std::string& statePath);

// The remembered state; the first-run state when there is no file. A damaged file is ignored:
// `problem` then holds one line saying so (and is empty otherwise).
WindowState LoadWindowState(const std::string& path, std::string& problem);
// Written atomically like the saved state; false with `error` on failure.
bool SaveWindowState(const std::string& path, const WindowState& state, std::string& error);
