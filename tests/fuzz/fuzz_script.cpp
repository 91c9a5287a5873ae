// The headless script reader: any text is either read into ordered events or refused with a
// message.
#include "fuzz_input.h"
#include "platform/shared/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Script script;
  std::string error;
  if (!ParseScript(FuzzText(data, size), "fuzz.txt", script, error)) {
    FUZZ_CHECK(!error.empty());
    return 0;
  }
  // Lines may come in any order; the events are in update order all the same. (The last line
  // need not hold the last update: a run ends after the last line.)
  int tick = 0;
  for (const ScriptEvent& e : script.events) {
    FUZZ_CHECK(e.tick >= tick);
    tick = e.tick;
  }
  FUZZ_CHECK(script.lastTick >= 0);
  return 0;
}
