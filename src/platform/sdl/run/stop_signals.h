// SIGTERM and SIGINT as a request to stop: the handler only raises a flag, and the main loop
// ends the run at its next step, saving as a focus loss does.
#pragma once

// Installs the handlers. A second signal of the same kind ends the program at once, so a run
// that no longer reaches its loop can still be stopped from the keyboard.
void CatchStopSignals();

// Whether a stop signal has come since CatchStopSignals.
bool StopSignalled();
