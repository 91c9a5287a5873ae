// The studio jingle in the real program: heard at step 4 of the loader, not before, as generated.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "headless_run.h"
#include "sound/wav_file.h"

namespace {

constexpr size_t kFramesPerUpdate = 735;

TEST(LoaderJingle, PlaysAtLoaderStepFourAsGenerated) {
  const auto jingle = synth::ReadWav(std::string(GOBBLOX_DATA) + "/sfx/096.wav");
  ASSERT_TRUE(jingle.has_value());
  const synth::Clip& j = jingle->clip;

  HeadlessRun run;
  ASSERT_EQ(run.Run("", {"--ticks", "140", "--audio-out", "a.wav"}), 0) << run.stderrText;
  const auto heard = synth::ReadWav(run.File("a.wav"));
  ASSERT_TRUE(heard.has_value());
  const synth::Clip& out = heard->clip;
  ASSERT_EQ(out.channels, 2);
  ASSERT_EQ(out.Frames(), 140 * kFramesPerUpdate);

  size_t onset = out.Frames();
  for (size_t i = 0; i < out.Frames() && onset == out.Frames(); ++i) {
    if (out.samples[i * 2] != 0.0f || out.samples[i * 2 + 1] != 0.0f) onset = i;
  }
  // Updates 1 to 3 are silent; the jingle starts with the fourth.
  EXPECT_GE(onset, 3 * kFramesPerUpdate);
  EXPECT_LT(onset, 5 * kFramesPerUpdate);

  // What follows is the generated jingle, centred: both channels follow its shape.
  ASSERT_LT(onset + j.Frames(), out.Frames());
  const size_t first = onset - std::min(onset, static_cast<size_t>(4));
  double best = 0.0;
  for (size_t start = first; start < onset + 4; ++start) {
    double dot = 0.0, heardEnergy = 0.0, madeEnergy = 0.0;
    for (size_t i = 0; i < j.Frames(); ++i) {
      const double h = out.samples[(start + i) * 2] + out.samples[(start + i) * 2 + 1];
      dot += h * j.samples[i];
      heardEnergy += h * h;
      madeEnergy += static_cast<double>(j.samples[i]) * j.samples[i];
    }
    best = std::max(best, dot / std::sqrt(heardEnergy * madeEnergy + 1e-12));
  }
  EXPECT_GT(best, 0.95);
}

}  // namespace
