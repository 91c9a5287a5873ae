// The way out on a desktop: the process ends at once.
#include <unistd.h>

#include <cstdio>

#include "platform/sdl/run/game_platform.h"

void SdlPlatform::Exit(int status) {
  RememberWindow();
  if (outputFailed_ && status == 0) status = 1;
  status = FinishAudioOut(status);
  std::fflush(nullptr);
  _exit(status);
}
