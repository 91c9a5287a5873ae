// The save lock on Windows: the same file and the same two bytes as on Linux, held with
// LockFileEx. The file's handle is kept as a C runtime descriptor, as the class holds one.
#include "platform/sdl/files/save_lock.h"

#include <io.h>
#include <windows.h>

#include <fcntl.h>
#include <chrono>
#include <thread>

#include "platform/sdl/windows/wide_text.h"

namespace {

constexpr DWORD kSavingByte = 0;
constexpr DWORD kRunningByte = 1;

HANDLE HandleOf(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

bool Take(int fd, DWORD byte, DWORD flags) {
  OVERLAPPED at{};
  at.Offset = byte;
  return LockFileEx(HandleOf(fd), flags | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at) != 0;
}

void Release(int fd, DWORD byte) {
  OVERLAPPED at{};
  at.Offset = byte;
  UnlockFileEx(HandleOf(fd), 0, 1, 0, &at);
}

}  // namespace

SaveLock::SaveLock(const std::string& savePath) {
  if (savePath.empty()) return;
  const std::string path = LockPathOf(savePath);
  HANDLE h = CreateFileW(WideText(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    problem_ = path + " cannot be opened (" + SystemErrorText(GetLastError()) + ")";
    return;
  }
  // Only a file on disk is taken (not a device or a pipe planted at the name).
  if (GetFileType(h) != FILE_TYPE_DISK) {
    problem_ = path + " is not a regular file";
    CloseHandle(h);
    return;
  }
  fd_ = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_RDWR | _O_BINARY);
  if (fd_ < 0) {
    problem_ = path + " cannot be opened";
    CloseHandle(h);
  }
}

void SaveLock::Close() {
  if (fd_ >= 0) _close(fd_);
  fd_ = -1;
}

bool SaveLock::OtherCopyRuns() {
  if (fd_ < 0) return false;
  // A handle's own shared lock would refuse the test below: it is let go first. The exclusive
  // lock is had only while no other copy holds its shared one.
  Release(fd_, kRunningByte);
  const bool alone = Take(fd_, kRunningByte, LOCKFILE_EXCLUSIVE_LOCK);
  if (alone) Release(fd_, kRunningByte);
  Take(fd_, kRunningByte, 0);
  return !alone;
}

bool SaveLock::Lock(int waitMs) {
  if (fd_ < 0 || held_) return held_;
  // Polled rather than waited on, so that a stuck copy cannot hold the game up. (Windows always
  // has these locks: a copy is never alone_ by default.)
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  while (!Take(fd_, kSavingByte, LOCKFILE_EXCLUSIVE_LOCK)) {
    if (GetLastError() != ERROR_LOCK_VIOLATION || std::chrono::steady_clock::now() >= deadline)
      return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  held_ = true;
  return true;
}

void SaveLock::Unlock() {
  if (!held_) return;
  Release(fd_, kSavingByte);
  held_ = false;
}
