#include "platform/sdl/video/renderer_choice.h"

// Windows always has a driver that draws: a card's, or its own basic render driver, which the
// renderer tells apart by its name once GL is up.
bool MachineHasGraphicsCard() { return true; }
