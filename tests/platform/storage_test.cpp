#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "headless_run.h"
#include "platform/sdl/data_paths.h"
#include "platform/sdl/state_file.h"
#include "platform/sdl/window_state.h"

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

TEST(WindowState, ReadsOnlyWhatItWrites) {
  WindowState s;
  ASSERT_TRUE(ParseWindowState(WindowStateText({1024, 700, true}), s));
  EXPECT_EQ(s.width, 1024);
  EXPECT_EQ(s.height, 700);
  EXPECT_TRUE(s.fullscreen);
  ASSERT_TRUE(ParseWindowState("fullscreen=0\nheight=500\nwidth=900\n", s));  // any order
  EXPECT_EQ(s.width, 900);
  EXPECT_FALSE(s.fullscreen);
  const char* damaged[] = {
      "",
      "width=800\nheight=600\n",                           // a line missing
      "width=800\nheight=600\nfullscreen=2\n",
      "width=800\nheight=6OO\nfullscreen=0\n",
      "width=800\nheight=600\nfullscreen=0\nzoom=2\n",      // unknown
      "width=800\nheight=600\nfullscreen=0\ngarbage\n",
      "width=99999999999\nheight=600\nfullscreen=0\n",     // overflow
      "\x89PNG\r\n",
  };
  for (const char* text : damaged) {
    WindowState out{1, 2, true};
    EXPECT_FALSE(ParseWindowState(text, out)) << text;
    EXPECT_EQ(out.width, 1) << "left alone: " << text;
  }
}

TEST(WindowState, AbsurdSizesAreClamped) {
  struct Case {
    int w, h, desktopW, desktopH, wantW, wantH;
  } const cases[] = {
      {800, 600, 1920, 1080, 800, 600},
      {-5, 0, 1920, 1080, 320, 240},
      {100000, 90000, 1920, 1080, 1920, 1080},
      {100000, 90000, 0, 0, 16384, 16384},  // desktop unknown
      {2000, 100, 100, 50, 2000, 240},      // a desktop report too small to trust
  };
  for (const Case& c : cases) {
    const WindowState s = ClampWindowState({c.w, c.h, false}, c.desktopW, c.desktopH);
    EXPECT_EQ(s.width, c.wantW) << c.w << "x" << c.h;
    EXPECT_EQ(s.height, c.wantH) << c.w << "x" << c.h;
  }
}

TEST(WindowState, FileBesideTheSavedStateDamagedOneIgnored) {
  EXPECT_EQ(WindowStatePath("/home/u/.local/share/Gobblox/Gobblox/state.txt"),
            "/home/u/.local/share/Gobblox/Gobblox/window.txt");
  EXPECT_EQ(WindowStatePath("save.txt"), "window.txt");
  EXPECT_EQ(WindowStatePath(""), "");

  TempDir dir;
  const std::string path = WindowStatePath(dir.path + "/state.txt");
  std::string problem, error;
  WindowState first = LoadWindowState(path, problem);  // first run: no file, nothing to say
  EXPECT_EQ(first.width, 640);
  EXPECT_EQ(first.height, 480);
  EXPECT_FALSE(first.fullscreen);
  EXPECT_EQ(problem, "");
  ASSERT_TRUE(SaveWindowState(path, {900, 700, true}, error)) << error;
  const WindowState back = LoadWindowState(path, problem);
  EXPECT_EQ(back.width, 900);
  EXPECT_TRUE(back.fullscreen);
  std::ofstream(path) << "width=9";
  const WindowState damaged = LoadWindowState(path, problem);
  EXPECT_EQ(damaged.width, 640);
  EXPECT_NE(problem.find(path), std::string::npos);
  EXPECT_EQ(problem.find('\n'), std::string::npos);
}
