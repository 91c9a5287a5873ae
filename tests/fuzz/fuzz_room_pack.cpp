// The pack reader: a name line and five rooms, over any bytes.
#include "editor/room_code.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  room::RoomPack pack;
  std::string error;
  if (!room::ReadPack(FuzzText(data, size), "fuzz", pack, error)) {
    FUZZ_CHECK(error.rfind("fuzz:", 0) == 0);
    return 0;
  }
  room::RoomPack again;
  FUZZ_CHECK(room::ReadPack(room::PackText(pack), "again", again, error));
  FUZZ_CHECK(again.name == pack.name && again.rooms == pack.rooms);
  return 0;
}
