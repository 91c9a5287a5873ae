/*
 * Asks the browser whether this is a touch device, which takes both touch support and a coarse
 * main pointer; headless runs answer no.
 */
#include <SDL.h>
#include <emscripten.h>

#include <cstring>

#include "platform/sdl/run/sdl_platform.h"

bool OnTouchScreen() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver != nullptr && std::strcmp(driver, "offscreen") == 0) return false;  // headless
  return EM_ASM_INT({
           return (navigator.maxTouchPoints > 0 || 'ontouchstart' in window) &&
                  matchMedia('(pointer: coarse)').matches;
         }) != 0;
}
