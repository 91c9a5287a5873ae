#include "platform/sdl/files/data_paths.h"

// Windows takes both, and names its own folders with the backslash.
const char kPathSeparators[] = "/\\";
