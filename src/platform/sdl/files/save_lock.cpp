#include "platform/sdl/files/save_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace {

constexpr off_t kSavingByte = 0;
constexpr off_t kRunningByte = 1;

struct flock Range(short type, off_t byte) {
  struct flock l {};
  l.l_type = type;
  l.l_whence = SEEK_SET;
  l.l_start = byte;
  l.l_len = 1;
  return l;
}

bool Set(int fd, short type, off_t byte) {
  struct flock l = Range(type, byte);
  return fcntl(fd, F_OFD_SETLK, &l) == 0;
}

}  // namespace

SaveLock::SaveLock(const std::string& savePath) {
  if (savePath.empty()) return;
  const std::string path = LockPathOf(savePath);
  // Non-blocking: a FIFO planted at the name must not hold the game up; only a regular file
  // is taken.
  fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
  if (fd_ < 0) {
    problem_ = path + " cannot be opened (" + std::strerror(errno) + ")";
    return;
  }
  struct stat st;
  if (fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
    problem_ = path + " is not a regular file";
    close(fd_);
    fd_ = -1;
  }
}

void SaveLock::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

bool SaveLock::OtherCopyRuns() {
  if (fd_ < 0) return false;
  Set(fd_, F_RDLCK, kRunningByte);
  // Our own lock never conflicts with this question: only another copy's shows.
  struct flock l = Range(F_WRLCK, kRunningByte);
  return fcntl(fd_, F_OFD_GETLK, &l) == 0 && l.l_type != F_UNLCK;
}

bool SaveLock::Lock(int waitMs) {
  if (fd_ < 0 || held_) return held_;
  // Polled rather than waited on, so that a signal or a stuck copy cannot hold the game up.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
  while (!alone_ && !Set(fd_, F_WRLCK, kSavingByte)) {
    // No open-file-description locks at all (a browser page's file system, which no other
    // process sees): this copy is the only one.
    if (errno == EINVAL) {
      alone_ = true;
      break;
    }
    if ((errno != EAGAIN && errno != EACCES && errno != EINTR) ||
        std::chrono::steady_clock::now() >= deadline)
      return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  held_ = true;
  return true;
}

void SaveLock::Unlock() {
  if (!held_) return;
  if (!alone_) Set(fd_, F_UNLCK, kSavingByte);
  held_ = false;
}
