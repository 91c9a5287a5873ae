// The way out on a desktop: the process ends at once.
#include <unistd.h>

#include "platform/sdl/run/game_platform.h"

void SdlPlatform::Exit(int status) { _exit(EndRun(status)); }
