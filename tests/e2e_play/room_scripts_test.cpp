// Rooms cleared by their scripts in the real game, headless: the five of pack 1, whose dump after
// each room shows the next room built (and after the last one, the run filed and the menu), and a
// few rooms of later packs, each played from its own warp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "headless_run.h"
#include "levels/level_table.h"
#include "room_case_name.h"

namespace {

std::string Script(int pack, int room) {
  return ReadFileBytes(std::string(GOBBLOX_SOURCE_DIR) + "/tests/e2e_play/scripts/pack" +
                       std::to_string(pack) + "_room" + std::to_string(room) + ".txt");
}

// The map value a grid character becomes: 0 empty, the block's value, or -1 for any wall.
int Expected(char c) {
  if (c == '0' || c == 'S') return 0;
  if (c >= 'A' && c <= 'J') return 30 + (c - 'A');
  if (c >= 'a' && c <= 'j') return 40 + (c - 'a');
  return -1;  // a wall, shaded or not
}

void ExpectRoomBuilt(const DumpMap& dump, int pack, int level) {
  const std::string grid = LevelDat(pack, level);
  for (int r = 0; r < kLevelRows; ++r) {
    const auto it = dump.find("tiles." + std::to_string(20 + r));
    ASSERT_NE(it, dump.end());
    std::istringstream row(it->second);
    std::string value;
    for (int x = 0; std::getline(row, value, ','); ++x) {
      if (x < 20 || x > 44) continue;
      const int want = Expected(grid[r * kLevelCols + (x - 20)]);
      const int got = std::stoi(value);
      if (want < 0)
        EXPECT_TRUE(got >= 5 && got <= 18) << "wall at " << x << "," << 20 + r << " is " << got;
      else
        EXPECT_EQ(got, want) << "cell " << x << "," << 20 + r;
    }
  }
}

// The update in which the warp starts the run (29 when the scripts were written): a probe run
// dumps every early update. The scripts are shifted by any difference, so that a loader with
// more or fewer steps leaves them valid.
int RunStartUpdate() {
  static int start = [] {
    std::string probe;
    for (int t = 1; t <= 60; ++t)
      probe += std::to_string(t) + " dump d" + std::to_string(t) + ".txt\n";
    HeadlessRun run;
    if (run.Run(probe, {"--warp", "1", "1"}) != 0) return -1;
    for (int t = 1; t <= 60; ++t)
      if (run.Dump("d" + std::to_string(t) + ".txt")["screenMode"] == "10") return t;
    return -1;
  }();
  return start;
}

// Adds delta to the update number that starts every command line.
std::string Shifted(const std::string& script, int delta) {
  std::istringstream in(script);
  std::string out, line;
  while (std::getline(in, line)) {
    size_t digits = 0;
    while (digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits]))) ++digits;
    if (digits > 0)
      line = std::to_string(std::stoi(line.substr(0, digits)) + delta) + line.substr(digits);
    out += line + "\n";
  }
  return out;
}

// The largest sample magnitude in the data chunk of a 16-bit WAV file (-1 without one).
int LoudestSample(const std::string& wav) {
  const size_t data = wav.find("data", 12);
  if (data == std::string::npos) return -1;
  int loudest = 0;
  for (size_t i = data + 8; i + 1 < wav.size(); i += 2) {
    const auto v =
        static_cast<int16_t>(static_cast<uint8_t>(wav[i]) | static_cast<uint8_t>(wav[i + 1]) << 8);
    loudest = std::max(loudest, std::abs(static_cast<int>(v)));
  }
  return loudest;
}

class Pack1Room : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(Pack1Room, ItsScriptClearsItAndTheNextRoomIsBuilt) {
  const int room = GetParam();
  const int start = RunStartUpdate();
  ASSERT_GT(start, 0) << "the warp never started a run";
  const std::string script = Shifted(Script(1, room), start - 29);
  ASSERT_FALSE(script.empty());
  HeadlessRun run;
  ASSERT_EQ(run.Run(script, {"--warp", "1", std::to_string(room), "--audio-out", "mix.wav"}), 0)
      << run.stderrText;

  ASSERT_EQ(run.Dump("start.txt").at("screenMode"), "10");
  // Fanfares landing on pops and music: the mix never reaches full scale.
  const int loudest = LoudestSample(ReadFileBytes(run.File("mix.wav")));
  EXPECT_GT(loudest, 10000);
  EXPECT_LT(loudest, 32767);

  const DumpMap after = run.Dump("after.txt");
  EXPECT_EQ(after.at("levelReached"), std::to_string(room));
  if (room == 1) {
    EXPECT_EQ(after.at("tutorialStep"), "5");  // the first room's route follows every hint
  }
  if (room < 5) {
    EXPECT_EQ(after.at("levelNumber"), std::to_string(room + 1));
    EXPECT_EQ(after.at("gameOver"), "0");
    ExpectRoomBuilt(after, 1, room + 1);
    EXPECT_TRUE(FileExists(run.File("room" + std::to_string(room) + "_next.png")));
  } else {
    EXPECT_EQ(after.at("gameOver"), "1");
    const DumpMap menu = run.Dump("menu.txt");
    EXPECT_EQ(menu.at("screenMode"), "1");
    EXPECT_EQ(menu.at("scoreTable").substr(0, 2), "5,");  // the best result of pack 1, filed
  }
  for (const char* shot : {"_start.png", "_pop.png", "_complete.png"})
    EXPECT_TRUE(FileExists(run.File("room" + std::to_string(room) + shot))) << shot;
}

INSTANTIATE_TEST_SUITE_P(Rooms, Pack1Room, ::testing::Values(1, 2, 3, 4, 5));

// Later rooms: a shaft filled by eating and spitting down (4-1), a tunnel under a row of four
// colours (6-4), a room with no start cell where the player drops in at the first empty cell
// (7-3), and a wall of blocks that falls as it pops (8-4).
struct LaterRoomCase {
  int pack, level;
};

class LaterRoom : public ::testing::TestWithParam<LaterRoomCase> {};

TEST_P(LaterRoom, ItsScriptClearsItAndTheNextRoomIsBuilt) {
  const auto [pack, room] = GetParam();
  const int start = RunStartUpdate();
  ASSERT_GT(start, 0) << "the warp never started a run";
  HeadlessRun run;
  ASSERT_EQ(run.Run(Shifted(Script(pack, room), start - 29),
                    {"--warp", std::to_string(pack), std::to_string(room)}),
            0)
      << run.stderrText;
  const DumpMap after = run.Dump("after.txt");
  EXPECT_EQ(after.at("levelReached"), std::to_string(room));
  EXPECT_EQ(after.at("levelNumber"), std::to_string(room + 1));
  EXPECT_EQ(after.at("gameOver"), "0");
  ExpectRoomBuilt(after, pack, room + 1);
  EXPECT_TRUE(FileExists(run.File("complete.png")));
}

INSTANTIATE_TEST_SUITE_P(Rooms, LaterRoom,
                         ::testing::Values(LaterRoomCase{4, 1}, LaterRoomCase{6, 4},
                                           LaterRoomCase{7, 3}, LaterRoomCase{8, 4}),
                         RoomCaseName<LaterRoomCase>);
