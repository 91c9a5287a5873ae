// What the system asks of a process before the game reads its command line or prints a line.
// Nothing on Linux or in a page; on Windows the console, binary files and the command line in
// UTF-8 (sdl/windows/process_start.cpp).
#pragma once

// May point argv at arguments of its own, which last as long as the program.
void StartProcess(int& argc, char**& argv);
