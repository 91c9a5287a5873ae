// Whether SDL's video driver puts a window on a screen. Without a display SDL falls back to
// drivers that draw nowhere (offscreen, dummy), and the game would run on unseen; such a driver
// is only taken when asked for by name in SDL_VIDEODRIVER.
#pragma once

// `driver`: SDL_GetCurrentVideoDriver(); `requested`: the value of SDL_VIDEODRIVER, or null.
bool DriverShowsAWindow(const char* driver, const char* requested);
