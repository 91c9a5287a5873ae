/*
 * Reads and writes the "|"-ended integers of the saved string. TokensAfter cuts a block's fields
 * out as views into the caller's text, ReadSavedNumber turns one into an int with a sound flag,
 * and CheckedBlock ends a block with the weighted sum its reader recomputes.
 */
#include "save/saved_number.h"

#include <climits>

// Parsing stops at the first non-digit, so "12x" gives 12 and a field without digits a sound 0;
// only a value beyond int is unsound.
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

std::vector<std::string_view> TokensAfter(std::string_view saved, int skip, std::size_t most) {
  std::vector<std::string_view> tokens;
  std::size_t at = 0;
  for (int skipped = 0; skipped < skip; ++skipped) {
    at = saved.find('|', at);
    if (at == std::string_view::npos) return tokens;
    ++at;
  }
  // A final bar adds no empty token: "5|7|" gives two, but "5||7" gives three.
  while (at < saved.size() && tokens.size() < most) {
    std::size_t bar = saved.find('|', at);
    if (bar == std::string_view::npos) bar = saved.size();
    tokens.push_back(saved.substr(at, bar - at));
    at = bar + 1;
  }
  return tokens;
}

std::string CheckedBlock(const std::vector<int>& values, std::uint32_t (*weight)(int)) {
  std::uint32_t sum = 0;
  std::string out;
  for (std::size_t i = 0; i < values.size(); ++i) {
    // Unsigned, so the sum wraps modulo 2^32; LoadControlsBlock must use the same weights and
    // indices.
    sum += std::uint32_t(values[i]) * weight(static_cast<int>(i));
    out += std::to_string(values[i]) + "|";
  }
  return out + std::to_string(std::int32_t(sum)) + "|";
}
