// The generated effects: format, length, level, clean edges and balance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "audio/sound_slots.h"
#include "sound/effects.h"
#include "sound/ogg_file.h"
#include "sound/wav_file.h"
#include "temp_file.h"

namespace {

// Every slot artgen writes, each with the longest it may run.
const std::span<const synth::Effect> kSlots = synth::Effects();

std::string SlotPath(int slot) {
  char name[32];
  std::snprintf(name, sizeof name, "/sfx/%03d.wav", slot);
  return std::string(GOBBLOX_DATA) + name;
}

// The game's slots and artgen's effects are the same list: each slot has its sound, once.
TEST(SoundFiles, EveryGameSlotHasOneEffect) {
  for (const int slot : Sound::kSlots)
    EXPECT_EQ(std::count_if(kSlots.begin(), kSlots.end(),
                            [slot](const synth::Effect& e) { return e.slot == slot; }),
              1)
        << slot;
  EXPECT_EQ(kSlots.size(), std::size(Sound::kSlots));
}

TEST(SoundFiles, EverySlotIsShortCleanPcmAtFullRate) {
  for (const synth::Effect& e : kSlots) {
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
  for (const synth::Effect& e : kSlots) {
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

// RMS in dBFS of each 30 ms of the clip, every 5 ms, sorted from quietest to loudest.
std::vector<double> Windows(const synth::Clip& c) {
  const size_t width = c.rate * 3 / 100, hop = c.rate / 200;
  std::vector<double> out;
  for (size_t start = 0; start + width <= c.Frames(); start += hop) {
    double sum = 0.0;
    for (size_t i = start * c.channels; i < (start + width) * c.channels; ++i)
      sum += static_cast<double>(c.samples[i]) * c.samples[i];
    out.push_back(10.0 * std::log10(sum / (width * c.channels) + 1e-20));
  }
  std::sort(out.begin(), out.end());
  return out;
}

TEST(SoundFiles, PopAndClimbCarryOverTheMusic) {
  const auto music = synth::ReadOgg(std::string(GOBBLOX_DATA) + "/sfx/heroic.ogg");
  ASSERT_TRUE(music.has_value());
  const std::vector<double> heard = Windows(*music);
  const double typical = heard[heard.size() / 2];
  // The loudest 30 ms of each, played at volume 1, against full scale and the music's median.
  struct Case {
    int slot;
    double atLeast, overMusic;
  };
  for (const Case c : {Case{10, -12.0, 5.0}, Case{11, -20.0, 0.0}}) {
    const auto wav = synth::ReadWav(SlotPath(c.slot));
    ASSERT_TRUE(wav.has_value()) << c.slot;
    const double loudest = Windows(wav->clip).back();
    EXPECT_GE(loudest, c.atLeast) << c.slot;
    EXPECT_GE(loudest - typical, c.overMusic) << c.slot << " against music at " << typical;
  }
}

TEST(SoundFiles, DamagedWavIsRejected) {
  const std::string path = WriteTempFile("damaged.wav", std::string("RIFF\x10\0\0\0WAVEfmt ", 16));
  EXPECT_FALSE(synth::ReadWav(path).has_value());
  EXPECT_FALSE(synth::ReadWav(::testing::TempDir() + "missing.wav").has_value());
}

}  // namespace
