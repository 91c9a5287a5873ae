// Telling a GL that draws on the CPU from one that draws on a graphics card.
#include "platform/sdl/video/renderer_choice.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>

RendererChoice ParseRendererChoice(const char* value, std::string& problem) {
  // Cleared first, so the caller can take a non-empty problem as the sign of a bad value. The
  // comparisons are exact: "GL" in capitals is a bad value.
  problem.clear();
  if (value == nullptr || *value == '\0' || std::strcmp(value, "auto") == 0)
    return RendererChoice::Auto;
  if (std::strcmp(value, "gl") == 0) return RendererChoice::Gl;
  if (std::strcmp(value, "software") == 0) return RendererChoice::Software;
  problem = std::string("GOBBLOX_RENDERER='") + value +
            "' is not auto, gl or software; choosing for this machine";
  return RendererChoice::Auto;
}

bool IsSoftwareRasteriser(const std::string& glRenderer) {
  // The words below must stay in lower case, as they are sought in a lowered copy. An empty name
  // matches none of them.
  std::string name = glRenderer;
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* word : {"llvmpipe", "softpipe", "swiftshader", "software rasterizer", "swrast",
                           "basic render driver"})
    if (name.find(word) != std::string::npos) return true;
  return false;
}

bool HasGraphicsDevice(const std::string& devFolder) {
  namespace fs = std::filesystem;
  // With an error code the filesystem calls do not throw: a missing or unreadable folder counts as
  // holding no card.
  std::error_code ec;
  for (const char* node : {"nvidiactl", "nvidia0", "dxg"})
    if (fs::exists(fs::path(devFolder) / node, ec)) return true;
  for (fs::directory_iterator it(fs::path(devFolder) / "dri", ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // rfind at position 0 is a prefix test: "card0" and "renderD128" pass, "by-path" does not.
    if (name.rfind("card", 0) == 0 || name.rfind("renderD", 0) == 0) return true;
  }
  return false;
}
