// Physical keys (SDL scancodes) to the game's key codes.
#pragma once

#include <SDL.h>

// The game's key code for a scancode, 0 for keys the game has no code for.
int KeyCodeForScancode(SDL_Scancode scancode);
