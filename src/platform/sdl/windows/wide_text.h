// The game's paths and texts are UTF-8; Windows' file calls take UTF-16. The conversion happens
// here, at the edge, so that a save folder outside the ANSI code page (a Cyrillic user name)
// works as any other.
#pragma once

#include <string>

// UTF-16 of a UTF-8 text (an invalid byte becomes U+FFFD).
std::wstring WideText(const std::string& utf8);
// UTF-8 of a UTF-16 text.
std::string Utf8Text(const wchar_t* wide, size_t length);
std::string Utf8Text(const std::wstring& wide);

// What the system says of an error code (GetLastError), in one line.
std::string SystemErrorText(unsigned long code);
