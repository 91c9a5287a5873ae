// The generated image sheets match what the game loads: file names at every density, pixel
// sizes that cut into the right frames, pictures in every frame the game draws and nothing in
// the others, and the same bytes on every run.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "densities.h"
#include "platform/sdl/video/image_file.h"

namespace fs = std::filesystem;

namespace {

struct Range {
  int first, last;
};

struct Sheet {
  const char* name;
  int frameW, frameH, frames;
  std::vector<Range> drawn;  // frames the game shows; every other frame must stay transparent
  int minPixels = 0;         // virtual pixels a shown frame covers at least (default 1/64 of it)
};

std::vector<Range> Mirrored(std::vector<Range> r) {
  const size_t n = r.size();
  for (size_t i = 0; i < n; ++i) r.push_back({r[i].first + 50, r[i].last + 50});
  return r;
}

const std::vector<Sheet>& Sheets() {
  static const std::vector<Sheet> sheets = {
      {"gobbo", 48, 48, 100, Mirrored({{0, 8}, {10, 18}, {20, 24}, {30, 34}, {40, 49}})},
      {"gfx", 32, 32, 100, {{2, 8}, {10, 13}, {30, 49}}},
      {"parts", 8, 8, 256, {{0, 255}}},
      {"menu", 256, 256, 4, {{0, 0}}},
      {"logo", 256, 128, 1, {{0, 0}}},
      {"BadgesA", 64, 64, 64, {{0, 63}}},
      {"common/Buttons", 64, 64, 16, {{0, 2}, {4, 10}, {12, 12}}},
      {"common/icons", 32, 32, 16, {{0, 3}, {6, 6}}},
      {"common/dpad", 32, 32, 16, {{0, 1}, {4, 6}, {9, 9}}},
      {"common/Testcard_Circle", 256, 256, 1, {{0, 0}}},
      {"common/ZentLogo", 256, 256, 1, {{0, 0}}},
      {"fonts/editundo", 16, 16, 128, {{1, 94}, {96, 108}, {112, 124}}, 2},  // "." is 2 x 2
  };
  return sheets;
}

// The application icon, drawn square at each size desktops ask for.
constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

bool Drawn(const Sheet& s, int frame) {
  for (const Range& r : s.drawn)
    if (frame >= r.first && frame <= r.last) return true;
  return false;
}

std::string Bytes(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

std::string RunCommand(const std::string& command, int* status = nullptr) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buf[4096];
  for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
  const int rc = pclose(pipe);
  if (status) *status = rc;
  return out;
}

class ImageSheets : public ::testing::Test {
 protected:
  static fs::path Root() {
    return fs::temp_directory_path() / ("gobblox_artgen_" + std::to_string(getpid()));
  }
  // What the generator drew for the build: its run into the data folder the game plays from.
  static fs::path Built() { return fs::path(GOBBLOX_DATA); }
  // A fresh run of the generator into Root()/name, made once per test process.
  static fs::path Generated(const char* name) {
    const fs::path dir = Root() / name;
    if (!fs::exists(dir))
      std::system(
          (std::string("\"") + GOBBLOX_ARTGEN + "\" \"" + dir.string() + "\" >/dev/null").c_str());
    return dir;
  }
  static void TearDownTestSuite() { fs::remove_all(Root()); }

