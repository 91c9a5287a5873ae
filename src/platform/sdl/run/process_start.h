// What the system asks of a process before the game reads its command line or prints a line.
// Nothing on Linux or in a page; on Windows the console, binary files and the command line in
// UTF-8 (sdl/windows/process_start.cpp).
#pragma once

#include <cstdio>
#include <string>

// May point argv at arguments of its own, which last as long as the program.
void StartProcess(int& argc, char**& argv);

// Writes what the run says before its game starts (the options that print, a wrong argument, a
// window that cannot open) on stdout or stderr. On Windows the player's program, which has no
// console, shows it all in a message box as it ends instead.
void Say(std::FILE* stream, const std::string& text);
