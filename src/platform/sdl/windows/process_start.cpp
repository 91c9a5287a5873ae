// The start of the program on Windows. The C runtime opens files in text mode, which would turn
// every 10 byte written into two and end a read at the first 26 byte: every file and the standard
// streams are binary. The arguments the C runtime gives are in the ANSI code page, which cannot
// name every folder: they are read again from the wide command line, as UTF-8. The console
// program (gobblox-console.exe) prints UTF-8 to its console. The player's program (gobblox.exe),
// started from Explorer or a shortcut, has no console: what its run says before the game starts
// (--help, --check-room, --generate, a wrong argument, a window that cannot open) is shown in a
// message box as it ends. A game's run ends through SdlPlatform::Exit and shows nothing.
// windows.h before the headers that build on it.
#include <windows.h>

#include <SDL.h>
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#include <stdlib.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/sdl/run/process_start.h"
#include "platform/sdl/windows/wide_text.h"

namespace {

// What the run said with nowhere to say it; null where it prints as usual.
std::string* unseen = nullptr;

// A box shorter than the screen: the rest is what gobblox-console.exe prints.
constexpr int kMostLinesShown = 20;

bool HasHandle(DWORD which) {
  const HANDLE h = GetStdHandle(which);
  return h != nullptr && h != INVALID_HANDLE_VALUE;
}

void ShowWhatWasSaid() {
  std::string text = *unseen;
  while (!text.empty() && text.back() == '\n') text.pop_back();
  if (text.empty()) return;
  size_t at = 0;
  int lines = 0;
  while (at != std::string::npos && lines < kMostLinesShown) {
    at = text.find('\n', at);
    if (at != std::string::npos) ++at;
    ++lines;
  }
  if (at != std::string::npos)
    text = text.substr(0, at) + "...\n(all of it: gobblox-console.exe in a Command Prompt)";
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Gobblox", text.c_str(), nullptr);
}

}  // namespace

void StartProcess(int& argc, char**& argv) {
  _fmode = _O_BINARY;
  if (!HasHandle(STD_OUTPUT_HANDLE) && !HasHandle(STD_ERROR_HANDLE)) {
    static std::string said;  // made before the handler is set, so it outlives it
    unseen = &said;
    std::atexit(ShowWhatWasSaid);
  }
  for (std::FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
  SetConsoleOutputCP(CP_UTF8);
  // Our own main: SDL's start-up code, which would say so, is not used.
  SDL_SetMainReady();

  static std::vector<std::string> args;
  static std::vector<char*> pointers;
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide == nullptr) return;
  args.clear();
  for (int i = 0; i < count; ++i) args.push_back(Utf8Text(wide[i], wcslen(wide[i])));
  LocalFree(wide);
  pointers.clear();
  for (std::string& arg : args) pointers.push_back(arg.data());
  pointers.push_back(nullptr);
  argc = count;
  argv = pointers.data();
}

void Say(std::FILE* stream, const std::string& text) {
  if (unseen != nullptr)
    *unseen += text;
  else
    std::fputs(text.c_str(), stream);
}
