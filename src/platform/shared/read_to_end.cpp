// The reading loop of a bounded read, the same on every system.
#include <algorithm>

#include "platform/shared/bounded_read.h"

// The size is only a first guess: the loop goes on until a read gives 0, and the last resize cuts
// the buffer to what came.
ReadResult ReadToEnd(unsigned long long size, size_t maxBytes, const ReadSome& read,
                     std::string& bytes, std::string& error) {
  const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
  if (size > maxBytes) {
    error = tooLarge;
    return ReadResult::kUnreadable;
  }
  bytes.resize(static_cast<size_t>(size));
  size_t have = 0;
  for (;;) {
    if (have == bytes.size()) {
      if (have > maxBytes) {
        bytes.clear();
        error = tooLarge;
        return ReadResult::kUnreadable;
      }
      // One byte past the limit tells a full file from a longer one: with maxBytes 100, have
      // reaches 101 only if there is more.
      bytes.resize(std::min(have + 65536, maxBytes + 1));
    }
    const long long n = read(bytes.data() + have, bytes.size() - have, error);
    if (n < 0) {
      bytes.clear();
      return ReadResult::kUnreadable;
    }
    if (n == 0) break;
    have += static_cast<size_t>(n);
  }
  bytes.resize(have);
  return ReadResult::kRead;
}
