// Physical keys (SDL scancode numbers, the USB usage codes) to the game's key codes.
#pragma once

// The game's key code for a scancode, 0 for keys the game has no code for.
int KeyCodeForScancode(int scancode);
