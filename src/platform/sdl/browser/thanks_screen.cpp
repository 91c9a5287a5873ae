// The way out of a page: no process to end. The loop stops, the saved files go to IndexedDB,
// and the page shows its "Thanks for playing" screen (web/page.js) with a way to play again.
#include <emscripten.h>

#include "platform/sdl/run/game_platform.h"

void SdlPlatform::Exit(int status) {
  status = EndRun(status);
  KeepSavedFiles();
  audio_.CloseDevice();
  emscripten_cancel_main_loop();
  // Calls the page's onExit with the status (the page's end of a headless run reads it too).
  emscripten_force_exit(status);
  __builtin_unreachable();
}
