// Text layout of any bytes (markers, button glyphs, UTF-8 or not) at any alignment.
#include <cstring>

#include "app/my_app.h"
#include "app/settings.h"
#include "fake_platform.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  FakePlatform fake;
  MyApp app(fake);
  app.fontSlot = 90;
  app.imageDims[270] = 7;
  app.imageDims[271] = 10;
  const float alignX = (data[0] % 5) * 0.5f - 0.5f, alignY = (data[1] % 5) * 0.5f - 0.5f;
  app.drawCount = 0;
  app.Text(100, 50, FuzzText(data + 2, size - 2), alignX, alignY);
  FUZZ_CHECK(app.drawCount >= 0);
  return 0;
}
