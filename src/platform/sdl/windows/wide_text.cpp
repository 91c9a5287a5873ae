/*
 * Converts between UTF-8 and UTF-16 with two system calls each way: the first asks for the length,
 * the second fills a string of that size. SystemErrorText sends the system's own message through
 * the same conversion.
 */
#include "platform/sdl/windows/wide_text.h"

#include <windows.h>

std::wstring WideText(const std::string& utf8) {
  // The system call fails on a length of 0, so empty text is answered here.
  if (utf8.empty()) return {};
  const int n =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
  return wide;
}

std::string Utf8Text(const wchar_t* wide, size_t length) {
  if (length == 0) return {};
  const int n =
      WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, static_cast<int>(length), utf8.data(), n, nullptr, nullptr);
  return utf8;
}

std::string Utf8Text(const std::wstring& wide) { return Utf8Text(wide.data(), wide.size()); }

std::string SystemErrorText(unsigned long code) {
  wchar_t* text = nullptr;
  // The system allocates this buffer and stores its address in `text`, hence the cast; LocalFree
  // has to release it.
  const DWORD n = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string line = n > 0 ? Utf8Text(text, n) : "error " + std::to_string(code);
  if (text != nullptr) LocalFree(text);
  while (!line.empty() &&
         (line.back() == '\n' || line.back() == '\r' || line.back() == ' ' || line.back() == '.'))
    line.pop_back();
  return line;
}
