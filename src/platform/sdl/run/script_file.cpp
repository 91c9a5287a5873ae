/*
 * Reads a whole script into a string, by a route that depends on what the path turns out to be.
 * ReadScriptFile opens the path first to learn its type: a FIFO is then read through that
 * descriptor by ReadPipe, which checks the stop flag between short polls, while a regular file is
 * closed and read by path through ReadBoundedFile. A refusal leaves its reason in `error`; a stop
 * leaves `error` as it was.
 */
#include "platform/sdl/run/script_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/sdl/run/stop_signals.h"
#include "platform/shared/bounded_read.h"
#include "platform/shared/script.h"

namespace {

const std::string kTooLarge = "larger than " + std::to_string(ScriptLimits::kMaxBytes >> 20) +
                              " MB, more than a script holds";

ScriptFileRead ReadPipe(int fd, std::string& text, std::string& error) {
  char buf[65536];
  for (;;) {
    if (StopSignalled()) return ScriptFileRead::kStopped;
    pollfd p{fd, POLLIN, 0};
    // The 100 ms limit bounds how long a stop goes unseen: a signal landing just before poll would
    // not interrupt it.
    const int ready = poll(&p, 1, 100);
    if (ready < 0 && errno != EINTR) break;
    if (ready <= 0) continue;
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n == 0) return ScriptFileRead::kRead;
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      break;
    }
    // Tested before the append, so `text` never passes the limit; exactly kMaxBytes is still
    // accepted.
    if (text.size() + static_cast<size_t>(n) > ScriptLimits::kMaxBytes) {
      error = kTooLarge;
      return ScriptFileRead::kRefused;
    }
    text.append(buf, static_cast<size_t>(n));
  }
  error = std::strerror(errno);
  return ScriptFileRead::kRefused;
}

}  // namespace

ScriptFileRead ReadScriptFile(const std::string& path, std::string& text, std::string& error) {
  text.clear();
  // Non-blocking, so that opening a FIFO with no writer returns at once.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    error = std::strerror(errno);
    return ScriptFileRead::kRefused;
  }
  struct stat st;
  const bool known = fstat(fd, &st) == 0;
  if (known && S_ISFIFO(st.st_mode)) {
    const ScriptFileRead read = ReadPipe(fd, text, error);
    close(fd);
    return read;
  }
  close(fd);
  if (!known || !S_ISREG(st.st_mode)) {
    error = known && S_ISDIR(st.st_mode) ? "a folder, not a script" : "not a file or a pipe";
    return ScriptFileRead::kRefused;
  }
  if (ReadBoundedFile(path, ScriptLimits::kMaxBytes, text, error) == ReadResult::kRead)
    return ScriptFileRead::kRead;
  // The reader's own size message gives way to the one pipes use, so both kinds are refused in the
  // same words.
  if (error.rfind("larger than", 0) == 0) error = kTooLarge;
  if (error.empty()) error = "not found";
  return ScriptFileRead::kRefused;
}
