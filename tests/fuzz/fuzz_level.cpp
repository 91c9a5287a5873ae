// The room decoder: runs of a count letter and a tile character, over any bytes.
#include "fuzz_input.h"
#include "levels/level_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view packed = FuzzText(data, size);
  const std::string grid = Fizzcrunch(packed);
  // No count is above 52, and each needs two bytes.
  FUZZ_CHECK(grid.size() <= 52 * (packed.size() / 2));
  return 0;
}
