// Ctrl+C, Ctrl+Break and closing the console window on Windows, as a request to stop: the
// handler (on a thread of its own) raises the flag the main loop reads, and for a closing
// console it waits while the loop saves and ends the program, which Windows allows for a few
// seconds before it ends the process itself.
#include "platform/sdl/run/stop_signals.h"

#include <windows.h>

#include <atomic>

namespace {

std::atomic<int> stopsSignalled{0};

BOOL WINAPI OnConsoleEvent(DWORD event) {
  if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
    // A second one ends the program at once, as the default handler does.
    return ++stopsSignalled == 1 ? TRUE : FALSE;
  }
  if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT) {
    ++stopsSignalled;
    Sleep(4000);
    return TRUE;
  }
  return FALSE;
}

}  // namespace

void CatchStopSignals() { SetConsoleCtrlHandler(OnConsoleEvent, TRUE); }

bool StopSignalled() { return stopsSignalled.load() != 0; }
