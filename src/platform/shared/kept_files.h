// What a copy of the game could not write into a file that copies share, while another copy held
// the lock: kept beside the file, a text a file named FILE.kept.<time>.<random>, until a copy that
// holds the lock merges them into the file and removes them. Each copy only ever adds its own.
#pragma once

#include <string>
#include <vector>

class KeptFiles {
 public:
  explicit KeptFiles(std::string path = {}) : path_(std::move(path)) {}

  // One more kept text, written atomically under a name no other copy uses. `kept` is its path.
  bool Keep(const std::string& text, std::string& kept, std::string& error) const;
  // The kept texts beside the file now, oldest first. What cannot be read is left out (and left
  // where it is). Remembers the files read, for RemoveRead.
  std::vector<std::string> Read();
  // Removes the files the last Read took, once what they held is safely in the file.
  void RemoveRead();

 private:
  std::string path_;
  std::vector<std::string> read_;
};
