/*
 * Loads a file into a string under a size limit. The type and size are checked on the open
 * descriptor, so they concern the very file that is read, even if the path is replaced meanwhile.
 * The caller finds data in bytes on kRead alone; error is set for kUnreadable and left untouched
 * for kMissing.
 */
#include "platform/shared/bounded_read.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// Closes the descriptor on every return path. A copy would close it twice, so it stays a single
// local.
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
  const std::string tooLarge = "larger than " + std::to_string(maxBytes) + " bytes";
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    error = tooLarge;
    return ReadResult::kUnreadable;
  }
  bytes.resize(static_cast<size_t>(st.st_size));
  size_t have = 0;
  // Reading on past the size fstat gave catches a file that grew meanwhile.
  for (;;) {
    if (have == bytes.size()) {
      if (have > maxBytes) {
        bytes.clear();
        error = tooLarge;
        return ReadResult::kUnreadable;
      }
      // One byte past the limit is enough to notice a larger file. With maxBytes 100 and a file of
      // 100, the buffer grows to 101: a read of 0 ends the loop, a read of 1 makes have 101 and is
      // refused. Growing here also keeps the read length above zero, so an empty file ends on a
      // true end of file.
      bytes.resize(std::min(have + 65536, maxBytes + 1));
    }
    const ssize_t n = read(f.fd, bytes.data() + have, bytes.size() - have);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = Reason(errno);
      bytes.clear();
      return ReadResult::kUnreadable;
    }
    if (n == 0) break;
    have += static_cast<size_t>(n);
  }
  bytes.resize(have);
  return ReadResult::kRead;
}
