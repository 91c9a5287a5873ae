#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/mixer.h"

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

// Frames until the channel falls silent, mixing one frame at a time.
int PlayedFrames(Mixer& m, int limit) {
  int16_t out[2];
  for (int i = 0; i < limit; ++i) {
    m.Mix(out, 1);
    if (out[0] == 0 && out[1] == 0) return i;
  }
  return limit;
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
  struct Case { float volume, pan, left, right; };
  const Case cases[] = {{1, 0, 1, 1}, {0.5f, 0, 0.5f, 0.5f}, {1, -1, 1, 0}, {1, 1, 0, 1},
                        {1, 0.5f, 0.5f, 1}, {0.8f, -0.25f, 0.8f, 0.6f}};
  for (const Case& c : cases) {
    float l = 0, r = 0;
    Mixer::Gains(c.volume, c.pan, l, r);
    EXPECT_FLOAT_EQ(l, c.left) << c.volume << " " << c.pan;
    EXPECT_FLOAT_EQ(r, c.right) << c.volume << " " << c.pan;
  }
}

TEST(Mixer, RateChangesLengthAndLoopRepeats) {
  MixerSample s = Constant(100, 1000);
  struct Case { float rate; int frames; };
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
  EXPECT_EQ(PlayedFrames(m, 10), 0);
}

TEST(Mixer, ChannelsAddAndClip) {
  MixerSample s = Constant(10, 20000);
  Mixer m;
  m.Play(&s, 0, false);
  m.SetVolume(0, 0.5f);
  m.SetPan(0, 1);  // right only
  int16_t out[2];
  m.Mix(out, 1);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[1], -10000);
  m.Play(&s, 1, false);
  m.Play(&s, 32, false);
  m.Play(&s, 33, false);  // no such channel: ignored
  m.Mix(out, 1);
  EXPECT_EQ(out[0], 32767);
  EXPECT_EQ(out[1], -32768);
}

TEST(Mixer, ChannelSettingsSurviveAReplay) {
  MixerSample s = Constant(10, 1000);
  Mixer m;
  m.SetVolume(3, 0.25f);
  m.Play(&s, 3, false);
  int16_t out[2];
  m.Mix(out, 1);
  EXPECT_EQ(out[0], 250);
  m.Forget(&s);
  m.Mix(out, 1);
  EXPECT_EQ(out[0], 0);
}

TEST(Mixer, MusicPausesResumesAndEnds) {
  Mixer m;
  m.StartMusic(std::make_unique<MusicOf>(3));
  int16_t out[8];
  m.PauseMusic();
  m.Mix(out, 2);
  EXPECT_EQ(out[0], 0);
  m.ResumeMusic();
  m.Mix(out, 2);
  EXPECT_EQ(out[2], 1000);
  m.Mix(out, 4);  // one frame left, then the stream ends
  EXPECT_EQ(out[0], 1000);
  EXPECT_EQ(out[2], 0);
  EXPECT_FALSE(m.MusicPlaying());
}
