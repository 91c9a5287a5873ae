/*
 * Opens a path without waiting, accepts only a regular file and lets ReadToEnd collect the bytes
 * through a callback. The type and size come from the open descriptor, not the path, so they
 * describe the very file that is read.
 */
#include "platform/shared/bounded_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

struct Fd {
  int fd;
  ~Fd() {
    if (fd >= 0) close(fd);
  }
};

std::string Reason(int err) { return std::strerror(err); }

}  // namespace

ReadResult ReadBoundedFile(const std::string& path, size_t maxBytes, std::string& bytes,
                           std::string& error) {
  bytes.clear();
  if (path.empty()) return ReadResult::kMissing;
  // Non-blocking, so that opening a FIFO returns at once; fstat then refuses it.
  Fd f{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
  if (f.fd < 0) {
    // A missing file is an ordinary answer, so `error` stays as the caller passed it.
    if (errno == ENOENT) return ReadResult::kMissing;
    error = Reason(errno);
    return ReadResult::kUnreadable;
  }
  struct stat st;
  if (fstat(f.fd, &st) != 0) {
    error = Reason(errno);
    return ReadResult::kUnreadable;
  }
  if (!S_ISREG(st.st_mode)) {
    error = "not a regular file";
    return ReadResult::kUnreadable;
  }
  return ReadToEnd(
      static_cast<unsigned long long>(st.st_size), maxBytes,
      [&](char* p, size_t n, std::string& why) -> long long {
        // A read interrupted by a signal is tried again; other failures return -1 with the reason.
        for (;;) {
          const ssize_t got = read(f.fd, p, n);
          if (got >= 0 || errno != EINTR) {
            if (got < 0) why = Reason(errno);
            return got;
          }
        }
      },
      bytes, error);
}
