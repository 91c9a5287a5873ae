/*
 * Opens or creates a file for writing, emptying what it held, and reports its descriptor and
 * whether it is a regular file.
 */
#include "platform/shared/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

OutputFile OpenOutputFile(const std::string& path, std::string& error) {
  OutputFile out;
  const int fd =
      open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
  if (fd < 0) {
    // O_NONBLOCK makes a write-only open of a FIFO without a reader fail with ENXIO, where a plain
    // open would wait.
    error = errno == ENXIO ? "it is a FIFO that no program reads" : std::strerror(errno);
    return out;
  }
  struct stat st;
  if (fstat(fd, &st) != 0) {
    error = std::strerror(errno);
    close(fd);
    return out;
  }
  // Opened: from here writes wait for a slow reader as they would anywhere.
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  out.fd = fd;
  out.regular = S_ISREG(st.st_mode);
  return out;
}
