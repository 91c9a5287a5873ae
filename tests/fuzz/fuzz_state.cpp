// The saved-state string: any string loads, and what is saved after it loads to the same state.
#include "app/my_app.h"
#include "app/settings.h"
#include "fake_platform.h"
#include "fuzz_input.h"
#include "save/stored_blocks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FakePlatform fake;
  // The blocks as a save merge reads them, straight from the fuzzer's buffer.
  StoredBlocks blocks;
  ReadStoredBlocks(FuzzText(data, size), blocks);
  // The platform hands the game a string of its own.
  fake.savedState = std::string(FuzzText(data, size));
  std::string saved;
  {
    MyApp app(fake);
    app.Load();
    app.Save();
    saved = fake.savedState;
  }
  MyApp again(fake);
  again.Load();
  again.Save();
  FUZZ_CHECK(fake.savedState == saved);
  return 0;
}
