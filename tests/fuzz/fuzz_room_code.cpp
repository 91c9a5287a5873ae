// The room reader: share codes, packed strings and grids, over any bytes.
#include "editor/room_code.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  room::Room r;
  std::string error;
  if (!room::ReadRoom(FuzzText(data, size), r, error)) {
    FUZZ_CHECK(!error.empty() && r.grid.empty());
    return 0;
  }
  FUZZ_CHECK(r.grid.size() == static_cast<size_t>(room::kCells));
  // Whatever was read is a room whose own code reads back to it.
  room::Room again;
  FUZZ_CHECK(room::ReadRoom(room::ShareCode(r.grid), again, error));
  FUZZ_CHECK(again.grid == r.grid);
  return 0;
}
