#include "platform/sdl/run/stop_signals.h"

#include <signal.h>

namespace {

volatile sig_atomic_t stopSignalled = 0;

void OnStopSignal(int) { stopSignalled = 1; }

}  // namespace

void CatchStopSignals() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND | SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
  // A reader of --audio-out or --record that goes away is a failed write, said and ended with
  // status 1, not a silent death.
  signal(SIGPIPE, SIG_IGN);
}

bool StopSignalled() { return stopSignalled != 0; }
