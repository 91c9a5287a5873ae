// Reading a text a line at a time without copying it.
#pragma once

#include <string_view>

// The first line of `text` (up to its '\n', without it), taken off the front of `text` together
// with the '\n'; a last line without one is taken whole.
inline std::string_view TakeLine(std::string_view& text) {
  const size_t end = text.find('\n');
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  return line;
}
