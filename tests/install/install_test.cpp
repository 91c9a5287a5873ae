// The installed game: `cmake --install` into a DESTDIR lays out the program and its data where
// Debian puts games, the desktop entry, icons, metadata, manual page, licence and changelog; the
// tree runs wherever it is moved; the Debian package declares the libraries the program needs and
// nothing the build alone uses, and lintian finds nothing in it.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "headless_run.h"
#include "input/controls.h"
#include "platform/sdl/video/image_file.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kAppId = "io.github.gobblox.Gobblox";
constexpr const char* kPrefix = "/opt/gobblox";
constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

bool Have(const char* tool) {
  return std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) == 0;
}

std::string Squeezed(const std::string& text) {
  return std::regex_replace(text, std::regex("\\s+"), " ");
}

class Installed : public ::testing::Test {
 protected:
  // Runs a tool inside run.dir; its output lands in run.stdoutText and run.stderrText.
  int Tool(const std::string& program, const std::vector<std::string>& args) {
    run.program = program;
    const int status = run.RunArgs(args);
    run.program.clear();
    return status;
  }
  void SetUp() override {
    setenv("DESTDIR", run.File("dest").c_str(), 1);  // the child's install root
    const int status = Tool(GOBBLOX_CMAKE, {"--install", GOBBLOX_BUILD_DIR, "--prefix", kPrefix});
    unsetenv("DESTDIR");
    ASSERT_EQ(status, 0) << run.stderrText;
    root = run.File("dest") + kPrefix;
  }
  // Runs the game at `program` headless on a script, without --data; returns the dump.
  DumpMap PlayMenu(const std::string& program) {
    const std::string script = run.File("menu.txt");
    std::FILE* f = std::fopen(script.c_str(), "w");
    std::fputs("200 dump d.txt\n200 shot menu.png\n", f);
    std::fclose(f);
    EXPECT_EQ(Tool(program, {"--headless", "--save-file", run.saveFile, "--script", script}), 0)
        << run.stderrText;
    return run.Dump("d.txt");
  }
  // The installed manual page, uncompressed beside the run; empty when gzip fails.
  std::string ManualPage() {
    if (Tool("gzip", {"-dc", root + "/share/man/man6/gobblox.6.gz"}) != 0) return "";
    const std::string page = run.File("gobblox.6");
    std::FILE* f = std::fopen(page.c_str(), "wb");
    std::fwrite(run.stdoutText.data(), 1, run.stdoutText.size(), f);
    std::fclose(f);
    return page;
  }
  HeadlessRun run;
  std::string root;  // the installed prefix inside the DESTDIR
};

TEST_F(Installed, EveryFileInItsPlaceAndIconsAtTheirSizes) {
  const std::string files[] = {
      "games/gobblox",
      "share/games/gobblox/gobbo-hd.png",
      "share/games/gobblox/sfx/heroic.ogg",
      std::string("share/applications/") + kAppId + ".desktop",
      std::string("share/metainfo/") + kAppId + ".metainfo.xml",
      "share/man/man6/gobblox.6.gz",
      "share/doc/gobblox/copyright",
      "share/doc/gobblox/changelog.gz",
  };
  for (const std::string& f : files) EXPECT_TRUE(FileExists(root + "/" + f)) << f;
  EXPECT_FALSE(FileExists(root + "/share/games/gobblox/.stamp"));
  for (const int size : kIconSizes) {
    const std::string px = std::to_string(size);
    ImagePixels icon;
    EXPECT_TRUE(ReadImageFile(
        root + "/share/icons/hicolor/" + px + "x" + px + "/apps/" + kAppId + ".png", icon))
        << size;
    EXPECT_EQ(icon.width, size);
    EXPECT_EQ(icon.height, size);
  }
}

TEST_F(Installed, DesktopEntryAndMetadataPassTheirValidators) {
  const std::string entry = root + "/share/applications/" + kAppId + ".desktop";
  const std::string meta = root + "/share/metainfo/" + kAppId + ".metainfo.xml";
  const std::string entryText = ReadFileBytes(entry), metaText = ReadFileBytes(meta);
  // What the desktop and software centres look for, whatever the validators know.
  for (const char* line :
       {"Categories=Game;LogicGame;", "Exec=gobblox", "Icon=io.github.gobblox.Gobblox"})
    EXPECT_NE(entryText.find(line), std::string::npos) << line;
  for (const char* part :
       {"<launchable type=\"desktop-id\">io.github.gobblox.Gobblox.desktop", "<content_rating",
        "<screenshot", "<control>keyboard", "<control>gamepad", "<control>pointing",
        "<release version=\"" GOBBLOX_VERSION "\"", "<project_license>MIT</project_license>",
        "<metadata_license>CC0-1.0</metadata_license>"})
    EXPECT_NE(metaText.find(part), std::string::npos) << part;
  if (!Have("desktop-file-validate") || !Have("appstreamcli"))
    GTEST_SKIP()
        << "desktop-file-validate or appstreamcli is not installed (desktop-file-utils, appstream)";
  EXPECT_EQ(Tool("desktop-file-validate", {entry}), 0) << run.stdoutText << run.stderrText;
  EXPECT_EQ(run.stdoutText + run.stderrText, "");  // not even a hint
  EXPECT_EQ(Tool("appstreamcli", {"validate", "--no-net", meta}), 0)
      << run.stdoutText << run.stderrText;
}

