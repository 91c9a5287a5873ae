// The saved-state string in one file, replaced atomically so a crash never leaves half a save.
#pragma once

#include <string>

class StateFile {
 public:
  explicit StateFile(std::string path = {}) : path_(std::move(path)) {}
  const std::string& path() const { return path_; }

  // The stored string; empty when there is none or it cannot be read.
  std::string Load() const;
  // Writes a temporary file beside the target, flushes it to disk, then renames it over the
  // target. On failure the old file stays as it was and `error` says why.
  bool Save(const std::string& state, std::string& error) const;

 private:
  std::string path_;
};
