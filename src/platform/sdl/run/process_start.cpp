#include "platform/sdl/run/process_start.h"

// The command line is already UTF-8 here and the C library has no text mode.
void StartProcess(int& argc, char**& argv) {
  (void)argc;
  (void)argv;
}

void Say(std::FILE* stream, const std::string& text) { std::fputs(text.c_str(), stream); }
