// Opening a file the program writes as it runs (--audio-out, --record) without ever waiting: a
// FIFO that no program reads is refused at once rather than holding the start up where no
// signal could end the wait.
#pragma once

#include <string>

struct OutputFile {
  int fd = -1;           // -1 when it could not be opened; error then says why
  bool regular = false;  // a regular file, which can be sought back into
};

OutputFile OpenOutputFile(const std::string& path, std::string& error);

// Writes all of it, going on after a signal; false with errno set when it cannot.
bool WriteAllBytes(int fd, const void* bytes, size_t size);
