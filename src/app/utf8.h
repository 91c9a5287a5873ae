// Reads UTF-8 one code point at a time, never past the end. A malformed or cut-off sequence
// reads as one U+FFFD per bad byte, which the font skips like any other unknown sign.
#pragma once

#include <string_view>

class Utf8Reader {
 public:
  explicit Utf8Reader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  bool AtEnd() const { return p_ == end_; }

  // The next code point, or -1 at the end.
  int Next() {
    if (p_ == end_) return -1;
    const auto lead = static_cast<unsigned char>(*p_++);
    if (lead < 0x80) return lead;
    int extra;
    int cp;
    if (lead >= 0xC2 && lead <= 0xDF) {
      extra = 1, cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      extra = 2, cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      extra = 3, cp = lead & 0x07;
    } else {
      return kBad;
    }
    const char* q = p_;
    for (int i = 0; i < extra; ++i) {
      if (q == end_ || (static_cast<unsigned char>(*q) & 0xC0) != 0x80) return kBad;
      cp = (cp << 6) | (static_cast<unsigned char>(*q++) & 0x3F);
    }
    p_ = q;
    return cp;
  }

  // The code point Next would return, without moving on.
  int Peek() const {
    Utf8Reader copy = *this;
    return copy.Next();
  }

  // Code points left from here on.
  int Count() const {
    Utf8Reader copy = *this;
    int n = 0;
    while (copy.Next() >= 0) ++n;
    return n;
  }

  static constexpr int kBad = 0xFFFD;

 private:
  const char* p_;
  const char* end_;
};
