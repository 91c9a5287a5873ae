#include "platform/sdl/files/state_file.h"

#include <cstdio>

#include "platform/shared/atomic_file.h"
#include "platform/shared/bounded_read.h"
#include "platform/shared/printable.h"

std::string StateFile::Load() {
  std::string out, error;
  if (path_.empty()) return out;
  RemoveStaleTempFiles(path_);
  if (ReadBoundedFile(path_, kMaxBytes, out, error) == ReadResult::kUnreadable) {
    std::fprintf(stderr,
                 "gobblox: cannot read the saved game %s (%s); it is left as it is and this run "
                 "starts from the defaults\n",
                 Printable(path_).c_str(), Printable(error).c_str());
    keepOld_ = true;
  }
  return out;
}

std::string StateFile::ReadStored() {
  std::string out, error;
  if (path_.empty() || keepOld_) return out;
  if (ReadBoundedFile(path_, kMaxBytes, out, error) == ReadResult::kUnreadable) {
    std::fprintf(stderr, "gobblox: cannot read the saved game %s (%s); it is left as it is\n",
                 Printable(path_).c_str(), Printable(error).c_str());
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