  struct Cell {
    long visible, coloured;  // pixel counts
    double centreX;          // horizontal centre of mass, pixels from the cell's left edge
    double light;            // mean brightness of the visible pixels, 0-255
  };
  // Every frame cell of the file, row by row over the whole image, as the generator's frame-stats
  // tool reads it (the tests read no PNG themselves).
  static std::vector<Cell> FrameCoverage(const fs::path& file, int fw, int fh, int* w, int* h) {
    std::istringstream in(RunCommand("\"" + std::string(GOBBLOX_ARTGEN) + "\" --frame-stats \"" +
                                     file.string() + "\" " + std::to_string(fw) + " " +
                                     std::to_string(fh)));
    std::vector<Cell> cells;
    in >> *w >> *h;
    for (Cell c; in >> c.visible >> c.coloured >> c.centreX >> c.light;) cells.push_back(c);
    return cells;
  }
};

TEST_F(ImageSheets, EveryDensityCutsIntoTheFramesTheGameLoads) {
  const fs::path first = Built();
  for (const Sheet& s : Sheets()) {
    int baseW = 0, baseH = 0;
    for (const auto& d : kDensities) {
      const fs::path file = first / (std::string(s.name) + d.suffix + ".png");
      SCOPED_TRACE(file.string());
      ASSERT_TRUE(fs::exists(file));
      const int fw = s.frameW * d.factor, fh = s.frameH * d.factor;
      int w = 0, h = 0;
      const std::vector<Cell> cover = FrameCoverage(file, fw, fh, &w, &h);
      // The platform cuts frames by frame size over the image width, left to right, top to bottom.
      EXPECT_EQ(w % fw, 0);
      EXPECT_EQ(h % fh, 0);
      ASSERT_GE(static_cast<int>(cover.size()), s.frames);
      EXPECT_LT(static_cast<int>(cover.size()) - s.frames, w / fw) << "a whole spare row";
      if (d.factor == 1) {
        baseW = w, baseH = h;
      } else {
        EXPECT_EQ(w, baseW * d.factor);
        EXPECT_EQ(h, baseH * d.factor);
      }
      if (std::string(s.name) ==
          "gobbo")  // 50-99 are the mirror images of 0-49 (up to edge rounding)
        for (int f = 0; f < 50; ++f) {
          EXPECT_NEAR(cover[f].visible, cover[f + 50].visible, 2 + cover[f].visible / 100)
              << "frame " << f;
          EXPECT_NEAR(cover[f].centreX + cover[f + 50].centreX, cover[f].visible ? fw : 0, 0.1)
              << "frame " << f;
        }
      for (int f = 0; f < static_cast<int>(cover.size()); ++f) {
        const int least =
            (s.minPixels ? s.minPixels : s.frameW * s.frameH / 64) * d.factor * d.factor;
        if (f < s.frames && Drawn(s, f))
          EXPECT_GE(cover[f].visible, least) << "frame " << f << " is (nearly) empty";
        else
          EXPECT_EQ(cover[f].visible, 0)
              << "frame " << f << " is never drawn and should be transparent";
      }
    }
  }
}

TEST_F(ImageSheets, TwoRunsWriteTheSameBytes) {
  const fs::path first = Built(), second = Generated("again");
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(first)) {
    if (entry.path().extension() != ".png") continue;
    SCOPED_TRACE(entry.path().string());
    const std::string a = Bytes(entry.path());
    EXPECT_FALSE(a.empty());
    EXPECT_TRUE(a == Bytes(second / fs::relative(entry.path(), first)));
    ++files;
  }
  EXPECT_EQ(files, static_cast<int>(Sheets().size()) * 3 + static_cast<int>(std::size(kIconSizes)));
}

TEST_F(ImageSheets, TintedPiecesAreGrey) {
  const fs::path first = Built();
  // The game tints font letters and sparks with the draw colour; any hue of their own would
  // spoil the tint. The pad buttons and keycaps of the font keep their colours.
  struct {
    const char* name;
    int frameSize, lastGrey;
  } const tinted[] = {{"fonts/editundo", 16, 94}, {"parts", 8, 255}};
  for (const auto& t : tinted) {
    for (const auto& d : kDensities) {
      SCOPED_TRACE(std::string(t.name) + d.suffix);
      int w = 0, h = 0;
      const auto cells = FrameCoverage(first / (std::string(t.name) + d.suffix + ".png"),
                                       t.frameSize * d.factor, t.frameSize * d.factor, &w, &h);
      ASSERT_GT(static_cast<int>(cells.size()), t.lastGrey);
      for (int f = 0; f <= t.lastGrey; ++f) EXPECT_EQ(cells[f].coloured, 0) << "frame " << f;
    }
  }
}

