// What the real binary writes and reads beside the game: --audio-out checked at every write and
// written for streaming when it cannot seek; --script read within bounds; FIFOs with no other end
// refused or waited on so that a signal still ends the run.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "file_size_limit.h"
#include "headless_run.h"
#include "platform/sdl/video/image_file.h"

namespace {

constexpr uint32_t kBytesPerUpdate = 735 * 4;

uint32_t U32(const std::string& b, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
  return v;
}

int Lines(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(AudioOut, AFailedWriteIsOneLineAndStatusOne) {
  struct Case {
    const char* what;
    std::string file;
    rlim_t sizeLimit;  // 0: none
    const char* said;
  };
  HeadlessRun run;
  const Case cases[] = {
      {"/dev/full", "/dev/full", 0, "No space left on device"},
      {"a full disk", "full.wav", 100000, "File too large"},
  };
  for (const Case& c : cases) {
    {
      std::unique_ptr<FileSizeLimit> limit;
      if (c.sizeLimit > 0) limit = std::make_unique<FileSizeLimit>(c.sizeLimit);
      EXPECT_EQ(run.Run("", {"--ticks", "300", "--audio-out", c.file}), 1) << c.what;
    }
    EXPECT_EQ(Lines(run.stderrText), 1) << c.what << ": " << run.stderrText;
    EXPECT_NE(run.stderrText.find("--audio-out: cannot write '" + c.file + "': " + c.said),
              std::string::npos)
        << c.what << ": " << run.stderrText;
  }
}

TEST(ScriptOutputs, AShotOrDumpThatCannotBeWrittenEndsTheRunWithStatusOne) {
  HeadlessRun run;
  for (const char* output : {"dump", "shot"}) {
    EXPECT_EQ(run.Run(std::string("10 ") + output + " /dev/full\n20 dump after.txt\n"), 1)
        << output;
    EXPECT_EQ(Lines(run.stderrText), 1) << run.stderrText;
    EXPECT_TRUE(FileExists(run.File("after.txt"))) << output;  // the run went on to its end
  }
}

TEST(AudioOut, APipeGetsOneHeaderMeantForStreaming) {
  HeadlessRun run;
  run.launcher = {"sh", "-c", "\"$0\" \"$@\" | cat > piped.wav"};
  ASSERT_EQ(run.Run("", {"--ticks", "100", "--audio-out", "/dev/stdout"}), 0) << run.stderrText;
  const std::string piped = ReadFileBytes(run.File("piped.wav"));
  ASSERT_EQ(piped.size(), 44u + 100u * kBytesPerUpdate);  // no second header at the end
  EXPECT_EQ(piped.substr(0, 4), "RIFF");
  EXPECT_EQ(U32(piped, 4), 0xFFFFFFFFu);
  EXPECT_EQ(piped.substr(36, 4), "data");
  EXPECT_EQ(U32(piped, 40), 0xFFFFFFFFu);
  // The same sound as a file the game can seek in, which gets its sizes at the end.
  ASSERT_EQ(run.Run("", {"--ticks", "100", "--audio-out", "file.wav"}), 0) << run.stderrText;
  const std::string file = ReadFileBytes(run.File("file.wav"));
  EXPECT_EQ(U32(file, 4), 36u + 100u * kBytesPerUpdate);
  EXPECT_EQ(U32(file, 40), 100u * kBytesPerUpdate);
  EXPECT_EQ(file.substr(44), piped.substr(44));
}

TEST(AudioOut, MoreSoundThanAWavHoldsIsRefusedBeforeTheRun) {
  HeadlessRun run;
  // 1460873 updates of sound fit below 4 GiB; one more does not.
  EXPECT_EQ(run.Run("", {"--ticks", "1460874", "--audio-out", "long.wav"}), 2);
  EXPECT_NE(run.stderrText.find("more sound than a WAV file holds (4 GiB, 1460873 updates)"),
            std::string::npos)
      << run.stderrText;
  EXPECT_FALSE(FileExists(run.File("long.wav")));
  EXPECT_LT(run.seconds, 10);
}

TEST(ScriptFile, FoldersDevicesAndHugeFilesAreRefusedWithOneLine) {
  HeadlessRun run;
  const std::string huge = run.File("huge.txt");
  {
    std::ofstream(huge) << "1 quit\n";
    std::filesystem::resize_file(huge, (16u << 20) + 1);  // sparse: costs no disk
  }
  struct Case {
    std::string path, said;
  };
  const Case cases[] = {
      {run.dir, "a folder, not a script"},
      {"/dev/zero", "not a file or a pipe"},
      {"/dev/null", "not a file or a pipe"},
      {huge, "larger than 16 MB"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(run.RunArgs({"--headless", "--data", GOBBLOX_DATA, "--script", c.path}), 2) << c.path;
    EXPECT_EQ(Lines(run.stderrText), 1) << c.path << ": " << run.stderrText;
    EXPECT_NE(run.stderrText.find("cannot read the script '" + c.path + "': " + c.said),
              std::string::npos)
        << run.stderrText;
  }
}

TEST(ScriptFile, APipeIsReadToItsEnd) {
  HeadlessRun run;
  run.launcher = {"sh", "-c", "printf '40 dump d.txt\\n' | \"$0\" \"$@\""};
  ASSERT_EQ(run.RunArgs({"--headless", "--data", GOBBLOX_DATA, "--save-file", run.saveFile,
                         "--script", "/dev/stdin"}),
            0)
      << run.stderrText;
  EXPECT_EQ(run.Dump("d.txt")["loadStep"], "0");
}

// A FIFO nobody writes to as --script is waited on until a stop signal, which ends the run
// cleanly; nobody reading a FIFO given to --record, --audio-out, a shot or a dump is said at once.
TEST(Fifos, NoOtherEndNeverHoldsTheRunPastASignal) {
  HeadlessRun run;
  const std::string fifo = run.File("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (int signal : {SIGTERM, SIGINT}) {
    run.signalAfterMs = 1500;  // well after start-up, even under a sanitizer on a busy machine
    run.signalToSend = signal;
    run.timeoutSeconds = 20;
    EXPECT_EQ(run.RunArgs({"--headless", "--data", GOBBLOX_DATA, "--script", fifo}), 0) << signal;
    EXPECT_LT(run.seconds, 10) << signal;
  }
  run.signalAfterMs = -1;
  // A script's own shot or dump into it: said, and the run ends with status 1.
  for (const char* output : {"dump", "shot"}) {
    EXPECT_EQ(run.Run(std::string("10 ") + output + " " + fifo + "\n"), 1) << output;
    EXPECT_LT(run.seconds, 10) << output;
  }
  for (const char* option : {"--record", "--audio-out"}) {
    EXPECT_EQ(run.Run("10 quit\n", {option, fifo}), 2) << option;
    EXPECT_LT(run.seconds, 10) << option;
    EXPECT_NE(run.stderrText.find(std::string(option) + ": cannot write '" + fifo +
                                  "': it is a FIFO that no program reads"),
              std::string::npos)
        << run.stderrText;
  }
}

// Past 4096 pixels a side the headless picture is drawn smaller, of the same shape, and said so;
// the game lays out for the size it was given all the same.
TEST(LargePictures, AreDrawnAtMost4096ASideWhileTheGameSeesTheirSize) {
  struct Case {
    int width, height, pictureWidth, pictureHeight;
  };
  const Case cases[] = {{200, 16384, 50, 4096}, {16384, 200, 4096, 50}, {4096, 3000, 4096, 3000}};
  for (const Case& c : cases) {
    HeadlessRun run;
    const std::string size = std::to_string(c.width) + " " + std::to_string(c.height);
    ASSERT_EQ(run.Run("1 size " + size + "\n60 shot s.png\n60 dump d.txt\n"), 0) << run.stderrText;
    ImagePixels shot;
    ASSERT_TRUE(ReadImageFile(run.File("s.png"), shot)) << size;
    EXPECT_EQ(shot.width, c.pictureWidth) << size;
    EXPECT_EQ(shot.height, c.pictureHeight) << size;
    const bool capped = c.pictureWidth != c.width;
    EXPECT_EQ(run.stderrText.find("is drawn at " + std::to_string(c.pictureWidth) + " x " +
                                  std::to_string(c.pictureHeight)) != std::string::npos,
              capped)
        << run.stderrText;
    DumpMap d = run.Dump("d.txt");
    EXPECT_EQ(d["lastDevWidth"], std::to_string(c.width)) << size;
    EXPECT_EQ(d["lastDevHeight"], std::to_string(c.height)) << size;
  }
}

}  // namespace
