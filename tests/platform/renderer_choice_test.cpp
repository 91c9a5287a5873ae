// Choosing the window's renderer: which GL strings are rasterisers on the CPU, and the override.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/sdl/video/renderer_choice.h"

namespace {

TEST(RendererChoice, SoftwareRasterisersAreKnownByTheirGlRenderer) {
  // The AMD driver's string names LLVM just as llvmpipe's does, so that word alone must not mark a
  // renderer as software.
  const std::pair<const char*, bool> cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Google SwiftShader", true},
      {"SwiftShader Device (Subzero) (0x0000C0DE)", true},
      {"Software Rasterizer", true},
      {"Mesa X11 swrast", true},
      {"D3D12 (Microsoft Basic Render Driver)", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
      {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
      {"virgl (Intel(R) Iris(R) Xe Graphics)", false},
      {"", false},  // no GL at all: the GL renderer stays what SDL made
  };
  for (auto [name, software] : cases) EXPECT_EQ(IsSoftwareRasteriser(name), software) << name;
}

TEST(RendererChoice, TheOverrideIsAutoGlOrSoftware) {
  // Null and empty both count as unset and give Auto silently. Matching is case-sensitive, so "GL"
  // falls back to Auto with a complaint.
  const struct {
    const char* value;
    RendererChoice choice;
    bool complains;
  } cases[] = {
      {nullptr, RendererChoice::Auto, false},        {"", RendererChoice::Auto, false},
      {"auto", RendererChoice::Auto, false},         {"gl", RendererChoice::Gl, false},
      {"software", RendererChoice::Software, false}, {"GL", RendererChoice::Auto, true},
      {"vulkan", RendererChoice::Auto, true},
  };
  for (const auto& c : cases) {
    std::string problem;
    EXPECT_EQ(ParseRendererChoice(c.value, problem), c.choice) << (c.value ? c.value : "unset");
    EXPECT_EQ(!problem.empty(), c.complains) << problem;
    if (c.complains) {
      // The complaint must quote the rejected value. A null value never gets here, as its case has
      // complains false.
      EXPECT_NE(problem.find(c.value), std::string::npos) << problem;
    }
  }
}

TEST(RendererChoice, AGraphicsCardIsANodeOfItsDriver) {
  namespace fs = std::filesystem;
  // The process id keeps test runs at the same time out of each other's folder.
  const fs::path root = fs::temp_directory_path() / ("gobblox_dev_" + std::to_string(getpid()));
  const struct {
    // A name ending in a slash makes a folder instead of a file.
    std::vector<const char*> nodes;  // files made under the fake device folder
    bool card;
  } cases[] = {
      {{}, false},
      {{"dri/"}, false},  // the folder alone
      {{"dri/by-path/"}, false},
      {{"dri/card0"}, true},
      {{"dri/renderD128"}, true},
      {{"nvidiactl"}, true},
      {{"dxg"}, true},
      {{"null", "tty0", "fb0"}, false},
  };
  for (const auto& c : cases) {
    // Each case starts from an empty root; otherwise dri/card0 from one case would still be there
    // for the last, which expects no card.
    fs::remove_all(root);
    fs::create_directories(root);
    std::string listed;
    for (const char* node : c.nodes) {
      listed += std::string(node) + " ";
      const fs::path p = root / node;
      // The path "dri/" has an empty filename, so just the folder is made; "dri/card0" has one, so
      // its parent is made first and then the file.
      if (p.filename().empty()) {
        fs::create_directories(p);
      } else {
        fs::create_directories(p.parent_path());
        // The temporary stream closes at the end of this statement, so the file is on disk before
        // the check.
        std::ofstream(p).put('\n');
      }
    }
    EXPECT_EQ(HasGraphicsDevice(root.string()), c.card) << listed;
  }
  fs::remove_all(root);
  // The root is gone by now: the answer must be a plain false, not an exception.
  EXPECT_FALSE(HasGraphicsDevice(root.string())) << "a missing folder";
}

}  // namespace
