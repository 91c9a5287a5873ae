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

  // A name is a file name or "FOLDER/NAME" of letters, digits, "-", "_" and "." (never leading).
  static bool SafeName(const std::string& name);

  // A file that is there but cannot be read is said (on stderr, or into `said` for the caller to
  // print), and from then on never replaced.
  std::string Load(const std::string& name, std::string* said = nullptr);
  bool Save(const std::string& name, const std::string& bytes, std::string& error) const;
  std::vector<std::string> List(const std::string& folder, const std::string& suffix) const;

 private:
  std::string folder_;
  std::set<std::string> unreadable_;
};