TEST_F(Installed, ManualPageShowsEveryOptionAsHelpDoes) {
  if (!Have("groff")) GTEST_SKIP() << "no groff to read the manual page with (groff-base)";
  const std::string page = ManualPage();
  ASSERT_NE(page, "");
  ASSERT_EQ(Tool("groff", {"-man", "-Tascii", "-ww", "-z", page}), 0);
  EXPECT_EQ(run.stderrText, "") << "roff warnings";
  ASSERT_EQ(Tool("groff", {"-man", "-Tascii", "-P-cbou", "-rLL=100n", page}), 0);
  const std::string manual = Squeezed(run.stdoutText);
  ASSERT_EQ(Tool(root + "/games/gobblox", {"--help"}), 0);
  // Each option of --help with its text ("  --data DIR   the data folder ..."), wrapped lines
  // joined.
  const std::string help = std::regex_replace(run.stdoutText, std::regex("\n {20,}"), " ");
  const std::regex entry("^  (--[a-z-]+(?: [^ ]+(?: \\[[A-Z]+\\])?)?) +(.*)$",
                         std::regex::multiline);
  int options = 0;
  for (auto m = std::sregex_iterator(help.begin(), help.end(), entry); m != std::sregex_iterator();
       ++m, ++options)
    EXPECT_NE(manual.find(Squeezed((*m)[1].str() + " " + (*m)[2].str())), std::string::npos)
        << (*m)[0].str() << "\nnot in the manual page:\n"
        << manual;
  EXPECT_GE(options, 10);
}

// The controls come from the game's binding table (tests/game/controls_test.cpp presses every key
// it names); the manual page, --help and the README must show that table and no other.
TEST_F(Installed, ControlsInTheManualHelpAndReadmeAreTheGamesOwn) {
  const std::string readme = ReadFileBytes(std::string(GOBBLOX_SOURCE_DIR) + "/README.md");
  for (const ControlTable& t : ControlTables())
    EXPECT_NE(readme.find(ControlTableMarkdown(t)), std::string::npos)
        << "the README's table differs from the game's; build/manpage --readme prints it:\n"
        << ControlTableMarkdown(t);
  ASSERT_EQ(Tool(root + "/games/gobblox", {"--help"}), 0);
  EXPECT_NE(run.stdoutText.find(ControlsHelpText()), std::string::npos) << run.stdoutText;
  if (!Have("groff")) GTEST_SKIP() << "no groff to read the manual page with (groff-base)";
  const std::string page = ManualPage();
  ASSERT_NE(page, "");
  ASSERT_EQ(Tool("groff", {"-man", "-Tascii", "-P-cbou", "-rLL=100n", page}), 0);
  const std::string manual = Squeezed(run.stdoutText);
  for (const ControlTable& t : ControlTables())
    for (const ControlRow& r : t.rows) {
      for (const std::string& part : {ControlKeysText(r), PlainText(ControlText(r.action).c_str())})
        EXPECT_NE(manual.find(Squeezed(part)), std::string::npos) << part << "\nin\n" << manual;
    }
}

TEST_F(Installed, MovedTreeFindsItsDataWithoutTheBuild) {
  const std::string moved = run.File("elsewhere/games");
  fs::create_directories(fs::path(moved).parent_path());
  fs::rename(root, moved);
  fs::remove_all(run.File("dest"));
  DumpMap d = PlayMenu(moved + "/games/gobblox");
  EXPECT_EQ(d["loadStep"], "0");
  const std::string installedShot = ReadFileBytes(run.File("menu.png"));
  // The same picture as the build tree's program on the build's data.
  PlayMenu(GOBBLOX_BIN);
  EXPECT_FALSE(installedShot.empty());
  EXPECT_TRUE(installedShot == ReadFileBytes(run.File("menu.png")))
      << "the moved copy drew something else";
}

