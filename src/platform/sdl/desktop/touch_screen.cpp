#include "platform/sdl/run/sdl_platform.h"

// The desktop build steers with keys, pads and the mouse; its on-screen pad stays off.
bool OnTouchScreen() { return false; }
