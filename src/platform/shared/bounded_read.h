// Reads a whole file that must be a plain regular file of bounded size: a FIFO, a device or a
// folder at the path is refused instead of blocking or filling memory.
#pragma once

#include <cstddef>
#include <string>

enum class ReadResult {
  kRead,        // bytes holds the whole file
  kMissing,     // nothing at the path
  kUnreadable,  // something is there but could not be read; error says why
};

ReadResult ReadBoundedFile(const std::string& path, size_t maxBytes, std::string& bytes,
                           std::string& error);
