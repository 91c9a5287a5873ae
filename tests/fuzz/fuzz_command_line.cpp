// The command line: the bytes are the arguments, split at NUL bytes.
#include <vector>

#include "fuzz_input.h"
#include "platform/shared/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes = FuzzText(data, size);
  std::vector<std::string> words;
  size_t start = 0;
  for (size_t i = 0; i <= bytes.size(); ++i)
    if (i == bytes.size() || bytes[i] == '\0') {
      words.emplace_back(bytes.substr(start, i - start));  // each argument ends in a zero
      start = i + 1;
    }
  std::vector<const char*> argv{"gobblox"};
  for (const std::string& w : words) argv.push_back(w.c_str());
  CommandLine options;
  std::string error;
  if (!ParseCommandLine(static_cast<int>(argv.size()), argv.data(), options, error))
    FUZZ_CHECK(!error.empty());
  return 0;
}
