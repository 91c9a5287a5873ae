// Reads a whole file that must be a plain regular file of bounded size: a FIFO, a device or a
// folder at the path is refused instead of blocking or filling memory.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

enum class ReadResult {
  kRead,        // bytes holds the whole file
  kMissing,     // nothing at the path
  kUnreadable,  // something is there but could not be read; error says why
};

ReadResult ReadBoundedFile(const std::string& path, size_t maxBytes, std::string& bytes,
                           std::string& error);

// The reading loop of every system's ReadBoundedFile, once the file is open and known to hold
// `size` bytes: `read` puts up to n bytes at p and returns how many (0 at the end, -1 on an error,
// with its reason in `error`). Reading on past `size` catches a file that grew meanwhile.
using ReadSome = std::function<long long(char* p, size_t n, std::string& error)>;
ReadResult ReadToEnd(unsigned long long size, size_t maxBytes, const ReadSome& read,
                     std::string& bytes, std::string& error);
