// F11 and the options box switch between fullscreen at the desktop's size and a 640 x 480
// window. The next frame sees the new device size and reloads the art for it.
#include "app/my_app.h"

int MyApp::FullscreenFlip() {
  const DisplayMode m = p().DesktopMode();
  fullscreen = 1 - fullscreen;
  if (fullscreen == 1)
    p().SetWindowMode(m.width, m.height, m.red, m.green, m.blue, 0, 0, 0, true);
  else
    p().SetWindowMode(640, 480, m.red, m.green, m.blue, 0, 0, 0, false);
  return 0;
}