TEST(DebianPackage, DeclaresTheRuntimeLibrariesAndUnpacksIntoAWorkingGame) {
  if (!Have("dpkg-deb")) GTEST_SKIP() << "no dpkg-deb on this machine";
  HeadlessRun run;
  run.timeoutSeconds = 240;
  run.program = GOBBLOX_CPACK;
  ASSERT_EQ(run.RunArgs({"-G", "DEB", "-B", run.File("pkg"), "--config",
                         std::string(GOBBLOX_BUILD_DIR) + "/CPackConfig.cmake"}),
            0)
      << run.stdoutText << run.stderrText;
  std::string deb;
  for (const auto& e : fs::directory_iterator(run.File("pkg")))
    if (e.path().extension() == ".deb") deb = e.path().string();
  ASSERT_NE(deb, "");
  run.program = "dpkg-deb";
  ASSERT_EQ(run.RunArgs({"-I", deb}), 0) << run.stderrText;
  const std::string info = run.stdoutText;
  std::smatch depends;
  ASSERT_TRUE(std::regex_search(info, depends, std::regex("\n Depends: ([^\n]*)"))) << info;
  for (const char* lib : {"libsdl2-2.0-0", "libsdl2-image-2.0-0", "libstdc++6"})
    EXPECT_NE(depends[1].str().find(lib), std::string::npos) << lib << " in " << depends[1];
  for (const char* buildOnly : {"cairo", "vorbisenc", "gtest", "benchmark"})
    EXPECT_EQ(depends[1].str().find(buildOnly), std::string::npos)
        << buildOnly << " in " << depends[1];
  for (const char* field :
       {"\n Section: games\n", "\n Package: gobblox\n", "\n Version: " GOBBLOX_VERSION "\n",
        "\n Maintainer: The Gobblox team <", "\n Description: "})
    EXPECT_NE(info.find(field), std::string::npos) << field << " in\n" << info;
  EXPECT_NE(info.find("\n Homepage: https://"), std::string::npos) << info;
  ASSERT_EQ(run.RunArgs({"-c", deb}), 0);
  for (const std::string path :
       {"./usr/games/gobblox", "./usr/share/games/gobblox/gfx.png",
        "./usr/share/man/man6/gobblox.6.gz", "./usr/share/doc/gobblox/copyright",
        "./usr/share/doc/gobblox/changelog.gz",
        "./usr/share/applications/io.github.gobblox.Gobblox.desktop",
        "./usr/share/icons/hicolor/16x16/apps/io.github.gobblox.Gobblox.png",
        "./usr/share/metainfo/io.github.gobblox.Gobblox.metainfo.xml"})
    EXPECT_NE(run.stdoutText.find(" " + path + "\n"), std::string::npos) << path;
  ASSERT_EQ(run.RunArgs({"-x", deb, run.File("unpacked")}), 0);
  run.program = run.File("unpacked/usr/games/gobblox");
  EXPECT_EQ(run.RunArgs({"--headless", "--save-file", run.saveFile, "--ticks", "200"}), 0)
      << run.stderrText;
  EXPECT_EQ(run.stderrText.find("cannot"), std::string::npos) << run.stderrText;
  // --help names the data folder the unpacked program really reads.
  ASSERT_EQ(run.RunArgs({"--help"}), 0);
  EXPECT_NE(run.stdoutText.find(
                "The data folder in use: " +
                fs::canonical(run.File("unpacked/usr/share/games/gobblox")).string() + "\n"),
            std::string::npos)
      << run.stdoutText;
  // The copyright file in Debian's machine-readable form; the changelog names this version.
  EXPECT_EQ(
      ReadFileBytes(run.File("unpacked/usr/share/doc/gobblox/copyright"))
          .rfind("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n", 0),
      0u);
  run.program = "gzip";
  ASSERT_EQ(run.RunArgs({"-dc", run.File("unpacked/usr/share/doc/gobblox/changelog.gz")}), 0);
  EXPECT_EQ(run.stdoutText.rfind("gobblox (" GOBBLOX_VERSION ") ", 0), 0u) << run.stdoutText;

  // Debian's package checker: no error, no warning, not even a note or a pedantic hint; what it
  // would say and is meant is overridden in packaging/lintian-overrides, each with its reason.
  if (!Have("lintian")) GTEST_SKIP() << "no lintian to check the package with";
  run.program = "lintian";
  EXPECT_EQ(run.RunArgs(
                {"--pedantic", "--display-info", "--fail-on", "error,warning,info,pedantic", deb}),
            0)
      << run.stdoutText << run.stderrText;
  EXPECT_EQ(run.stdoutText, "");
}

}  // namespace
