#include "save/saved_number.h"

#include <climits>

SavedNumber ReadSavedNumber(std::string_view token) {
  constexpr std::size_t kLookedAt = 63;
  if (token.size() > kLookedAt) token = token.substr(0, kLookedAt);
  std::size_t i = 0;
  auto byte = [&token](std::size_t at) { return static_cast<unsigned char>(token[at]); };
  while (i < token.size() && (byte(i) == ' ' || byte(i) == '\t' || byte(i) == '\n' ||
                              byte(i) == '\r' || byte(i) == '\v' || byte(i) == '\f'))
    ++i;
  bool negative = false;
  if (i < token.size() && (byte(i) == '-' || byte(i) == '+')) negative = byte(i++) == '-';

  // Accumulate the magnitude toward INT_MIN's, which has the larger range, checking the bound
  // before every step so nothing ever overflows.
  const long long limit = negative ? -(long long)INT_MIN : (long long)INT_MAX;
  long long magnitude = 0;
  for (; i < token.size() && byte(i) >= '0' && byte(i) <= '9'; ++i) {
    magnitude = magnitude * 10 + (byte(i) - '0');
    if (magnitude > limit) return {0, false};
  }
  return {int(negative ? -magnitude : magnitude), true};
}
