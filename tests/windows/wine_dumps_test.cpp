// The Windows program under Wine plays as the native one: every play script and every recorded
// solution gives the native run's dumps and screenshots byte for byte, and its sound within one
// step of a 16-bit sample (the native libvorbis is built with -ffast-math, and MinGW's tanhf is
// not glibc's).
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "headless_run.h"
#include "recorded_solutions.h"
#include "room_case_name.h"
#include "room_player.h"
#include "wine.h"

namespace {

// Runs the script natively and under Wine with the same arguments, and expects the same files.
void ExpectSameOutputs(const std::string& script, const std::vector<std::string>& args) {
  HeadlessRun native, windows;
  AsWindowsCopy(windows);
  std::vector<std::string> withSound = args;
  withSound.insert(withSound.end(), {"--audio-out", "mix.wav"});
  ASSERT_EQ(native.Run(script, withSound), 0) << native.stderrText;
  ASSERT_EQ(windows.Run(script, withSound), 0) << windows.stderrText;
  EXPECT_EQ(windows.stderrText, native.stderrText);
  const std::vector<std::string> outputs = ScriptOutputs(script);
  ASSERT_FALSE(outputs.empty());
  for (const std::string& name : outputs) {
    ASSERT_TRUE(FileExists(windows.File(name))) << name << " not written under Wine";
    EXPECT_TRUE(ReadFileBytes(windows.File(name)) == ReadFileBytes(native.File(name)))
        << name << " differs from the native one";
  }
  const WavDifference d = CompareWavs(native.File("mix.wav"), windows.File("mix.wav"));
  EXPECT_GE(d.largest, 0) << "the sound files differ in length or header";
  EXPECT_LE(d.largest, 1) << d.differing << " samples differ";
  std::printf("%ld samples differ by 1; native %.2f s, Wine %.2f s\n", d.differing, native.seconds,
              windows.seconds);
}

std::vector<std::string> PlayScripts() {
  std::vector<std::string> paths;
  for (const auto& e : std::filesystem::directory_iterator(std::string(GOBBLOX_SOURCE_DIR) +
                                                           "/tests/e2e_play/scripts"))
    paths.push_back(e.path().string());
  std::sort(paths.begin(), paths.end());
  return paths;
}

class WindowsScript : public ::testing::TestWithParam<std::string> {};

TEST_P(WindowsScript, GivesTheNativeDumpsShotsAndSound) {
  if (const std::string why = NoWindowsRun(); !why.empty()) GTEST_SKIP() << why;
  ExpectSameOutputs(ReadFileBytes(GetParam()), WarpOfScript(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(PlayScripts, WindowsScript, ::testing::ValuesIn(PlayScripts()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           return std::filesystem::path(info.param).stem().string();
                         });

struct Room {
  int pack, level;
};

std::vector<Room> SolvedRooms() {
  std::string error;
  const SolutionTable table = solver::ReadSolutions(
      std::string(GOBBLOX_SOURCE_DIR) + "/tests/solutions/solutions.txt", error);
  std::vector<Room> rooms;
  for (const SolutionTable::Room& r : table.Rooms()) rooms.push_back({r.pack, r.level});
  return rooms;
}

class WindowsSolution : public ::testing::TestWithParam<Room> {};

// H plays the room's recorded solution (the solution demonstration); the dumps before, on the
// clearing frame and after the room is back, and a shot of the cleared room, match.
TEST_P(WindowsSolution, ReplaysToTheNativeDumps) {
  if (const std::string why = NoWindowsRun(); !why.empty()) GTEST_SKIP() << why;
  const Room room = GetParam();
  const int frames = FramesToClear(room.pack, room.level);
  ASSERT_GT(frames, 0);
  constexpr int kH = 150;
  const int cleared = kH + frames - 1;
  std::ostringstream script;
  script << kH - 1 << " dump before.txt\n"
         << kH << " tap H\n"
         << cleared << " dump cleared.txt\n"
         << cleared << " shot cleared.png\n"
         << cleared + 150 << " dump after.txt\n";
  ExpectSameOutputs(script.str(),
                    {"--warp", std::to_string(room.pack), std::to_string(room.level)});
}

INSTANTIATE_TEST_SUITE_P(RecordedSolutions, WindowsSolution, ::testing::ValuesIn(SolvedRooms()),
                         RoomCaseName<Room>);

}  // namespace
