// Atomic replacement on Windows: the bytes go to a new file of our own beside the target, are
// flushed to disk, then moved over it with MoveFileExW, which (unlike rename) replaces a file
// that is there, and with MOVEFILE_WRITE_THROUGH returns only once the move is on disk.
#include "platform/shared/atomic_file.h"

#include <windows.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/sdl/windows/wide_text.h"

namespace {

size_t BaseStart(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? 0 : slash + 1;
}

std::string RandomChars() {
  static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  static std::mt19937 pick{std::random_device{}()};
  std::uniform_int_distribution<size_t> any(0, sizeof kChars - 2);
  std::string chars;
  for (size_t i = 0; i < kTempFileRandomChars; ++i) chars += kChars[any(pick)];
  return chars;
}

bool WriteAll(HANDLE h, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const DWORD part = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1 << 20));
    DWORD n = 0;
    if (!WriteFile(h, bytes.data() + done, part, &n, nullptr) || n == 0) return false;
    done += n;
  }
  return true;
}

// A file another program holds open for a moment (a virus scanner, a backup) refuses the move;
// it is tried again for a little while.
bool MoveOver(const std::wstring& from, const std::wstring& to) {
  for (int attempt = 0;; ++attempt) {
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      return true;
    const DWORD err = GetLastError();
    if ((err != ERROR_ACCESS_DENIED && err != ERROR_SHARING_VIOLATION) || attempt == 50) {
      SetLastError(err);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

}  // namespace

bool WriteFileAtomically(const std::string& path, const std::string& bytes, std::string& error) {
  if (path.empty()) {
    error = "no file name";
    return false;
  }
  const std::wstring target = WideText(path);
  std::string temp;
  HANDLE h = INVALID_HANDLE_VALUE;
  // CREATE_NEW: an existing name, a link included, is never reused.
  for (int attempt = 0; attempt < 100 && h == INVALID_HANDLE_VALUE; ++attempt) {
    temp = path + kTempFileMark + std::to_string(GetCurrentProcessId()) + "." + RandomChars();
    h = CreateFileW(WideText(temp).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) break;
  }
  if (h == INVALID_HANDLE_VALUE) {
    error =
        "cannot create a temporary file beside " + path + ": " + SystemErrorText(GetLastError());
    return false;
  }
  const std::wstring wideTemp = WideText(temp);
  auto fail = [&](const std::string& what) {
    error = what + ": " + SystemErrorText(GetLastError());
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    DeleteFileW(wideTemp.c_str());
    return false;
  };
  if (!WriteAll(h, bytes) || !FlushFileBuffers(h)) return fail("cannot write " + temp);
  const bool closed = CloseHandle(h) != 0;
  h = INVALID_HANDLE_VALUE;
  if (!closed) return fail("cannot write " + temp);
  if (!MoveOver(wideTemp, target)) return fail("cannot replace " + path);
  return true;
}

void RemoveStaleTempFiles(const std::string& path) {
  if (path.empty()) return;
  const std::string folder = path.substr(0, BaseStart(path));
  const std::string base = path.substr(BaseStart(path));
  WIN32_FIND_DATAW found;
  HANDLE search = FindFirstFileW(WideText(folder + "*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return;
  do {
    const std::string name = Utf8Text(found.cFileName, wcslen(found.cFileName));
    int pid = 0;
    if (!IsTempFileName(base, name, pid)) continue;
    if (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))
      continue;
    // A process of that number still running may be writing it right now.
    if (static_cast<DWORD>(pid) != GetCurrentProcessId()) {
      HANDLE process =
          OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
      if (process != nullptr) {
        DWORD code = 0;
        const bool running = !GetExitCodeProcess(process, &code) || code == STILL_ACTIVE;
        CloseHandle(process);
        if (running) continue;
      } else if (GetLastError() != ERROR_INVALID_PARAMETER) {
        continue;  // there, but not ours to ask about
      }
    }
    DeleteFileW(WideText(folder + name).c_str());
  } while (FindNextFileW(search, &found));
  FindClose(search);
}
