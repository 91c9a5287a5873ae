// The player's own files (packs of rooms and their results) in the user data folder.
#pragma once

#include <set>
#include <string>
#include <vector>

class UserFiles {
 public:
  // Far above any pack or results file; a larger one is not ours.
  static constexpr size_t kMaxBytes = 1 << 20;

  // folder: the user data folder, ending in "/" (empty: nowhere to keep files).
  explicit UserFiles(std::string folder = {}) : folder_(std::move(folder)) {}

  // A name is a file name or "FOLDER/NAME": any name a folder holds, but "." and "..".
  static bool SafeName(const std::string& name);

  // A file that is there but cannot be read is said (on stderr, or into `said` for the caller to
  // print), and from then on never replaced.
  std::string Load(const std::string& name, std::string* said = nullptr);
  bool Save(const std::string& name, const std::string& bytes, std::string& error) const;
  // The names in `folder` ending in `suffix`, sorted. Also removes the temporary files killed
  // writes left there, so that no read of them looks again.
  std::vector<std::string> List(const std::string& folder, const std::string& suffix);

 private:
  std::string folder_;
  std::set<std::string> unreadable_;
  std::set<std::string> swept_;  // names and folders whose stale temporary files are gone
};
