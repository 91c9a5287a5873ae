// artgen: draws every image sheet and synthesises every sound of the game into a data folder.
#include <cstdio>
#include <filesystem>
#include <string>

#include "contact_sheets/contact_sheets.h"
#include "images/images.h"
#include "sound/sound.h"

int main(int argc, char** argv) {
  if (const int tool = RunImageTool(argc, argv); tool >= 0) return tool;
  if (argc != 2) {
    std::fprintf(stderr, "usage: artgen DATA_DIR\n");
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
