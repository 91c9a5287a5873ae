// Bounded reads on Windows: wide-character paths, binary reads, and only a file on disk (not a
// folder, a pipe or a device such as CON).
#include "platform/shared/bounded_read.h"

#include <windows.h>

#include <algorithm>

#include "platform/sdl/windows/wide_text.h"

namespace {

struct Handle {
  HANDLE h;
  ~Handle() {
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  }
};

bool IsMissing(DWORD err) {
  return err == ERROR_FILE_NOT_FOUND || err == ERROR_PATH_NOT_FOUND || err == ERROR_INVALID_NAME;
}

}  // namespace

ReadResult ReadBoundedFile(const std::string& path, size_t maxBytes, std::string& bytes,
                           std::string& error) {
  bytes.clear();
  if (path.empty()) return ReadResult::kMissing;
  const std::wstring wide = WideText(path);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES && IsMissing(GetLastError()))
    return ReadResult::kMissing;
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    error = "not a regular file";
    return ReadResult::kUnreadable;
  }
  // Shared for deleting too, so that another copy's atomic replace is never refused meanwhile.
  Handle f{CreateFileW(wide.c_str(), GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)};
  if (f.h == INVALID_HANDLE_VALUE) {
    const DWORD err = GetLastError();
    if (IsMissing(err)) return ReadResult::kMissing;
    error = SystemErrorText(err);
    return ReadResult::kUnreadable;
  }
  if (GetFileType(f.h) != FILE_TYPE_DISK) {
    error = "not a regular file";
    return ReadResult::kUnreadable;
  }
  LARGE_INTEGER size;
  if (!GetFileSizeEx(f.h, &size)) {
    error = SystemErrorText(GetLastError());
    return ReadResult::kUnreadable;
  }
  return ReadToEnd(
      static_cast<unsigned long long>(size.QuadPart), maxBytes,
      [&](char* p, size_t n, std::string& why) -> long long {
        DWORD got = 0;
        if (ReadFile(f.h, p, static_cast<DWORD>(std::min<size_t>(n, 1 << 20)), &got, nullptr))
          return got;
        why = SystemErrorText(GetLastError());
        return -1;
      },
      bytes, error);
}
