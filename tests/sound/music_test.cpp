// The music track: decodes, is the right length, and loops without a seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "sound/ogg_file.h"
#include "temp_file.h"

namespace {

const std::string kMusic = std::string(GOBBLOX_DATA) + "/sfx/heroic.ogg";

double RmsOf(const synth::Clip& c, size_t firstFrame, size_t frames) {
  double sum = 0.0;
  for (size_t i = firstFrame * c.channels; i < (firstFrame + frames) * c.channels; ++i) {
    sum += static_cast<double>(c.samples[i]) * c.samples[i];
  }
  return std::sqrt(sum / (frames * c.channels));
}

class Music : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    auto decoded = synth::ReadOgg(kMusic);
    ASSERT_TRUE(decoded.has_value()) << kMusic;
    clip = new synth::Clip(std::move(*decoded));
  }
  static void TearDownTestSuite() {
    delete clip;
    clip = nullptr;
  }
  static synth::Clip* clip;
};
synth::Clip* Music::clip = nullptr;

TEST_F(Music, IsAStereoLoopOfOneToTwoMinutes) {
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->channels, 2);
  EXPECT_TRUE(clip->rate == 44100 || clip->rate == 22050) << clip->rate;
  EXPECT_GE(clip->Seconds(), 60.0);
  EXPECT_LE(clip->Seconds(), 120.0);
  EXPECT_LT(synth::Peak(*clip), 0.99f);
  EXPECT_GT(RmsOf(*clip, 0, clip->Frames()), 0.05);
}

TEST_F(Music, LoopsWithoutASeam) {
  ASSERT_NE(clip, nullptr);
  const synth::Clip& c = *clip;
  const size_t n = c.Frames();
  // The music plays right through the join: no fade to silence on either side of it.
  const size_t half = static_cast<size_t>(c.rate / 2);
  const double whole = RmsOf(c, 0, n);
  EXPECT_GT(RmsOf(c, 0, half), whole * 0.4);
  EXPECT_GT(RmsOf(c, n - half, half), whole * 0.4);
  // The step from the last frame to the first is no bigger than the steps inside the track.
  for (int ch = 0; ch < c.channels; ++ch) {
    std::vector<float> steps;
    steps.reserve(n);
    for (size_t i = 1; i < n; ++i) {
      steps.push_back(std::fabs(c.samples[i * 2 + ch] - c.samples[(i - 1) * 2 + ch]));
    }
    const size_t at = steps.size() * 999 / 1000;
    std::nth_element(steps.begin(), steps.begin() + at, steps.end());
    const float seam = std::fabs(c.samples[ch] - c.samples[(n - 1) * 2 + ch]);
    EXPECT_LE(seam, steps[at]) << "channel " << ch;
  }
}

TEST_F(Music, MissingOrDamagedFileDecodesToNothing) {
  EXPECT_FALSE(synth::ReadOgg(::testing::TempDir() + "missing.ogg").has_value());
  const std::string path = WriteTempFile("damaged.ogg", "OggS not really");
  EXPECT_FALSE(synth::ReadOgg(path).has_value());
}

}  // namespace
