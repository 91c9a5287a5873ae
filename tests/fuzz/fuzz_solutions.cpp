// The recorded solutions: any text is read into rooms that each name a real room once and hold
// only moves, or left out with a line saying why.
#include <set>
#include <utility>

#include "fuzz_input.h"
#include "levels/level_table.h"
#include "levels/solutions.h"
#include "rules/move_words.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SolutionTable table;
  std::string error;
  table.Read(FuzzText(data, size), "fuzz.txt", error);
  std::set<std::pair<int, int>> rooms;
  for (const SolutionTable::Room& r : table.Rooms()) {
    FUZZ_CHECK(r.pack >= 1 && r.pack <= kPacks && r.level >= 1 && r.level <= kLevelsPerPack);
    FUZZ_CHECK(rooms.insert({r.pack, r.level}).second);
    FUZZ_CHECK(!r.moves.empty());
    for (const std::string& m : r.moves) FUZZ_CHECK(rules::IsMove(m));
    FUZZ_CHECK(table.Find(r.pack, r.level) == &r);
  }
  return 0;
}
