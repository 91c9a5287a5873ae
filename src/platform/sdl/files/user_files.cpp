#include "platform/sdl/files/user_files.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "platform/shared/atomic_file.h"
#include "platform/shared/bounded_read.h"
#include "platform/shared/printable.h"
#include "platform/shared/utf8_path.h"

namespace {

// One name of a folder: whatever a file system holds (a space, an accent, a leading dot), but never
// a way out of the folder.
bool SafePart(const std::string& part) {
  return !part.empty() && part.size() <= 255 && part != "." && part != ".." &&
         part.find('/') == std::string::npos && part.find('\0') == std::string::npos;
}

}  // namespace

bool UserFiles::SafeName(const std::string& name) {
  const size_t slash = name.find('/');
  if (slash == std::string::npos) return SafePart(name);
  // Only the first slash splits: "a/b/c" leaves "b/c", which SafePart refuses for its slash.
  return SafePart(name.substr(0, slash)) && SafePart(name.substr(slash + 1));
}

std::string UserFiles::Load(const std::string& name, std::string* said) {
  std::string bytes, error;
  if (folder_.empty() || !SafeName(name)) return bytes;
  // Once a run: a folder listed had its sweep then.
  const size_t slash = name.find('/');
  if ((slash == std::string::npos || swept_.count(name.substr(0, slash)) == 0) &&
      swept_.insert(name).second)
    RemoveStaleTempFiles(folder_ + name);
  if (ReadBoundedFile(folder_ + name, kMaxBytes, bytes, error) == ReadResult::kUnreadable) {
    const std::string line = "cannot read " + Printable(folder_ + name) + " (" + Printable(error) +
                             "); it is left as it is";
    if (said != nullptr)
      *said = line;
    else
      std::fprintf(stderr, "gobblox: %s\n", line.c_str());
    unreadable_.insert(name);
    bytes.clear();
  }
  return bytes;
}

bool UserFiles::Save(const std::string& name, const std::string& bytes, std::string& error) const {
  if (folder_.empty()) {
    error = "there is no user data folder";
    return false;
  }
  if (!SafeName(name)) {
    error = "'" + name + "' is no file name of ours";
    return false;
  }
  if (unreadable_.count(name) != 0) {
    error = folder_ + name + " could not be read, so it is not replaced";
    return false;
  }
  const size_t slash = name.find('/');
  if (slash != std::string::npos) {
    // The player's own, as the user data folder is: no one else's to read.
    namespace fs = std::filesystem;
    const fs::path sub = PathOfUtf8(folder_ + name.substr(0, slash));
    std::error_code ec;
    if (fs::create_directory(sub, ec)) fs::permissions(sub, fs::perms::owner_all, ec);
  }
  return WriteFileAtomically(folder_ + name, bytes, error);
}

std::vector<std::string> UserFiles::List(const std::string& folder, const std::string& suffix) {
  std::vector<std::string> names;
  if (folder_.empty() || !SafePart(folder)) return names;
  std::error_code ec;
  std::set<std::string> withTemp;  // the files a killed write may have left a temporary file of
  for (std::filesystem::directory_iterator it(PathOfUtf8(folder_ + folder), ec), end;
       !ec && it != end; it.increment(ec)) {
    const std::string name = Utf8OfPath(it->path().filename());
    int pid = 0;
    const size_t mark = name.rfind(".tmp.");
    if (mark != std::string::npos && IsTempFileName(name.substr(0, mark), name, pid))
      withTemp.insert(name.substr(0, mark));
    // A temporary file of an atomic write ends in its own random letters, never in `suffix`.
    if (!SafePart(name) || name.size() <= suffix.size() ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
      continue;
    names.push_back(name);
  }
  // The folder's sweep, in the same pass: no read of its files rescans it.
  for (const std::string& target : withTemp) RemoveStaleTempFiles(folder_ + folder + "/" + target);
  swept_.insert(folder);
  std::sort(names.begin(), names.end());
  return names;
}
