#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/shared/mixer.h"

namespace {

// A stereo sample of n frames, left = value, right = -value.
MixerSample Constant(int frames, int16_t value) {
  MixerSample s;
  for (int i = 0; i < frames; ++i) {
    s.frames.push_back(value);
    s.frames.push_back(static_cast<int16_t>(-value));
  }
  return s;
}

// Frames heard out of the next `limit` (the limiter's delay added, so that what is mixed now is
// heard by the end), mixing one frame at a time.
int PlayedFrames(Mixer& m, int limit) {
  int16_t out[2];
  int heard = 0;
  for (int i = 0; i < limit + Limiter::kDelay; ++i) {
    m.Mix(out, 1);
    if (out[0] != 0 || out[1] != 0) ++heard;
  }
  return heard;
}

// The frame heard once what is mixed now has come through the limiter's delay.
std::pair<int16_t, int16_t> HeardNext(Mixer& m) {
  int16_t out[2 * (Limiter::kDelay + 1)];
  m.Mix(out, Limiter::kDelay + 1);
  return {out[2 * Limiter::kDelay], out[2 * Limiter::kDelay + 1]};
}

class MusicOf : public MusicSource {
 public:
  explicit MusicOf(int frames) : left_(frames) {}
  int Read(int16_t* out, int frames) override {
    int n = std::min(frames, left_);
    for (int i = 0; i < 2 * n; ++i) out[i] = 1000;
    left_ -= n;
    return n;
  }

 private:
  int left_;
};

}  // namespace

TEST(Mixer, PanAndVolumeGains) {
  struct Case {
    float volume, pan, left, right;
  };
  const Case cases[] = {{1, 0, 1, 1}, {0.5f, 0, 0.5f, 0.5f}, {1, -1, 1, 0},
                        {1, 1, 0, 1}, {1, 0.5f, 0.5f, 1},    {0.8f, -0.25f, 0.8f, 0.6f}};
  for (const Case& c : cases) {
    float l = 0, r = 0;
    Mixer::Gains(c.volume, c.pan, l, r);
    EXPECT_FLOAT_EQ(l, c.left) << c.volume << " " << c.pan;
    EXPECT_FLOAT_EQ(r, c.right) << c.volume << " " << c.pan;
  }
}

TEST(Mixer, RateChangesLengthAndLoopRepeats) {
  MixerSample s = Constant(100, 1000);
  struct Case {
    float rate;
    int frames;
  };
  for (Case c : {Case{1, 100}, Case{2, 50}, Case{0.5f, 200}, Case{1.5f, 67}}) {
    Mixer m;
    m.Play(&s, 5, false);
    m.SetRate(5, c.rate);
    EXPECT_EQ(PlayedFrames(m, 1000), c.frames) << c.rate;
  }
  Mixer held;
  held.Play(&s, 0, false);
  held.SetRate(0, 0);
  EXPECT_EQ(PlayedFrames(held, 10), 0);  // rate 0: silent, not a held sample value
  held.SetRate(0, 1);
  EXPECT_EQ(PlayedFrames(held, 1000), 100);  // and carries on from where it stood
  Mixer m;
  m.Play(&s, 0, true);
  EXPECT_EQ(PlayedFrames(m, 1000), 1000);  // still going
  m.Stop(0);
  HeardNext(m);  // what was already on its way
  EXPECT_EQ(PlayedFrames(m, 10), 0);
}

TEST(Mixer, ChannelsAddAndTheSumStaysUnderFullScale) {
  MixerSample s = Constant(4000, 20000);
  Mixer m;
  m.Play(&s, 0, false);
  m.SetVolume(0, 0.5f);
  m.SetPan(0, 1);  // right only
  EXPECT_EQ(HeardNext(m), std::make_pair(int16_t{0}, int16_t{-10000}));
  m.Play(&s, 1, false);
  m.Play(&s, 32, false);
  m.Play(&s, 33, false);  // no such channel: ignored
  // 40000 left and -50000 right: limited together, under full scale, keeping their balance.
  int16_t out[2 * 2000];
  m.Mix(out, 2000);
  const int left = out[2 * 1999], right = out[2 * 1999 + 1];
  EXPECT_GT(left, Limiter::kKnee * 0.8f * 0.99f);
  EXPECT_LT(left, Limiter::kCeiling * 0.8f);
  EXPECT_NEAR(right, -left * 1.25f, 2.0f);
  for (int16_t v : out) ASSERT_LT(std::abs(v), Limiter::kCeiling);
}

TEST(Mixer, ChannelSettingsSurviveAReplay) {
  MixerSample s = Constant(100, 1000);
  Mixer m;
  m.SetVolume(3, 0.25f);
  m.Play(&s, 3, false);
  EXPECT_EQ(HeardNext(m).first, 250);
  m.Forget(&s);
  EXPECT_EQ(HeardNext(m).first, 0);
}

TEST(Mixer, MusicPausesResumesAndEnds) {
  Mixer m;
  m.StartMusic(std::make_unique<MusicOf>(3));
  m.PauseMusic();
  EXPECT_EQ(PlayedFrames(m, 2), 0);
  m.ResumeMusic();
  EXPECT_TRUE(m.MusicPlaying());
  EXPECT_EQ(PlayedFrames(m, 10), 3);  // all of it, from where it stood, then the stream ends
  EXPECT_EQ(HeardNext(m).first, 0);
  EXPECT_FALSE(m.MusicPlaying());
}
