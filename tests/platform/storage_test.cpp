#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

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
  TempDir dir;
  std::filesystem::create_directory(dir.path + "/share");
  EXPECT_EQ(ChooseDataDir("given", dir.path, dir.path + "/share"), "given");
  EXPECT_EQ(ChooseDataDir("", dir.path, dir.path + "/share"), dir.path + "/share");
  std::filesystem::create_directory(dir.path + "/data");
  EXPECT_EQ(ChooseDataDir("", dir.path + "/", dir.path + "/share"), dir.path + "/data");
}
