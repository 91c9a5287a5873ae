/*
 * Gives Join its list of separators, here the slash alone.
 */
#include "platform/sdl/files/data_paths.h"

const char kPathSeparators[] = "/";
