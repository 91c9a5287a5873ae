#include "platform/sdl/video/window_driver.h"

#include <cstring>

bool DriverShowsAWindow(const char* driver, const char* requested) {
  if (driver == nullptr) return false;
  const bool unseen = std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
  if (!unseen) return true;
  // SDL_VIDEODRIVER may list several drivers, tried in order.
  return requested != nullptr && std::strstr(requested, driver) != nullptr;
}
