// Music from Ogg bytes: refused with a reason, or played (a second at most here) without harm.
#include <vector>

#include "fuzz_input.h"
#include "platform/shared/ogg_music.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto music = OpenOggMusicBytes(std::string(FuzzText(data, size)), (size & 1) != 0, error);
  if (music == nullptr) {
    FUZZ_CHECK(!error.empty());
    return 0;
  }
  std::vector<int16_t> out(2 * 4410);
  for (int i = 0; i < 10; ++i) FUZZ_CHECK(music->Read(out.data(), 4410) <= 4410);
  return 0;
}
