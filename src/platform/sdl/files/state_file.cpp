/*
 * Loads and replaces one saved-state file, with `keepOld_` linking the two: a failed read sets it,
 * no method here clears it, and Save refuses from then on.
 */
#include "platform/sdl/files/state_file.h"

#include <cstdio>

#include "platform/shared/atomic_file.h"
#include "platform/shared/bounded_read.h"
#include "platform/shared/printable.h"

std::string StateFile::Load() {
  if (path_.empty()) return {};
  RemoveStaleTempFiles(path_);
  std::string said;
  std::string out = Read(" and this run starts from the defaults", said);
  if (!said.empty()) std::fprintf(stderr, "%s\n", said.c_str());
  return out;
}

std::string StateFile::ReadStored(std::string& said) {
  // After a failed read the file is not tried again, so `said` stays untouched and the message is
  // not repeated at each save.
  if (path_.empty() || keepOld_) return {};
  return Read("", said);
}

std::string StateFile::Read(const char* andThen, std::string& said) {
  std::string out, error;
  // Only kUnreadable blocks later saves; any other result leaves Save free to write.
  if (ReadBoundedFile(path_, kMaxBytes, out, error) == ReadResult::kUnreadable) {
    said = "gobblox: cannot read the saved game " + Printable(path_) + " (" + Printable(error) +
           "); it is left as it is" + andThen;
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
