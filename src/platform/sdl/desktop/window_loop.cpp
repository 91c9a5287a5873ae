// A desktop window's run: the loop owns the thread and sleeps until the next update is due.
#include "platform/sdl/run/game_platform.h"

// Ends through Exit, which also remembers the window.
int SdlPlatform::RunWindowed(App& app) {
  StartClock();
  for (;;) {
    const int wait = WindowFrame(app, 0.0);
    if (wait == kFrameDone) return 0;
    if (wait > 0) SDL_WaitEventTimeout(nullptr, wait);
  }
}
