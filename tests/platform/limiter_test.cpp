#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/shared/limiter.h"

namespace {

constexpr float kPi = 3.14159265f;

// `frames` stereo frames of a 440 Hz sine at this peak, the right channel at half of it.
std::vector<float> Sine(int frames, float peak, int from = 0) {
  std::vector<float> s;
  for (int i = from; i < from + frames; ++i) {
    const float v = peak * std::sin(2 * kPi * 440.0f * i / 44100.0f);
    s.push_back(v);
    s.push_back(0.5f * v);
  }
  return s;
}

float Peak(const std::vector<float>& s, size_t from = 0) {
  float p = 0;
  for (size_t i = from; i < s.size(); ++i) p = std::max(p, std::fabs(s[i]));
  return p;
}

}  // namespace

TEST(Limiter, QuietPassesUnchangedAndLoudStaysUnderTheCeilingWithItsShape) {
  struct Case {
    float peak;  // of the summed input, in full scales
    bool unchanged;
  };
  const Case cases[] = {{0.05f, true}, {0.5f, true},  {0.7f, true}, {0.8f, false},
                        {1.0f, false}, {2.0f, false}, {8.0f, false}};
  constexpr int kFrames = 44100 / 2;
  for (const Case& c : cases) {
    const std::vector<float> in = Sine(kFrames, c.peak * Limiter::kFullScale);
    std::vector<float> out = in;
    Limiter limiter;
    limiter.Process(out.data(), kFrames);
    ASSERT_LE(Peak(out), Limiter::kCeiling + 1) << c.peak;
    if (c.unchanged) {
      for (size_t i = 2 * Limiter::kDelay; i < out.size(); ++i)
        ASSERT_EQ(out[i], in[i - 2 * Limiter::kDelay]) << c.peak << " at " << i;
      continue;
    }
    // Once settled, every frame is its input from kDelay frames before times a nearly steady
    // gain: the wave keeps its shape (a clamp would flatten its tops into a square) and left and
    // right keep their balance.
    const size_t settled = 2 * (kFrames / 2);
    const size_t top = settled + 2 * (25 + Limiter::kDelay);  // a quarter period of 100 frames
    const float gain = out[top] / in[top - 2 * Limiter::kDelay];
    EXPECT_LT(gain, 1.0f) << c.peak;
    EXPECT_GT(out[top], Limiter::kKnee) << c.peak;  // limited, not squashed
    for (size_t i = settled; i < out.size(); ++i)
      ASSERT_NEAR(out[i], in[i - 2 * Limiter::kDelay] * gain, 0.03f * Limiter::kCeiling)
          << c.peak << " at " << i;
  }
}

TEST(Limiter, ASuddenPeakIsMetByARampAndTheGainComesBackToOne) {
  // Quiet sound, a loud burst of 5 ms (a fanfare landing on pops), quiet again.
  const int quiet = 4410, burst = 220, after = 3 * 44100;
  std::vector<float> in = Sine(quiet, 0.3f * Limiter::kFullScale);
  const std::vector<float> loud = Sine(burst, 3.0f * Limiter::kFullScale, quiet);
  const std::vector<float> calm = Sine(after, 0.3f * Limiter::kFullScale, quiet + burst);
  in.insert(in.end(), loud.begin(), loud.end());
  in.insert(in.end(), calm.begin(), calm.end());
  std::vector<float> out = in;
  Limiter limiter;
  // In uneven pieces, as audio callbacks ask for them.
  for (int done = 0, piece = 1; done < static_cast<int>(in.size() / 2); piece = piece * 3 % 997) {
    const int n = std::min(piece, static_cast<int>(in.size() / 2) - done);
    limiter.Process(out.data() + 2 * done, n);
    done += n;
  }
  EXPECT_LE(Peak(out), Limiter::kCeiling + 1);
  // Frame by frame the gain moves by at most one look-ahead step: no jump at the burst's edge.
  float last = 1.0f;
  size_t lastFrame = Limiter::kDelay;
  for (size_t f = Limiter::kDelay; f < in.size() / 2; ++f) {
    const float x = in[2 * (f - Limiter::kDelay)];
    if (std::fabs(x) < 1000) continue;  // too small to read the gain from
    const float gain = out[2 * f] / x;
    EXPECT_LE(std::fabs(gain - last), (f - lastFrame) * (1.0f / Limiter::kLookahead) + 0.001f)
        << "frame " << f;
    last = gain;
    lastFrame = f;
  }
  // Seconds after the burst the quiet sound is back to its own level, exactly.
  for (size_t i = out.size() - 2 * 4410; i < out.size(); ++i)
    ASSERT_EQ(out[i], in[i - 2 * Limiter::kDelay]) << i;
}

TEST(Limiter, CurveBendsSmoothlyUnderTheCeiling) {
  float last = 0;
  for (float peak = 0; peak < 40 * Limiter::kFullScale; peak += 64) {
    const float level = Limiter::Curve(peak);
    ASSERT_LE(level, Limiter::kCeiling) << peak;
    ASSERT_GE(level, last) << peak;
    ASSERT_LE(level - last, 64.001f) << peak;  // slope at most 1: no kink upward at the knee
    if (peak <= Limiter::kKnee) {
      ASSERT_EQ(level, peak);
    }
    last = level;
  }
}