TEST_F(ImageSheets, TestCardIsDarkWhereTheCreditsRoll) {
  // The credits roll white lines within 56 pixels of the card's centre, and the quit question
  // writes over the same middle at three times the size: those rows must be dark; the colour bars
  // above and the grey steps below keep it a test card.
  const fs::path first = Built();
  for (const auto& d : kDensities) {
    SCOPED_TRACE(d.suffix);
    const int strip = 8 * d.factor;  // cut the card into full-width strips 8 virtual pixels high
    int w = 0, h = 0;
    const auto strips =
        FrameCoverage(first / (std::string("common/Testcard_Circle") + d.suffix + ".png"),
                      256 * d.factor, strip, &w, &h);
    ASSERT_EQ(static_cast<int>(strips.size()), 32);
    for (int i = 72 / 8; i < 184 / 8; ++i)
      EXPECT_LT(strips[i].light, 40) << "strip at y = " << i * 8;
    EXPECT_GT(strips[64 / 8].coloured, strips[64 / 8].visible / 2)
        << "colour bars just above the band";
    EXPECT_GT(strips[184 / 8].light, 80) << "grey steps just below the band";
    EXPECT_LT(strips[184 / 8].coloured, strips[184 / 8].visible / 50)
        << "grey, up to the circle's rim";
  }
}

TEST_F(ImageSheets, IconsAreRoundFacesAndTheSmallestIsSharp) {
  const fs::path first = Built();
  for (const int size : kIconSizes) {
    const fs::path file = first / "icons" / ("gobblox-" + std::to_string(size) + ".png");
    SCOPED_TRACE(file.string());
    ImagePixels icon;
    ASSERT_TRUE(ReadImageFile(file.string(), icon));
    EXPECT_EQ(icon.width, size);
    EXPECT_EQ(icon.height, size);
    long solid = 0, partial = 0, white = 0;
    for (const uint32_t px : icon.rgba) {
      const uint32_t a = px & 255;
      solid += a == 255;
      partial += a != 0 && a != 255;
      white += a == 255 && (px >> 8) == 0xffffff;
    }
    // A round face: most of the square but clear corners, with the whites of its eyes.
    EXPECT_GT(solid, size * size / 2);
    for (const int corner : {0, size - 1}) EXPECT_EQ(icon.At(corner, corner) & 255, 0u);
    EXPECT_EQ(icon.At(size / 2, size / 2) & 255, 255u);
    EXPECT_GT(white, size * size / 30);
    // Edge smoothing would blur the smallest size into mush: there every pixel is on or off.
    if (size == 16) {
      EXPECT_EQ(partial, 0);
    }
  }
}

TEST(ArtgenCommandLine, UnwritableFolderIsReported) {
  int status = 0;
  const std::string err =
      RunCommand("\"" + std::string(GOBBLOX_ARTGEN) + "\" /dev/null/art 2>&1", &status);
  EXPECT_NE(status, 0);
  EXPECT_NE(err.find("cannot"), std::string::npos) << err;
}

TEST(ArtgenCommandLine, OptionsAreNeverTakenForTheDataFolder) {
  struct Case {
    const char* args;
    int status;          // exit status
    const char* stream;  // where the usage line goes: "out" or "err"
  };
  const Case cases[] = {
      {"--help", 0, "out"},
      {"-h", 0, "out"},
      {"--hepl", 2, "err"},
      {"-x", 2, "err"},
      {"--contact-sheets", 2, "err"},  // its folder is missing
      {"", 2, "err"},
      {"one two", 2, "err"},
  };
  const fs::path dir =
      fs::temp_directory_path() / ("gobblox_artgen_args_" + std::to_string(getpid()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    fs::remove_all(dir);
    fs::create_directories(dir);
    const bool toOut = std::string(c.stream) == "out";
    int status = 0;
    const std::string text =
        RunCommand("cd \"" + dir.string() + "\" && \"" + GOBBLOX_ARTGEN + "\" " + c.args +
                       (toOut ? " 2>/dev/null" : " 2>&1 >/dev/null"),
                   &status);
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, c.status);
    EXPECT_NE(text.find("usage: artgen DATA_DIR"), std::string::npos) << text;
    EXPECT_TRUE(fs::is_empty(dir)) << "nothing is written for a mistaken command line";
  }
  fs::remove_all(dir);
}

}  // namespace
