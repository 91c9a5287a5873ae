// The generated effects: format, length, level, clean edges and balance.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "sound/wav_file.h"
#include "temp_file.h"

namespace {

struct Expected {
  int slot;
  double maxSeconds;
};

// Every slot the loader fills, with the longest each may run.
constexpr Expected kSlots[] = {
    {1, 1.0}, {2, 0.5},  {3, 2.0},  {4, 0.5},  {5, 0.5},  {6, 1.5},   {7, 1.5},  {8, 0.5},
    {9, 0.5}, {10, 0.3}, {11, 0.4}, {12, 3.5}, {95, 0.1}, {96, 1.99}, {98, 0.3}, {99, 0.1},
};

std::string SlotPath(int slot) {
  char name[32];
  std::snprintf(name, sizeof name, "/sfx/%03d.wav", slot);
  return std::string(GOBBLOX_DATA) + name;
}

TEST(SoundFiles, EverySlotIsShortCleanPcmAtFullRate) {
  for (const Expected& e : kSlots) {
    SCOPED_TRACE(SlotPath(e.slot));
    const auto wav = synth::ReadWav(SlotPath(e.slot));
    ASSERT_TRUE(wav.has_value());
    const synth::Clip& c = wav->clip;
    EXPECT_EQ(wav->bitsPerSample, 16);
    EXPECT_EQ(c.rate, 44100);
    EXPECT_TRUE(c.channels == 1 || c.channels == 2);
    EXPECT_GT(c.Seconds(), 0.01);
    EXPECT_LE(c.Seconds(), e.maxSeconds);
    // Heard, yet with headroom for several effects at once.
    EXPECT_GT(Peak(c), 0.15f);
    EXPECT_LT(Peak(c), 0.9f);
    EXPECT_GT(Rms(c), 0.01f);
    // Starts and ends at rest: no click when a channel begins or finishes the sound.
    for (int ch = 0; ch < c.channels; ++ch) {
      EXPECT_LT(std::fabs(c.samples[ch]), 0.01f);
      EXPECT_LT(std::fabs(c.samples[c.samples.size() - c.channels + ch]), 0.01f);
    }
  }
}

TEST(SoundFiles, FrequentSoundsAreQuieterThanFanfares) {
  std::map<int, float> peak;
  for (const Expected& e : kSlots) {
    const auto wav = synth::ReadWav(SlotPath(e.slot));
    ASSERT_TRUE(wav.has_value()) << SlotPath(e.slot);
    peak[e.slot] = Peak(wav->clip);
  }
  // Pops, scrabbles, clicks and cursor ticks come many times a minute.
  for (int frequent : {10, 11, 95, 99}) {
    for (int fanfare : {6, 12, 96}) {
      EXPECT_LT(peak[frequent], peak[fanfare] * 0.7f) << frequent << " against " << fanfare;
    }
  }
}

TEST(SoundFiles, DamagedWavIsRejected) {
  const std::string path = WriteTempFile("damaged.wav", std::string("RIFF\x10\0\0\0WAVEfmt ", 16));
  EXPECT_FALSE(synth::ReadWav(path).has_value());
  EXPECT_FALSE(synth::ReadWav(::testing::TempDir() + "missing.wav").has_value());
}

}  // namespace
