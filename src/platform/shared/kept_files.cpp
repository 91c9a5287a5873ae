/*
 * Stores texts as separate files beside a shared one and later gathers them by age. Keep writes
 * one file; Read loads those it finds and notes their names, and RemoveRead deletes just the noted
 * ones, so a text kept between the two calls survives. The caller has to save what Read returned
 * before calling RemoveRead.
 */
#include "platform/shared/kept_files.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#include "platform/shared/atomic_file.h"
#include "platform/shared/bounded_read.h"
#include "platform/shared/utf8_path.h"

namespace {

constexpr char kKeptMark[] = ".kept.";
// A kept text is no larger than the file it is kept for.
constexpr size_t kMaxKeptBytes = 4 << 20;

}  // namespace

bool KeptFiles::Keep(const std::string& text, std::string& kept, std::string& error) const {
  if (path_.empty()) {
    error = "no place to keep it";
    return false;
  }
  // The time first, so that the names sort oldest first; random digits after it, so that two
  // copies never pick one name.
  static std::mt19937_64 random{std::random_device{}()};
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
  char name[64];
  // Zeros pad both numbers to a fixed width, so that sorting the names as text sorts them by time.
  // The 30 characters fit the buffer easily.
  std::snprintf(name, sizeof name, "%013lld.%016llx", static_cast<long long>(ms),
                static_cast<unsigned long long>(random()));
  kept = path_ + kKeptMark + name;
  return WriteFileAtomically(kept, text, error);
}

std::vector<std::string> KeptFiles::Read() {
  read_.clear();
  std::vector<std::string> texts;
  if (path_.empty()) return texts;
  namespace fs = std::filesystem;
  const fs::path target = PathOfUtf8(path_);
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  const std::string prefix = Utf8OfPath(target.filename()) + kKeptMark;
  std::error_code ec;
  std::vector<std::string> names;
  // Errors land in `ec` instead of being thrown: a folder that cannot be listed ends the loop with
  // the names found so far.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = Utf8OfPath(it->path().filename());
    // A name containing ".tmp." is left out, as it may be a kept text still being written by
    // WriteFileAtomically.
    if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
        name.find(".tmp.") == std::string::npos)
      names.push_back(Utf8OfPath(it->path()));
  }
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    std::string text, problem;
    if (ReadBoundedFile(name, kMaxKeptBytes, text, problem) != ReadResult::kRead) continue;
    texts.push_back(std::move(text));
    read_.push_back(name);
  }
  return texts;
}

void KeptFiles::RemoveRead() {
  std::error_code ec;
  for (const std::string& name : read_) std::filesystem::remove(PathOfUtf8(name), ec);
  read_.clear();
}
