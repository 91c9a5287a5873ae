#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "headless_run.h"
#include "platform/sdl/data_paths.h"
#include "platform/sdl/state_file.h"

namespace {

struct TempDir {
  TempDir() {
    std::string p = (std::filesystem::temp_directory_path() / "gobblox-store-XXXXXX").string();
    path = mkdtemp(p.data());
  }
  ~TempDir() { std::filesystem::remove_all(path); }
  std::string path;
};

}  // namespace

TEST(StateFile, RoundTripAndMissingFile) {
  TempDir dir;
  StateFile f(dir.path + "/state.txt");
  EXPECT_EQ(f.Load(), "");
  std::string error;
  ASSERT_TRUE(f.Save("1|2|3|", error)) << error;
  EXPECT_EQ(f.Load(), "1|2|3|");
  ASSERT_TRUE(f.Save("", error));
  EXPECT_EQ(f.Load(), "");
  EXPECT_FALSE(FileExists(dir.path + "/state.txt.tmp"));  // nothing left beside it
}

TEST(StateFile, FailedSaveKeepsTheOldState) {
  TempDir dir;
  StateFile f(dir.path + "/state.txt");
  std::string error;
  ASSERT_TRUE(f.Save("old|", error));
  // A folder where the temporary file would go makes the write fail before the rename.
  std::filesystem::create_directory(dir.path + "/state.txt.tmp");
  EXPECT_FALSE(f.Save("new|", error));
  EXPECT_NE(error.find("state.txt.tmp"), std::string::npos);
  EXPECT_EQ(f.Load(), "old|");
  StateFile nowhere(dir.path + "/no/such/folder/state.txt");
  EXPECT_FALSE(nowhere.Save("x", error));
}

TEST(DataPaths, OnlyPlainRelativePathsInsideTheDataFolder) {
  EXPECT_EQ(ResolveAssetPath("/d", "fonts/editundo-hd.png"), "/d/fonts/editundo-hd.png");
  EXPECT_EQ(ResolveAssetPath("/d/", "sfx/001.wav"), "/d/sfx/001.wav");
  EXPECT_EQ(ResolveAssetPath("/d", "a..b/c..png"), "/d/a..b/c..png");
  for (const char* bad : {"", "/etc/passwd", "../x.png", "sfx/../../x", "a/..", "..", "\\x"})
    EXPECT_EQ(ResolveAssetPath("/d", bad), "") << bad;
}

TEST(DataPaths, DefaultFolderSearch) {
  // exe: the program's folder as the platform reports it (with its trailing slash).
  struct Case {
    std::vector<const char*> folders;  // made under a fresh temporary folder
    const char* requested;
    const char* chosen;                // relative to the temporary folder, or as given
  };
  const Case cases[] = {
      {{"usr/bin", "usr/share/gobblox", "usr/bin/data", "opt/share"}, "given", "given"},
      {{"usr/bin", "usr/share/gobblox", "usr/bin/data", "opt/share"}, "", "usr/share/gobblox"},
      {{"usr/bin", "usr/bin/data", "opt/share"}, "", "usr/bin/data"},
      {{"usr/bin", "opt/share"}, "", "opt/share"},
      {{"usr/bin"}, "", "usr/bin/data"},  // nothing found: named in the loading messages
  };
  for (const Case& c : cases) {
    TempDir dir;
    for (const char* f : c.folders) std::filesystem::create_directories(dir.path + "/" + f);
    const std::string chosen =
        ChooseDataDir(c.requested, dir.path + "/usr/bin/", dir.path + "/opt/share");
    const std::string expected = *c.requested ? c.chosen : dir.path + "/" + c.chosen;
    EXPECT_EQ(chosen, expected) << c.folders.size() << " folders";
  }
}
