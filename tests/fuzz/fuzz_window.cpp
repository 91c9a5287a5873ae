// The window file: any text is read whole or refused, what is read is written back the same, and
// the size a window opens at stays within the screen's bounds.
#include "fuzz_input.h"
#include "platform/sdl/files/window_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  WindowState state;
  if (!ParseWindowState(FuzzText(data, size), state)) return 0;
  WindowState again;
  FUZZ_CHECK(ParseWindowState(WindowStateText(state), again));
  FUZZ_CHECK(again.width == state.width && again.height == state.height &&
             again.fullscreen == state.fullscreen);
  const int desktop = 320 + (size % 4000);
  const WindowState opened = ClampWindowState(state, desktop, desktop);
  FUZZ_CHECK(opened.width >= 320 && opened.height >= 240);
  FUZZ_CHECK(opened.width <= desktop && opened.height <= desktop);
  return 0;
}
