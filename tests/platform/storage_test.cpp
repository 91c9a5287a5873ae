/*
 * Checks what the game leaves on disk: the saved state, the window's size, the player's own files,
 * and the choice of data folder and asset paths. The tests that touch the disk work in a fresh
 * temporary folder that goes when the test ends. They put files, links or folders in place, call
 * the code, then look at its answer and at what is really there, since a right answer with a stray
 * temporary file or a replaced original is still a failure. State and user files share one order
 * of calls: a load that finds something unreadable makes later saves through the same object
 * refuse. The last test drives the whole platform to see that user files change only under the
 * save lock.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <vector>

#include "file_size_limit.h"
#include "headless_run.h"
#include "platform/sdl/files/data_paths.h"
#include "platform/sdl/files/save_lock.h"
#include "platform/sdl/files/state_file.h"
#include "platform/sdl/files/user_files.h"
#include "platform/sdl/files/window_state.h"
#include "platform/sdl/run/game_platform.h"

namespace {

// The names in a folder.
std::set<std::string> Names(const std::string& folder) {
  // A set, because a folder is listed in no fixed order; comparing whole sets also catches a file
  // that should not be there. Only the top level is listed.
  std::set<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    out.insert(e.path().filename().string());
  return out;
}

// The mask drops the file type and leaves the permission bits. A failed stat gives -1, which
// equals no real mode.
int ModeOf(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// The number of a process that has ended.
pid_t DeadPid() {
  const pid_t child = fork();
  // _exit skips the exit handlers and buffered output the child inherited from the test program.
  if (child == 0) _exit(0);
  // Until it is waited for, an ended child stays a zombie whose number still counts as a process,
  // so the wait is what makes it dead for others.
  waitpid(child, nullptr, 0);
  return child;
}

struct TempDir {
  TempDir() {
    std::string p = (std::filesystem::temp_directory_path() / "gobblox-store-XXXXXX").string();
    // mkdtemp replaces the six X in place, so it needs a writable buffer; it also creates the
    // folder.
    path = mkdtemp(p.data());
  }
  // Links are removed as links, so one to /dev/zero or to a file elsewhere leaves its target
  // alone.
  ~TempDir() { std::filesystem::remove_all(path); }
  std::string path;
};

}  // namespace

TEST(StateFile, RoundTripAndMissingFile) {
  TempDir dir;
  StateFile f(dir.path + "/state.txt");
  EXPECT_EQ(f.Load(), "");
  // A missing file loads as empty text like an unreadable one; this flag tells them apart, and
  // only the unreadable one blocks saving.
  EXPECT_FALSE(f.keepsUnreadableFile());
  std::string error;
  ASSERT_TRUE(f.Save("1|2|3|", error)) << error;
  EXPECT_EQ(f.Load(), "1|2|3|");
  // Empty text is a real save: it replaces the old state, and the file stays, as the listing below
  // shows.
  ASSERT_TRUE(f.Save("", error));
  EXPECT_EQ(f.Load(), "");
  EXPECT_EQ(Names(dir.path), std::set<std::string>{"state.txt"});  // nothing left beside it
}

TEST(StateFile, FailedSaveKeepsTheOldStateAndLeavesNoTempFile) {
  TempDir dir;
  StateFile f(dir.path + "/state.txt");
  std::string error;
  ASSERT_TRUE(f.Save("old|", error));
  {
    // A disk that fills up half way through the write.
    FileSizeLimit limit(3);
    EXPECT_FALSE(f.Save("new and longer|", error));
  }
  // The message names the temporary file, so the write failed there, before the save path was
  // touched.
  EXPECT_NE(error.find("state.txt.tmp."), std::string::npos) << error;
  EXPECT_EQ(f.Load(), "old|");
  EXPECT_EQ(Names(dir.path), std::set<std::string>{"state.txt"});
  // A folder at the save path: the rename fails, the temporary file goes.
  std::filesystem::create_directory(dir.path + "/folder.txt");
  // With something inside, the folder cannot be deleted by a plain remove either, only by a
  // recursive one.
  std::filesystem::create_directory(dir.path + "/folder.txt/inside");
  EXPECT_FALSE(StateFile(dir.path + "/folder.txt").Save("x", error));
  EXPECT_EQ(Names(dir.path), (std::set<std::string>{"folder.txt", "state.txt"}));
  // The state's parent folders are not made on demand, unlike the folder of a user file.
  StateFile nowhere(dir.path + "/no/such/folder/state.txt");
  EXPECT_FALSE(nowhere.Save("x", error));
}

TEST(StateFile, LinksPlantedBesideTheSaveAreNeverFollowed) {
  TempDir dir;
  const std::string victim = dir.path + "/victim";
  std::ofstream(victim) << "precious";
  const std::string save = dir.path + "/state.txt";
  // Opening a fixed name such as this for writing would go through the link and truncate the
  // victim.
  std::filesystem::create_symlink(victim, save + ".tmp");
  std::error_code ignored;
  for (const char* tail : {".tmp.1.AAAAAA", ".tmp.", ".tmp.0"})
    std::filesystem::create_symlink(victim, save + tail, ignored);
  std::string error;
  ASSERT_TRUE(StateFile(save).Save("1|2|", error)) << error;
  // Both checks are needed: the victim is untouched, and the text did arrive at the save path.
  EXPECT_EQ(ReadFileBytes(victim), "precious");
  EXPECT_EQ(ReadFileBytes(save), "1|2|");
}

TEST(StateFile, PermissionsAreTheOwnersOnlyOrTheOldFilesOwn) {
  TempDir dir;
  const std::string save = dir.path + "/state.txt";
  std::string error;
  ASSERT_TRUE(StateFile(save).Save("a", error));
  EXPECT_EQ(ModeOf(save), 0600);
  // A mode changed by hand must outlive the next save, although that save puts a new file in the
  // old one's place.
  chmod(save.c_str(), 0640);
  ASSERT_TRUE(StateFile(save).Save("b", error));
  EXPECT_EQ(ModeOf(save), 0640);
}

// Each case puts something at the save path that is there but cannot be loaded.
struct Unreadable {
  const char* what;
  // Gets the full save path, in a fresh folder where nothing has that name yet.
  std::function<void(const std::string& save)> make;
  bool onlyWithoutRoot;  // permissions do not stop root
};

TEST(StateFile, AFileThatCannotBeReadIsSaidAndKept) {
  const Unreadable cases[] = {
      {"a folder", [](const std::string& s) { std::filesystem::create_directory(s); }, false},
      {"a FIFO", [](const std::string& s) { ASSERT_EQ(mkfifo(s.c_str(), 0600), 0); }, false},
      {"a link to an endless device",
       [](const std::string& s) { std::filesystem::create_symlink("/dev/zero", s); }, false},
      {"a file above the bound",
       [](const std::string& s) {
         // The unnamed stream closes at the end of its statement, so the two bytes are on disk
         // before the resize fills up with zeros to one byte past the bound.
         std::ofstream(s) << "1|";
         std::filesystem::resize_file(s, StateFile::kMaxBytes + 1);
       },
       false},
      {"a file without read permission",
       [](const std::string& s) {
         std::ofstream(s) << "1|2|";
         chmod(s.c_str(), 0);
       },
       true},
  };
  for (const Unreadable& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.onlyWithoutRoot && geteuid() == 0) continue;
    TempDir dir;
    const std::string save = dir.path + "/state.txt";
    c.make(save);
    struct stat before;
    // lstat describes a link itself, not its target, so a link replaced by a plain file would
    // show.
    ASSERT_EQ(lstat(save.c_str(), &before), 0);
    StateFile f(save);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(f.Load(), "");  // and at once: a FIFO must not block
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("cannot read the saved game " + save), std::string::npos) << said;
    // Exactly one newline: the whole complaint is a single line.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_TRUE(f.keepsUnreadableFile());
    std::string error;
    // The same object must be used: its failed load is what makes this save refuse.
    EXPECT_FALSE(f.Save("0|0|", error));
    EXPECT_NE(error.find("not replaced"), std::string::npos) << error;
    struct stat after;
    ASSERT_EQ(lstat(save.c_str(), &after), 0);
    // A rename over the path would change the inode and a truncation the size; both being equal
    // means the entry was left as it was.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_size, before.st_size);
    EXPECT_EQ(Names(dir.path), std::set<std::string>{"state.txt"});
  }
}

TEST(StateFile, AFileRightAtTheBoundLoads) {
  TempDir dir;
  const std::string save = dir.path + "/state.txt";
  std::ofstream(save) << "1|";
  std::filesystem::resize_file(save, StateFile::kMaxBytes);
  StateFile f(save);
  // The bound is inclusive: kMaxBytes loads whole, with its zero bytes, while one byte more is
  // refused in the test above.
  EXPECT_EQ(f.Load().size(), StateFile::kMaxBytes);
  EXPECT_FALSE(f.keepsUnreadableFile());
}

TEST(StateFile, TempFilesOfKilledRunsGoAtTheNextLoad) {
  TempDir dir;
  const std::string save = dir.path + "/state.txt";
  const std::string dead = std::to_string(DeadPid());
  // The full pattern: the file's name, ".tmp.", the number of an ended process, and six letters or
  // digits.
  const std::string stale = "state.txt.tmp." + dead + ".a1B2c3";
  const std::set<std::string> kept = {
      "state.txt.tmp.1.a1B2c3",              // a process that still runs
      "state.txt.tmp",                       // not our pattern: too short,
      "state.txt.tmp." + dead + ".a1B2c",    // five random characters,
      "state.txt.tmp." + dead + ".a1B2c3x",  // seven,
      "state.txt.tmp.x" + dead + ".a1B2c3",  // not a number,
      "state.txt.tmp." + dead + ".a1-2c3",   // not letters and digits,
      "other.txt.tmp." + dead + ".a1B2c3",   // another file's
      "state.txt",
  };
  // Every file here holds "x", the state file too, which is why the load gives "x".
  for (const std::string& name : kept) std::ofstream(dir.path + "/" + name) << "x";
  std::ofstream(dir.path + "/" + stale) << "half a sa";
  StateFile f(save);
  EXPECT_EQ(f.Load(), "x");
  // Equality checks both ways: the stale file is gone and no near miss went with it.
  EXPECT_EQ(Names(dir.path), kept);
}

TEST(DataPaths, OnlyPlainRelativePathsInsideTheDataFolder) {
  EXPECT_EQ(ResolveAssetPath("/d", "fonts/editundo-hd.png"), "/d/fonts/editundo-hd.png");
  EXPECT_EQ(ResolveAssetPath("/d/", "sfx/001.wav"), "/d/sfx/001.wav");
  // Two dots are refused only as a whole path component, not inside a name.
  EXPECT_EQ(ResolveAssetPath("/d", "a..b/c..png"), "/d/a..b/c..png");
  // "a/.." would stay inside the folder and is refused all the same: the rule looks at components,
  // not at where the path ends up.
  for (const char* bad : {"", "/etc/passwd", "../x.png", "sfx/../../x", "a/..", "..", "\\x"})
    EXPECT_EQ(ResolveAssetPath("/d", bad), "") << bad;
}

TEST(DataPaths, DefaultFolderSearch) {
  // exe: the program's folder as the platform reports it (with its trailing slash).
  struct Case {
    std::vector<const char*> folders;  // made under a fresh temporary folder
    const char* requested;
    const char* chosen;  // relative to the temporary folder, or as given
  };
  // Each case takes away the folder chosen before it, which shows the order: the requested one,
  // share/games/gobblox next to the program's folder, data inside it, then the fallback argument.
  // "given" is never created, so a requested folder is taken without a look at the disk.
  const Case cases[] = {
      {{"usr/games", "usr/share/games/gobblox", "usr/games/data", "opt/share"}, "given", "given"},
      {{"usr/games", "usr/share/games/gobblox", "usr/games/data", "opt/share"},
       "",
       "usr/share/games/gobblox"},
      {{"usr/games", "usr/games/data", "opt/share"}, "", "usr/games/data"},
      {{"usr/games", "opt/share"}, "", "opt/share"},
      {{"usr/games"}, "", "usr/games/data"},  // nothing found: named in the loading messages
  };
  for (const Case& c : cases) {
    TempDir dir;
    for (const char* f : c.folders) std::filesystem::create_directories(dir.path + "/" + f);
    const std::string chosen =
        ChooseDataDir(c.requested, dir.path + "/usr/games/", dir.path + "/opt/share");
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
      "width=800\nheight=600\n",  // a line missing
      "width=800\nheight=600\nfullscreen=2\n",
      "width=800\nheight=6OO\nfullscreen=0\n",
      "width=800\nheight=600\nfullscreen=0\nzoom=2\n",  // unknown
      "width=800\nheight=600\nfullscreen=0\ngarbage\n",
      "width=99999999999\nheight=600\nfullscreen=0\n",  // overflow
      "\x89PNG\r\n",
  };
  for (const char* text : damaged) {
    // Recognisable values: several of these texts begin with a good width line, so a parser that
    // stored fields as it read them would change the width before it failed.
    WindowState out{1, 2, true};
    EXPECT_FALSE(ParseWindowState(text, out)) << text;
    EXPECT_EQ(out.width, 1) << "left alone: " << text;
  }
}

TEST(WindowState, AbsurdSizesAreClamped) {
  struct Case {
    // Each side is clamped on its own, from 320x240 up to the desktop's size. With a desktop of
    // 100x50, below that minimum, the upper limit is not taken from it: 2000 stays and 100 becomes
    // 240.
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
  // Opening the stream empties the good file first, so what is left is one line of the three
  // needed.
  std::ofstream(path) << "width=9";
  const WindowState damaged = LoadWindowState(path, problem);
  EXPECT_EQ(damaged.width, 640);
  EXPECT_NE(problem.find(path), std::string::npos);
  EXPECT_EQ(problem.find('\n'), std::string::npos);
}

TEST(UserFiles, EveryPackIsListedWhateverItsNameAndOneListingSweepsTheFolder) {
  TempDir dir;
  UserFiles files(dir.path + "/");
  // The last name is 75 bytes long. Each file will hold its own name, so a load that mixes two up
  // shows.
  const std::vector<std::string> names = {".leading dot.pack", "caf\xC3\xA9.pack",
                                          "control\x01.pack", "my pack.pack",
                                          std::string(70, 'e') + ".pack"};
  std::string error;
  for (const std::string& name : names)
    ASSERT_TRUE(files.Save("packs/" + name, name, error)) << error;
  // Temporary files of writes: one of a process that is gone, one of a process that runs.
  const std::string stale = "my pack.pack.tmp." + std::to_string(DeadPid()) + ".abcdef";
  // The parent is a running process other than this one, as another copy of the game would be.
  const std::string live = "my pack.pack.tmp." + std::to_string(getppid()) + ".ghijkl";
  std::ofstream(dir.path + "/packs/" + stale) << "x";
  std::ofstream(dir.path + "/packs/" + live) << "x";
  // Sorted by bytes, which puts the leading dot first and "caf" before "control".
  std::vector<std::string> sorted = names;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(files.List("packs", ".pack"), sorted);
  for (const std::string& name : names) EXPECT_EQ(files.Load("packs/" + name), name);
  // The listing could not show this: temporary names do not end in ".pack", so it leaves them out
  // whether or not they were deleted.
  const std::set<std::string> left = Names(dir.path + "/packs");
  EXPECT_EQ(left.count(stale), 0u);
  EXPECT_EQ(left.count(live), 1u);
}

TEST(UserFiles, KeepsOwnFilesInTheirFolderAndNeverReplacesOneItCannotRead) {
  TempDir dir;
  UserFiles files(dir.path + "/");
  // "a/b/c" stays inside and is still refused, while "packs/mine.pack" is taken: one folder deep
  // is the limit.
  for (const char* bad : {"../x.pack", "/etc/passwd", "packs/../../x", "..", "a/b/c", "", "a/"})
    EXPECT_FALSE(UserFiles::SafeName(bad)) << bad;
  std::string error;
  ASSERT_TRUE(files.Save("packs/mine.pack", "Mine\n", error)) << error;  // the folder is made
  ASSERT_TRUE(files.Save("packs/notes.txt", "x", error)) << error;
  EXPECT_FALSE(files.Save("../out.pack", "x", error));
  EXPECT_EQ(files.Load("packs/mine.pack"), "Mine\n");
  EXPECT_EQ(files.List("packs", ".pack"), std::vector<std::string>{"mine.pack"});
  // A folder where a file should be cannot be read: it is left alone from then on.
  std::filesystem::create_directory(dir.path + "/own-results.txt");
  EXPECT_EQ(files.Load("own-results.txt"), "");
  EXPECT_FALSE(files.Save("own-results.txt", "x", error));
  EXPECT_NE(error.find("not replaced"), std::string::npos) << error;
}

// The player's own files (packs, own-results.txt) are changed only under the save lock the copies
// of the game share, into what the file holds at that moment.
TEST(UserFilesUnderTheLock, ChangedIntoWhatTheFileHoldsAndNeverWithoutTheLock) {
  TempDir dir;
  const std::string save = dir.path + "/state.txt", pack = dir.path + "/packs/a.pack";
  CommandLine options;
  options.headless = true;
  options.saveFile = save;
  SdlPlatform platform(options, GOBBLOX_DATA);
  std::string error;
  ASSERT_TRUE(platform.Open(error)) << error;
  const auto addA = [](const std::string& text) { return text + "A"; };

  {  // Another copy holds the lock: refused at once, nothing written.
    // The lock goes by the state file's path although a pack is being changed: one lock covers all
    // the player's files. That it can be taken here shows the open platform does not hold it
    // between updates.
    SaveLock other(save);
    ASSERT_TRUE(other.Lock());
    EXPECT_FALSE(platform.UpdateUserFile("packs/a.pack", addA, error));
    EXPECT_NE(error.find("another copy of the game is saving"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(pack));
  }
  // Free: changed from what the file holds, with the lock held all the while.
  ASSERT_TRUE(platform.UpdateUserFile("packs/a.pack", addA, error)) << error;
  // The file now holds "AB", behind the platform's back.
  std::ofstream(pack, std::ios::app) << "B";  // another copy's change
  bool heldMeanwhile = false;
  ASSERT_TRUE(platform.UpdateUserFile(
      "packs/a.pack",
      [&](const std::string& text) {
        SaveLock other(save);
        // A second lock object in the same process must be shut out too, or this check would mean
        // nothing. Lock gives false while the update holds it.
        heldMeanwhile = !other.Lock(0);
        return text + "C";
      },
      error))
      << error;
  // It began as false, so this also proves that the change function ran.
  EXPECT_TRUE(heldMeanwhile);
  // A from the first update, B from the other copy, C from the second; text remembered from the
  // first update would have given "AC".
  EXPECT_EQ(ReadFileBytes(pack), "ABC");
}
