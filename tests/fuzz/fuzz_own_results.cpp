// own-results.txt: a result filed into any text keeps every other line as it stood and leaves one
// line for its pack, ten results best first, the new one among them when it beats the tenth.
#include <algorithm>
#include <functional>
#include <string>

#include "editor/own_results.h"
#include "fuzz_input.h"
#include "platform/shared/text_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::string key = "0badc0de";
  const int result = data[0] % 6;
  const std::string_view text = FuzzText(data + 1, size - 1);
  int before[room::kOwnResults];
  room::ResultsOf(text, key, before);
  const std::string out = room::FileResult(text, key, result);
  int after[room::kOwnResults];
  room::ResultsOf(out, key, after);
  FUZZ_CHECK(std::is_sorted(after, after + room::kOwnResults, std::greater<>()));
  if (out == text) {
    FUZZ_CHECK(std::equal(before, before + room::kOwnResults, after));
    FUZZ_CHECK(result <= before[room::kOwnResults - 1]);
    return 0;
  }
  FUZZ_CHECK(std::find(after, after + room::kOwnResults, result) != after + room::kOwnResults);
  // The other lines, in order, then the pack's one line.
  std::string_view rest = text, written = out;
  int keyLines = 0;
  std::string k;
  int read[room::kOwnResults];
  while (!written.empty()) {
    const std::string_view line = TakeLine(written);
    if (room::ReadResultLine(line, k, read) && k == key) {
      ++keyLines;
      continue;
    }
    std::string_view other;
    do other = TakeLine(rest);
    while (room::ReadResultLine(other, k, read) && k == key);
    FUZZ_CHECK(other == line);
  }
  FUZZ_CHECK(keyLines == 1);
  return 0;
}
