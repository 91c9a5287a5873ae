// artgen: draws every image sheet and synthesises every sound of the game into a data folder.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "contact_sheets/contact_sheets.h"
#include "images/images.h"
#include "sound/sound.h"

namespace {

constexpr const char* kUsage =
    "usage: artgen DATA_DIR                   draw and synthesise every asset into DATA_DIR\n"
    "       artgen --contact-sheets DIR       one labelled contact sheet per image of DIR\n"
    "       artgen --frame-stats PNG W H      coverage of each W x H frame of PNG\n"
    "       artgen --help                     this text\n"
    "(a folder whose name starts with '-' is given as ./NAME)\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (const int tool = RunImageTool(argc, argv); tool >= 0) return tool;
  // Anything else that looks like an option is a mistake, not a folder to fill.
  if (argc != 2 || argv[1][0] == '-' || argv[1][0] == '\0') {
    if (argc >= 2 && argv[1][0] == '-')
      std::fprintf(stderr, "artgen: unknown option or arguments: %s\n", argv[1]);
    std::fputs(kUsage, stderr);
    return 2;
  }
  const std::filesystem::path out = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  if (ec) {
    std::fprintf(stderr, "artgen: cannot create %s: %s\n", out.c_str(), ec.message().c_str());
    return 1;
  }
  if (!GenerateImages(out)) return 1;
  if (!GenerateSounds(out)) return 1;
  return 0;
}
