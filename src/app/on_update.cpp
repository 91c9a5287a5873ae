// One update of the game, and the debug line it can end with.
#include <cstdio>

#include "app/my_app.h"
#include "app/update_order.h"

int MyApp::OnUpdate() {
  GameScreens screens{*this};
  return RunUpdate(*this, screens);
}

void MyApp::DrawDebugLine() {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%d:%g,%g", renderFps, static_cast<double>(scaleX),
                static_cast<double>(scaleY));
  ResetDraw();
  Text(16.0f, jscrh - 16.0f, buf, 0.0f, 0.0f);
}
