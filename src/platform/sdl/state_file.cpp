/*
 * Keeps one string on disk. Save fills a second file and moves it into place only once writing,
 * flushing and closing have succeeded, while Load reads just the final name, so a leftover
 * temporary is not picked up. An empty path gives an empty string from Load and an error from
 * Save.
 */
#include "platform/sdl/state_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

std::string StateFile::Load() const {
  std::string out;
  if (path_.empty()) return out;
  std::FILE* f = std::fopen(path_.c_str(), "rb");
  if (f == nullptr) return out;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
  std::fclose(f);
  return out;
}

bool StateFile::Save(const std::string& state, std::string& error) const {
  if (path_.empty()) {
    error = "no place to keep the saved state";
    return false;
  }
  const std::string temp = path_ + ".tmp";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (f == nullptr) {
    error = "cannot write " + temp + ": " + std::strerror(errno);
    return false;
  }
  bool ok = std::fwrite(state.data(), 1, state.size(), f) == state.size();
  // The call stands left of && so that it runs even after an earlier step failed.
  ok = std::fflush(f) == 0 && ok;
  ok = fsync(fileno(f)) == 0 && ok;
  const int savedErrno = errno;
  ok = std::fclose(f) == 0 && ok;
  if (!ok) {
    error = "cannot write " + temp + ": " + std::strerror(savedErrno);
    std::remove(temp.c_str());
    return false;
  }
  if (std::rename(temp.c_str(), path_.c_str()) != 0) {
    error = "cannot replace " + path_ + ": " + std::strerror(errno);
    std::remove(temp.c_str());
    return false;
  }
  // Make the rename itself durable.
  const size_t slash = path_.find_last_of('/');
  // "a/b" gives "a/", a bare "b" gives ".", and "/b" keeps "/".
  const std::string folder = slash == std::string::npos ? "." : path_.substr(0, slash + 1);
  int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    fsync(dir);
    close(dir);
  }
  return true;
}
