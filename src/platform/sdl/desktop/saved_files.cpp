// On a desktop the saved files are themselves the lasting copy.
#include "platform/sdl/run/game_platform.h"

void SdlPlatform::KeepSavedFiles() {}
