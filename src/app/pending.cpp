// Empty bodies for screens and services whose code has not been written yet, so that the
// program links and runs while they are built. Each one moves out of here when its real
// definition lands in its own folder.
#include "app/my_app.h"

// Input

// Levels

// Gameplay

// Effects

// Menus

// Saved data and badges
