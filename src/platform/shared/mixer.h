// Our own software mixer: 33 effect channels with rate, volume and pan, plus one music stream.
// Output is 44100 Hz interleaved stereo 16-bit. No SDL here: the audio callback and the headless
// run both just call Mix.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/shared/limiter.h"

// A decoded effect, already at the mixer's rate and in stereo.
struct MixerSample {
  std::vector<int16_t> frames;  // interleaved left, right
  int FrameCount() const { return static_cast<int>(frames.size() / 2); }
};

// A stream of stereo frames at the mixer's rate (the music). Read returns fewer frames than asked
// only when the stream has ended.
class MusicSource {
 public:
  virtual ~MusicSource() = default;
  virtual int Read(int16_t* out, int frames) = 0;
};

class Mixer {
 public:
  static constexpr int kChannels = 33;
  static constexpr int kRate = 44100;

  void Play(const MixerSample* sample, int channel, bool loop);
  void Stop(int channel);
  void SetRate(int channel, float rate);
  void SetVolume(int channel, float volume);
  void SetPan(int channel, float pan);
  // Forgets a sample about to be freed: every channel playing it stops.
  void Forget(const MixerSample* sample);

  void StartMusic(std::unique_ptr<MusicSource> music);
  void StopMusic();
  void PauseMusic() {
    if (music_) musicPaused_ = true;
  }
  void ResumeMusic() { musicPaused_ = false; }
  bool MusicPlaying() const { return music_ != nullptr && !musicPaused_; }

  // Mixes `frames` stereo frames into out (overwriting it), through the limiter, which delays
  // the sound by Limiter::kDelay frames. Allocates nothing: it runs in the audio callback.
  void Mix(int16_t* out, int frames);

  // Left and right gains of a channel at this volume and pan (pan -1 left .. 1 right).
  static void Gains(float volume, float pan, float& left, float& right);

 private:
  struct Channel {
    const MixerSample* sample = nullptr;
    double position = 0;  // in frames, fractional while resampling
    bool loop = false;
    float rate = 1, volume = 1, pan = 0;
  };
  static constexpr int kBlock = 512;  // frames mixed at a time
  static bool Valid(int channel) { return channel >= 0 && channel < kChannels; }
  void MixChannel(Channel& c, float* acc, int frames);
  void MixBlock(int16_t* out, int frames);

  Channel channels_[kChannels];
  std::unique_ptr<MusicSource> music_;
  bool musicPaused_ = false;
  Limiter limiter_;
  std::array<float, 2 * kBlock> acc_{};
  std::array<int16_t, 2 * kBlock> musicBuffer_{};
};
