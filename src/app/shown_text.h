// Outside text (a file name, a pack's name) as the font can draw it: every character it has no
// glyph for is written as an escape, so that nothing is drawn as a blank or breaks the line.
#pragma once

#include <string>
#include <string_view>

// Printable ASCII stays; a backslash becomes "\x5c" (so that no "\n" breaks the line), any other
// character "\u{HEX}", and a byte that is no UTF-8 "\xHH".
std::string Shown(std::string_view text);
