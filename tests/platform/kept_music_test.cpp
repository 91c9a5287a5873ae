// A track kept in memory after its first decoded pass plays exactly the frames the decoder gives,
// through every loop and in later plays, whole, cut short or damaged.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "headless_run.h"
#include "platform/shared/ogg_music.h"

namespace {

// Frames read in uneven pieces, as the mixer's blocks and the updates cut them.
std::vector<int16_t> Play(MusicSource& music, int frames) {
  std::vector<int16_t> out(2 * static_cast<size_t>(frames));
  int done = 0;
  for (int piece = 0; done < frames; ++piece) {
    const int want = std::min(frames - done, piece % 3 == 0 ? 735 : 512 - piece % 7);
    const int got = music.Read(out.data() + 2 * done, want);
    done += got;
    if (got < want) break;
  }
  out.resize(2 * static_cast<size_t>(done));
  return out;
}

}  // namespace

TEST(KeptMusic, PlaysTheDecodersFramesThroughLoopsAndReplays) {
  const std::string track = ReadFileBytes(std::string(GOBBLOX_DATA) + "/sfx/heroic.ogg");
  ASSERT_GT(track.size(), 200000u);
  std::string garbled = track.substr(0, 120000);
  for (size_t i = 9000; i < garbled.size(); i += 4999) garbled[i] = static_cast<char>(~garbled[i]);
  struct Case {
    const char* name;
    std::string bytes;
    bool loop;
  } cases[] = {{"cut short, looping", track.substr(0, 150000), true},
               {"cut short, once", track.substr(0, 150000), false},
               {"damaged, looping", garbled, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    auto streamed = OpenOggMusicBytes(c.bytes, c.loop, error);
    ASSERT_NE(streamed, nullptr) << error;
    // Three and a half passes of the cut track (about 9 s each) when it loops.
    const int frames = 44100 * 32;
    const std::vector<int16_t> want = Play(*streamed, frames);
    ASSERT_GT(want.size(), 2u * 44100);

    auto keep = std::make_shared<DecodedMusic>();
    auto first = OpenOggMusicBytes(c.bytes, c.loop, error, keep);
    ASSERT_NE(first, nullptr) << error;
    EXPECT_EQ(Play(*first, frames), want);
    EXPECT_TRUE(keep->complete);
    auto again = OpenOggMusicBytes(c.bytes, c.loop, error, keep);
    ASSERT_NE(again, nullptr) << error;
    EXPECT_EQ(Play(*again, frames), want);
  }
}

TEST(KeptMusic, APlayStoppedHalfWayKeepsNothingHalfDone) {
  const std::string track = ReadFileBytes(std::string(GOBBLOX_DATA) + "/sfx/heroic.ogg");
  const std::string cut = track.substr(0, 150000);
  std::string error;
  auto keep = std::make_shared<DecodedMusic>();
  {
    auto stopped = OpenOggMusicBytes(cut, true, error, keep);
    ASSERT_NE(stopped, nullptr) << error;
    Play(*stopped, 44100);
  }
  EXPECT_FALSE(keep->complete);
  auto streamed = OpenOggMusicBytes(cut, true, error);
  auto later = OpenOggMusicBytes(cut, true, error, keep);
  ASSERT_NE(later, nullptr) << error;
  EXPECT_EQ(Play(*later, 44100 * 20), Play(*streamed, 44100 * 20));
}
