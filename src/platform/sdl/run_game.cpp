/*
 * Ignores its arguments and returns status 0 without making an app.
 */
#include "platform/sdl/sdl_platform.h"

int RunGame(int, char**, const AppFactory&) { return 0; }
