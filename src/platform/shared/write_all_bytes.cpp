// Writing a whole buffer to a descriptor, the same on every system (MinGW's C runtime has write
// too).
#include <unistd.h>

#include <cerrno>

#include "platform/shared/output_file.h"

bool WriteAllBytes(int fd, const void* bytes, size_t size) {
  const char* p = static_cast<const char*>(bytes);
  while (size > 0) {
    const ssize_t n = write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}
