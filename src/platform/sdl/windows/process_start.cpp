// The start of the program on Windows. The C runtime opens files in text mode, which would turn
// every 10 byte written into two and end a read at the first 26 byte: every file and the standard
// streams are binary. The arguments the C runtime gives are in the ANSI code page, which cannot
// name every folder: they are read again from the wide command line, as UTF-8. The console
// program (gobblox-console.exe) prints UTF-8 to its console.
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

void StartProcess(int& argc, char**& argv) {
  _fmode = _O_BINARY;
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
