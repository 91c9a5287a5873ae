// What the program writes stays within what its readers take: a recording within the script
// reader's bounds, a WAV file within the sizes its header can hold; and what it says of outside
// text is safe for a terminal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless_run.h"
#include "platform/sdl/input/input_devices.h"
#include "platform/sdl/input/session_recorder.h"
#include "platform/shared/printable.h"
#include "platform/shared/script.h"
#include "platform/shared/wav_writer.h"

namespace {

struct TempFile {
  std::string path = testing::TempDir() + "/gobblox-bounds-" + std::to_string(getpid());
  ~TempFile() { std::remove(path.c_str()); }
};

TEST(RecordingBounds, WhatTheRecorderWritesTheReaderTakes) {
  TempFile file;
  {
    SessionRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.Open(file.path, "# test\n", error)) << error;
    InputDevices input;
    recorder.Sample(1, input, 17000, 200);  // a window resized past the largest size
    input.MoveTouch(0, 1e7f, -3e9f);        // a mouse held and dragged far outside it
    recorder.Sample(2, input, 17000, 20000);
    input.MoveTouch(0, 10, 20);
    recorder.Sample(ScriptLimits::kMaxTick, input, 640, 480);
    input.MoveTouch(0, 30, 40);
    recorder.Sample(ScriptLimits::kMaxTick + 1, input, 640, 480);  // past the last update
  }
  const std::string text = ReadFileBytes(file.path);
  Script script;
  std::string error;
  ASSERT_TRUE(ParseScript(text, "rec.txt", script, error)) << error << "\n" << text;
  EXPECT_NE(text.find("1 size 16384 200\n"), std::string::npos) << text;
  EXPECT_NE(text.find("2 mouse 100000 -100000\n"), std::string::npos) << text;
  EXPECT_NE(text.find("2 size 16384 16384\n"), std::string::npos) << text;
  EXPECT_NE(text.find(std::to_string(ScriptLimits::kMaxTick) + " mouse 10 20\n"), std::string::npos)
      << text;
  EXPECT_EQ(text.find("mouse 30 40"), std::string::npos) << text;
}

TEST(WavBounds, SoundPastTheLimitIsRefusedAndTheFileStaysWhole) {
  TempFile file;
  WavWriter wav;
  ASSERT_TRUE(wav.Open(file.path, 8 * WavWriter::kBytesPerFrame));
  const int16_t frames[10 * 2] = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_TRUE(wav.Write(frames, 6));
  EXPECT_FALSE(wav.Write(frames, 3));  // 9 frames would pass the 8 it may hold
  EXPECT_NE(wav.error().find("is full"), std::string::npos) << wav.error();
  EXPECT_FALSE(wav.Write(frames, 1));  // nothing more once it failed
  EXPECT_FALSE(wav.Close());
  const std::string bytes = ReadFileBytes(file.path);
  ASSERT_EQ(bytes.size(), 44u + 6u * 4u);
  EXPECT_EQ(static_cast<unsigned char>(bytes[40]), 24);  // the sizes match what is there
  EXPECT_EQ(static_cast<unsigned char>(bytes[4]), 36 + 24);
}

}  // namespace

namespace {

TEST(Printable, ControlBytesAreShownEscapedAndTheRestKept) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"plain/path.txt", "plain/path.txt"},
      {"a\nb\rc\td", "a\\nb\\rc\\td"},
      {std::string("\x1b[2J\x07") + '\0' + "\x7f", "\\x1b[2J\\x07\\x00\\x7f"},
      {"caf\xc3\xa9 \\x41", "caf\xc3\xa9 \\x41"},  // UTF-8 and backslashes as they are
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Printable(c.in), c.out);
    EXPECT_EQ(Printable(Printable(c.in)), c.out);  // escaping twice changes nothing
  }
}

// What the program says of outside text never carries a raw control byte to the terminal.
TEST(Printable, MessagesAboutOutsideTextCarryNoControlBytes) {
  const std::string nasty = "x\x1b[2J\ny";
  const std::vector<std::vector<std::string>> runs = {
      {"--bogus" + nasty},
      {"--headless", "--warp", nasty},
      {"--headless", "--data", nasty},
      {"--headless", "--script", nasty},
      {"--headless", "--audio-out", "/no/" + nasty},
      {"--headless", "--record", "/no/" + nasty},
      {"--headless", "--pack", "/no/" + nasty},
  };
  HeadlessRun run;
  for (const auto& args : runs) {
    EXPECT_EQ(run.RunArgs(args), 2) << args.back();
    ASSERT_FALSE(run.stderrText.empty()) << args.back();
    const std::string said = run.stderrText.substr(0, run.stderrText.size() - 1);
    EXPECT_EQ(said.find_first_of(std::string("\x1b\n", 2)), std::string::npos) << said;
    EXPECT_NE(said.find("x\\x1b[2J\\ny"), std::string::npos) << said;
  }
}

}  // namespace
