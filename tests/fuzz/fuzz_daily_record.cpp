// The room of the day's block of the saved state: any text after any number of other tokens
// reads without a fault; a block that reads is written back to the same record.
#include <string>

#include "fuzz_input.h"
#include "practice/daily_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const int tokensRead = data[0] % 8;
  const std::string_view text = FuzzText(data + 1, size - 1);
  DailyRecord r;
  const DailyBlockRead read = ReadDailyBlock(text, tokensRead, r);
  if (read != DailyBlockRead::kRead) {
    FUZZ_CHECK(r == DailyRecord{});
    return 0;
  }
  const std::string again = std::string(static_cast<size_t>(tokensRead), '|') + DailySaveBlock(r);
  DailyRecord back;
  FUZZ_CHECK(r == DailyRecord{} ||
             ReadDailyBlock(again, tokensRead, back) == DailyBlockRead::kRead);
  FUZZ_CHECK(r == DailyRecord{} || back == r);
  return 0;
}
