/*
 * Reads and replaces one saved-state file, and remembers in keepOld_ when that file was there but
 * could not be read. From then on Save refuses to replace it. Load and ReadStored both go through
 * Read, which sets that flag; only Load clears away stale temporary files first.
 */
#include "platform/sdl/files/state_file.h"

#include <cstdio>

#include "platform/shared/atomic_file.h"
#include "platform/shared/bounded_read.h"
#include "platform/shared/printable.h"

std::string StateFile::Load() {
  if (path_.empty()) return {};
  RemoveStaleTempFiles(path_);
  return Read(" and this run starts from the defaults");
}

std::string StateFile::ReadStored() {
  // Once the flag is set the file is not tried again here.
  if (path_.empty() || keepOld_) return {};
  return Read("");
}

std::string StateFile::Read(const char* andThen) {
  std::string out, error;
  if (ReadBoundedFile(path_, kMaxBytes, out, error) == ReadResult::kUnreadable) {
    std::fprintf(stderr, "gobblox: cannot read the saved game %s (%s); it is left as it is%s\n",
                 Printable(path_).c_str(), Printable(error).c_str(), andThen);
    keepOld_ = true;
  }
  return out;
}

bool StateFile::Save(const std::string& state, std::string& error) const {
  if (path_.empty()) {
    error = "no place to keep the saved state";
    return false;
  }
  if (keepOld_) {
    error = path_ + " could not be read, so it is not replaced";
    return false;
  }
  return WriteFileAtomically(path_, state, error);
}
