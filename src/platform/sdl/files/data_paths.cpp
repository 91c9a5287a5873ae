/*
 * Picks the data folder by probing candidates on disk, and turns asset names into paths by text
 * alone: an asset's existence is not checked here.
 */
#include "platform/sdl/files/data_paths.h"

#include <filesystem>

#include "platform/shared/command_line.h"
#include "platform/shared/utf8_path.h"

namespace {

// An empty `dir` gives the name alone, since a slash put before it would point at the root.
std::string Join(const std::string& dir, const std::string& name) {
  if (dir.empty() || std::string_view(kPathSeparators).find(dir.back()) != std::string_view::npos)
    return dir + name;
  return dir + "/" + name;
}

}  // namespace

bool IsDirectory(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_directory(PathOfUtf8(path), ec);
}

std::string ChooseDataDir(const std::string& requested, const std::string& exeDir,
                          const std::string& shareDir) {
  if (!requested.empty()) return requested;
  std::string beside = Join(exeDir, "data");
  if (!exeDir.empty()) {
    // An installed tree (any prefix, DESTDIR or unpacked package) carries its data with it.
    std::string installed =
        Utf8OfPath(PathOfUtf8(Join(exeDir, kDataFromProgram)).lexically_normal());
    if (IsDirectory(installed)) return installed;
    if (IsDirectory(beside)) return beside;
  }
  if (IsDirectory(shareDir)) return shareDir;
  // Returned unchecked, so this folder may not exist; with an empty `exeDir` it is the relative
  // "data".
  return beside;
}

std::string ResolveAssetPath(const std::string& dataDir, const std::string& path) {
  if (path.empty() || path[0] == '/' || path[0] == '\\') return {};
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find_first_of("/\\", start);
    if (end == std::string::npos) end = path.size();
    // Whole parts are compared: "a/../b" is refused at its second part, while "a..b" passes.
    if (path.compare(start, end - start, "..") == 0 && end - start == 2) return {};
    start = end + 1;
  }
  return Join(dataDir, path);
}
