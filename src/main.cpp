// Entry point: the command line, the one MyApp and its settings, handed to the platform.
#include <memory>

#include "app/my_app.h"
#include "app/settings.h"
#include "input/controls.h"
#include "platform/sdl/run/sdl_platform.h"

int main(int argc, char** argv) {
  return RunGame(
      argc, argv,
      [](Platform& platform) {
        auto app = std::make_unique<MyApp>(platform);
        app->OnScreenControls = OnTouchScreen() ? 1 : 0;
        return app;
      },
      ControlsHelpText());
}
