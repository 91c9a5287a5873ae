// Entry point: settings, command line, the one MyApp, handed to the platform.
#include <memory>

#include "app/my_app.h"
#include "app/settings.h"
#include "input/controls.h"
#include "platform/sdl/run/sdl_platform.h"

int main(int argc, char** argv) {
  ResetSettings();
  return RunGame(
      argc, argv,
      [](Platform& platform) {
        OnScreenControls = OnTouchScreen() ? 1 : 0;
        return std::make_unique<MyApp>(platform);
      },
      ControlsHelpText());
}
