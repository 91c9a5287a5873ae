/*
 * The desktop's answer is what HasGraphicsDevice reports for the folder /dev.
 */
#include "platform/sdl/video/renderer_choice.h"

bool MachineHasGraphicsCard() { return HasGraphicsDevice("/dev"); }
