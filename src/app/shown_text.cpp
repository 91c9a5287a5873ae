/*
 * Escapes text for the font one UTF-8 sequence at a time: SequenceLength sizes the piece by its
 * lead byte, and Utf8Reader decides whether it is valid.
 */
#include "app/shown_text.h"

#include <cstdio>

#include "app/utf8.h"

namespace {

// The length of the UTF-8 sequence a lead byte starts (1 for a byte that starts none).
size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::string Shown(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  char escape[16];
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::string_view one = text.substr(at, SequenceLength(lead));
    Utf8Reader reader(one);
    const int c = reader.Next();
    const bool bad = c == Utf8Reader::kBad && one != "\xEF\xBF\xBD";
    if (lead >= 0x80 && (bad || !reader.AtEnd())) {  // no UTF-8 here: the byte alone
      std::snprintf(escape, sizeof escape, "\\x%02x", lead);
      out += escape;
      // Only the lead is skipped, so the bytes after it get their own try: E2 41 gives \xe2, then
      // A.
      at += 1;
      continue;
    }
    if (c >= 32 && c < 127 && c != '\\') {
      out += static_cast<char>(c);
    } else if (c == '\\' || c < 32 || c == 127) {
      std::snprintf(escape, sizeof escape, "\\x%02x", c);
      out += escape;
    } else {
      std::snprintf(escape, sizeof escape, "\\u{%x}", static_cast<unsigned>(c));
      out += escape;
    }
    at += one.size();
  }
  return out;
}
