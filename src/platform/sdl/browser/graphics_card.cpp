#include "platform/sdl/video/renderer_choice.h"

// A page cannot see the machine; WebGL is the browser's choice, so the page asks for it.
bool MachineHasGraphicsCard() { return true; }
