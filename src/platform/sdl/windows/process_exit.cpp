// The way out on Windows: the process ends at once, as on the desktop, but the window and its
// renderer are let go first. Windows runs the graphics driver's own shut-down as the process ends;
// with the renderer still up, the driver's threads may still be drawing the last frame then
// (under Wine on a loaded machine the process came down in a double free, or was stopped by the
// Wine server for ending too slowly). The renderer let go waits for those threads.
#include <stdlib.h>

#include "platform/sdl/run/game_platform.h"

void SdlPlatform::Exit(int status) {
  status = EndRun(status);
  graphics_.Close();
  _exit(status);
}
