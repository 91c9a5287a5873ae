// Hostile sound and picture files: each loads as missing with one line on stderr, and nothing
// is decoded past what the file really holds.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "headless_run.h"
#include "platform/sdl/audio/audio_output.h"
#include "platform/sdl/audio/wav_sample.h"
#include "platform/sdl/video/png_surface.h"
#include "platform/shared/ogg_music.h"

namespace {

// Lowest byte first, as RIFF files store numbers: 44100 is 0xAC44, so Le(44100, 4) gives 44 AC 00
// 00.
std::string Le(uint32_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
  return s;
}

// The size counts the body alone, without the id and the size field. No pad byte follows an odd
// body, so keep bodies even, as those built here are.
std::string Chunk(const std::string& id, const std::string& body) {
  return id + Le(static_cast<uint32_t>(body.size()), 4) + body;
}

// 16-bit PCM format chunk body.
std::string Format(int channels, uint32_t rate) {
  // The two derived fields are bytes per second and bytes per frame: stereo at 22050 Hz gives
  // 88200 and 4.
  return Le(1, 2) + Le(channels, 2) + Le(rate, 4) + Le(rate * channels * 2, 4) +
         Le(channels * 2, 2) + Le(16, 2);
}

// The size covers "WAVE" and the chunks. Bytes a test appends to the result lie outside it, as in
// the case of the data chunk that claims 4 GB.
std::string Riff(const std::string& chunks) {
  return "RIFF" + Le(static_cast<uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

std::string Wav(int channels, uint32_t rate, int frames) {
  return Riff(Chunk("fmt ", Format(channels, rate)) +
              Chunk("data", std::string(static_cast<size_t>(frames) * channels * 2, '\x10')));
}

// A folder of this process's own (suites of other checkouts may run at the same time), removed
// at exit.
const std::string& Scratch() {
  // The static object below is built on the first call and destroyed at normal exit, which is what
  // removes the folder.
  struct Folder {
    Folder() {
      // mkdtemp writes the final name over the X characters, so it needs a string it may change.
      std::string p = ::testing::TempDir() + "gobblox-damaged-XXXXXX";
      path = std::string(mkdtemp(p.data())) + "/";
    }
    ~Folder() { std::filesystem::remove_all(path); }
    std::string path;
  };
  static const Folder folder;
  return folder.path;
}

std::string WriteFile(const std::string& name, const std::string& bytes) {
  const std::string path = Scratch() + name;
  // The temporary stream closes at the end of this statement, so the bytes are in the file before
  // the path is returned.
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

template <typename Load>
std::string StderrOf(Load load) {
  ::testing::internal::CaptureStderr();
  // Captures cannot be nested, so load must not call StderrOf itself.
  load();
  return ::testing::internal::GetCapturedStderr();
}

// Counts line ends, so a message without a final newline would count as 0 and fail a check for one
// line.
int Lines(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

}  // namespace

TEST(DamagedFiles, WavSizesAreCheckedAgainstTheFile) {
  struct Case {
    const char* what;
    std::string bytes;
    int frames;  // stereo frames at the mixer's rate; 0: refused
    const char* reason;
  };
  const std::string fmt = Chunk("fmt ", Format(1, 44100));
  // Expected lengths are in frames at 44100 Hz: 100 frames at 22050 Hz become 200, and a mono
  // frame counts as one stereo frame.
  const Case cases[] = {
      {"mono at the mixer's rate", Wav(1, 44100, 100), 100, ""},
      {"stereo at half the rate", Wav(2, 22050, 100), 200, ""},
      {"an empty data chunk", Riff(fmt + Chunk("data", "")), 0, "no sound data"},
      {"a data chunk that claims 4 GB", Riff(fmt) + "data" + Le(0xfffffff0u, 4) + "abcd", 0,
       "past the end"},
      {"a format chunk that claims 4 GB", Riff("fmt " + Le(0xffffffffu, 4) + Format(1, 44100)), 0,
       "past the end"},
      {"no data chunk", Riff(fmt), 0, "no sound data"},
      {"no format chunk", Riff(Chunk("data", "abcd")), 0, "no format"},
      {"a rate of 1 Hz", Wav(1, 1, 100), 0, "rate"},
      {"cut inside the header", Wav(1, 44100, 10).substr(0, 10), 0, "not a WAV"},
      {"no RIFF at all", std::string(64, 'x'), 0, "not a WAV"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MixerSample sample;
    std::string error;
    EXPECT_EQ(DecodeWavSample(c.bytes, sample, error), c.frames > 0) << error;
    if (c.frames > 0) {
      // Converting the rate may round the length, so two frames either way are accepted.
      EXPECT_NEAR(sample.FrameCount(), c.frames, 2);
    } else {
      EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
  }
}

TEST(DamagedFiles, ADamagedSoundLoadsAsMissingWithOneLine) {
  AudioOutput audio;  // no device: loading only
  const std::string good = WriteFile("good.wav", Wav(1, 44100, 50));
  const std::string empty =
      WriteFile("empty.wav", Riff(Chunk("fmt ", Format(1, 44100)) + Chunk("data", "")));
  EXPECT_NE(audio.LoadSound(good), nullptr);
  std::string said = StderrOf([&] { EXPECT_EQ(audio.LoadSound(empty), nullptr); });
  EXPECT_EQ(Lines(said), 1);
  EXPECT_NE(said.find("cannot load the sound " + empty), std::string::npos) << said;
  said = StderrOf([&] { EXPECT_EQ(audio.LoadSound(Scratch() + "none.wav"), nullptr); });
  EXPECT_EQ(said, "");  // missing is no damage
  const std::string fifo = Scratch() + "fifo.wav";
  // A pipe exists but is no regular file, and a plain open for reading would wait for a writer
  // that never comes. The loader must refuse it with a message and not hang.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  said = StderrOf([&] { EXPECT_EQ(audio.LoadSound(fifo), nullptr); });
  EXPECT_EQ(Lines(said), 1);
  unlink(fifo.c_str());
}

TEST(DamagedFiles, CutOrGarbledMusicIsRefusedOrPlaysWithoutHarm) {
  const std::string track = ReadFileBytes(std::string(GOBBLOX_DATA) + "/sfx/heroic.ogg");
  // Guarantees that half the track still reaches past byte 8000, where the garbling below starts.
  ASSERT_GT(track.size(), 20000u);
  std::string error;
  auto whole = OpenOggMusicBytes(track, false, error);
  ASSERT_NE(whole, nullptr) << error;
  // Read counts frames, and a stereo frame takes two values, hence twice 4096.
  std::vector<int16_t> out(2 * 4096);
  EXPECT_EQ(whole->Read(out.data(), 4096), 4096);
  for (size_t cut : {0ul, 27ul, 200ul, 1000ul}) {
    SCOPED_TRACE(cut);
    EXPECT_EQ(OpenOggMusicBytes(track.substr(0, cut), true, error), nullptr);
    EXPECT_NE(error, "");
  }
  // Cut in the middle, or garbled after the headers: it plays what it can and ends (or loops).
  for (std::string damaged : {track.substr(0, track.size() / 2), track}) {
    // Inverts one byte in every 997. The first copy is therefore both cut and garbled, the second
    // only garbled.
    for (size_t i = 8000; i < damaged.size(); i += 997) damaged[i] = static_cast<char>(~damaged[i]);
    auto music = OpenOggMusicBytes(damaged, false, error);
    // Refusing a garbled track is as good as playing it; only a track that opens must also come to
    // an end.
    if (music == nullptr) continue;
    int frames = 0;
    // The limit of 8,820,000 frames turns a decoder that never ends into a failed check instead of
    // a test that hangs.
    for (int got; (got = music->Read(out.data(), 4096)) > 0 && frames < 44100 * 200;) frames += got;
    EXPECT_LT(frames, 44100 * 200);
  }
  const std::string cut = WriteFile("cut.ogg", track.substr(0, 500));
  const std::string said = StderrOf([&] { EXPECT_EQ(OpenOggMusic(cut, true), nullptr); });
  EXPECT_EQ(Lines(said), 1);
  EXPECT_NE(said.find("cannot play the music " + cut), std::string::npos) << said;
}

namespace {

const std::string kFuzzSeeds = std::string(GOBBLOX_SOURCE_DIR) + "/tests/fuzz/corpus/";

// A real PNG of this size, encoded by SDL_image.
std::string Png(int width, int height) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, 0x80402010);
  // The memory stream cannot grow, so the encoded picture must fit into this 1 MiB. Pictures of a
  // single colour compress far below that.
  std::vector<char> buffer(1 << 20);
  SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
  // The 0 leaves the stream open, because its position afterwards is the length of the PNG.
  IMG_SavePNG_RW(s, rw, 0);
  const auto size = static_cast<size_t>(SDL_RWtell(rw));
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return std::string(buffer.data(), size);
}

// The header's width and height changed, nothing else.
std::string Declaring(std::string png, uint32_t width, uint32_t height) {
  // Width is at byte 16, after the 8-byte signature and the chunk's length and type, and height at
  // byte 20, both highest byte first: 16384 becomes 00 00 40 00. The header's checksum is left as
  // it was, so it no longer fits a changed size.
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = static_cast<char>(width >> (24 - 8 * i));
    png[20 + i] = static_cast<char>(height >> (24 - 8 * i));
  }
  return png;
}

}  // namespace

TEST(DamagedFiles, ImagesLargerThanAnySheetAreRefusedFromTheHeader) {
  struct Case {
    const char* what;
    std::string bytes;
    bool loads;
    const char* reason;
  };
  const std::string small = Png(4, 3);
  // The size limit is tested on each side separately, with 8192 accepted and 8193 refused. The
  // signature and header chunk take 33 bytes, so a cut at 40 leaves the size readable and breaks
  // the chunk after it. Declaring 4 x 3 changes nothing in the small picture; dropping its last
  // byte is what damages it.
  const Case cases[] = {
      {"a small sheet", small, true, ""},
      {"8192 a side, the largest", Png(8192, 1), true, ""},
      {"8193 wide", Png(8193, 1), false, "8193 x 1 pixels"},
      {"8193 high", Png(1, 8193), false, "1 x 8193 pixels"},
      {"16384 x 16384 declared by a small file", Declaring(small, 16384, 16384), false,
       "16384 x 16384"},
      {"zero wide", Declaring(small, 0, 3), false, "0 x 3"},
      {"cut after the header", small.substr(0, 40), false, "cut short"},
      {"a chunk that runs past the end", Declaring(small, 4, 3).substr(0, small.size() - 1), false,
       "cut short"},
      // Found by fuzzing: the decoder went round for ever on a chunk past the end.
      {"an endless chunk", ReadFileBytes(kFuzzSeeds + "png/endless_warnings.png"), false,
       "cut short"},
      {"no PNG", std::string(100, 'x'), false, "not a PNG"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    SDL_Surface* s = DecodePngSurface(c.bytes, error);
    EXPECT_EQ(s != nullptr, c.loads) << error;
    if (!c.loads) {
      EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // The caller owns the decoded surface. For a refused picture this is a null pointer, which
    // SDL_FreeSurface ignores.
    SDL_FreeSurface(s);
  }
  // The few bytes of this file declare 268,435,456 pixels, 1 GiB at four bytes each, so the
  // refusal has to come before memory is reserved for them.
  const std::string huge = WriteFile("huge.png", Declaring(small, 16384, 16384));
  const std::string said = StderrOf([&] { EXPECT_EQ(LoadPngSurface(huge), nullptr); });
  EXPECT_EQ(Lines(said), 1);
  EXPECT_NE(said.find("cannot load the image " + huge), std::string::npos) << said;
  // As with sounds, a file that does not exist gives null without a message.
  EXPECT_EQ(StderrOf([] { EXPECT_EQ(LoadPngSurface(Scratch() + "none.png"), nullptr); }), "");
}
