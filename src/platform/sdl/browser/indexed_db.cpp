// A page's saved files live in memory (SDL's preference folder, /libsdl), which the page mounts
// on IndexedDB before the game starts (web/page.js); every save is copied there at once, and so is
// the state when the page is hidden.
#include <emscripten.h>

#include "platform/sdl/run/game_platform.h"

void SdlPlatform::KeepSavedFiles() {
  EM_ASM({
    if (Module.gobbloxKeepFiles) Module.gobbloxKeepFiles();
  });
}

void SdlPlatform::PageHidden() {
  if (app_ == nullptr) return;
  input_.ReleaseKeyboard();
  Suspend(*app_, true);
  // A closed tab never reaches Exit: the window file is written now.
  RememberWindow();
  KeepSavedFiles();
}
