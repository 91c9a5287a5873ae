// Text from outside (a path, an argument, an environment variable, a line of a damaged file) made
// safe for a terminal: bytes below 32 and 127 are shown escaped ("\n", "\x1b"), so none can move
// the cursor, clear the screen or forge a line of the log. Text once made printable stays as it is.
#pragma once

#include <string>
#include <string_view>

std::string Printable(std::string_view text);
