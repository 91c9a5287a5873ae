// The saved-state string in one file, replaced atomically so a crash never leaves half a save.
#pragma once

#include <cstddef>
#include <string>

class StateFile {
 public:
  // Far above any real save (a few kilobytes); anything larger is not ours.
  static constexpr size_t kMaxBytes = 4 << 20;

  explicit StateFile(std::string path = {}) : path_(std::move(path)) {}
  const std::string& path() const { return path_; }

  // The stored string; empty when there is none or it cannot be read. First removes the
  // temporary files a killed run left. A file that is there but cannot be read (or is no
  // regular file, or is too large) is said on stderr and kept: Save leaves it alone from then on.
  std::string Load();
  // What the file holds now, read again before a save so that another copy's progress is not
  // written over; empty when there is none. A file that can no longer be read is kept, as by Load,
  // and `said` is the line to print about it (after the lock is let go).
  std::string ReadStored(std::string& said);
  // Replaces the file atomically (WriteFileAtomically). On failure the old file stays as it was
  // and `error` says why.
  bool Save(const std::string& state, std::string& error) const;
  // True once Load met a file it could not read.
  bool keepsUnreadableFile() const { return keepOld_; }

 private:
  // Reads the file; one that cannot be read is kept, and `said` is the line that says so (the
  // message ending in `andThen`).
  std::string Read(const char* andThen, std::string& said);

  std::string path_;
  bool keepOld_ = false;
};
