#include "platform/shared/mixer.h"

#include <algorithm>
#include <cmath>

void Mixer::Play(const MixerSample* sample, int channel, bool loop) {
  if (!Valid(channel)) return;
  Channel& c = channels_[channel];
  c.sample = (sample != nullptr && sample->FrameCount() > 0) ? sample : nullptr;
  c.position = 0;
  c.loop = loop;
}

void Mixer::Stop(int channel) {
  if (Valid(channel)) channels_[channel].sample = nullptr;
}

void Mixer::SetRate(int channel, float rate) {
  if (Valid(channel)) channels_[channel].rate = std::isfinite(rate) ? std::max(rate, 0.0f) : 1.0f;
}

void Mixer::SetVolume(int channel, float volume) {
  if (Valid(channel))
    channels_[channel].volume = std::isfinite(volume) ? std::max(volume, 0.0f) : 0.0f;
}

void Mixer::SetPan(int channel, float pan) {
  if (Valid(channel))
    channels_[channel].pan = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0;
}

void Mixer::Forget(const MixerSample* sample) {
  for (Channel& c : channels_)
    if (c.sample == sample) c.sample = nullptr;
}

void Mixer::StartMusic(std::unique_ptr<MusicSource> music) {
  music_ = std::move(music);
  musicPaused_ = false;
}

void Mixer::StopMusic() {
  music_.reset();
  musicPaused_ = false;
}

void Mixer::Gains(float volume, float pan, float& left, float& right) {
  // Balance: the far side fades out, the near side keeps the full volume.
  left = volume * (pan > 0 ? 1 - pan : 1);
  right = volume * (pan < 0 ? 1 + pan : 1);
}

void Mixer::MixChannel(Channel& c, float* acc, int frames) {
  const int16_t* data = c.sample->frames.data();
  const int count = c.sample->FrameCount();
  float gl = 0, gr = 0;
  Gains(c.volume, c.pan, gl, gr);
  const double step = c.rate;
  if (step <= 0) return;  // rate 0 holds the channel where it is, silent
  for (int i = 0; i < frames; ++i) {
    if (c.position >= count) {
      if (!c.loop) {
        c.sample = nullptr;
        return;
      }
      c.position = std::fmod(c.position, static_cast<double>(count));
    }
    // Linear interpolation between this frame and the next (the start again when looping).
    const int a = static_cast<int>(c.position);
    const float t = static_cast<float>(c.position - a);
    int b = a + 1;
    if (b >= count) b = c.loop ? 0 : a;
    const float l = data[2 * a] + (data[2 * b] - data[2 * a]) * t;
    const float r = data[2 * a + 1] + (data[2 * b + 1] - data[2 * a + 1]) * t;
    acc[2 * i] += l * gl;
    acc[2 * i + 1] += r * gr;
    c.position += step;
  }
}

namespace {

// std::lround into 16 bits, without the library call: half away from zero, in double, where
// adding a half to a float is exact. (Out of range and NaN land where lround and the clamp put
// them: NaN and 2^63 or more at the bottom, where glibc's lround gives LONG_MIN.)
int16_t RoundToSample(float v) {
  if (!(v > -32768.0f)) return -32768;
  if (v >= 32767.0f) return v < 0x1p63f ? 32767 : -32768;
  const double d = v;
  return static_cast<int16_t>(static_cast<int>(d >= 0 ? d + 0.5 : d - 0.5));
}

}  // namespace

void Mixer::Mix(int16_t* out, int frames) {
  for (int done = 0; done < frames; done += kBlock)
    MixBlock(out + 2 * done, std::min(kBlock, frames - done));
}

void Mixer::MixBlock(int16_t* out, int frames) {
  std::fill_n(acc_.begin(), 2 * frames, 0.0f);
  for (Channel& c : channels_)
    if (c.sample != nullptr) MixChannel(c, acc_.data(), frames);
  if (music_ && !musicPaused_) {
    std::fill_n(musicBuffer_.begin(), 2 * frames, int16_t{0});
    int got = music_->Read(musicBuffer_.data(), frames);
    for (int i = 0; i < got * 2; ++i) acc_[i] += musicBuffer_[i];
    if (got < frames) music_.reset();
  }
  // The limiter keeps the sum under full scale; the clamp only guards the conversion.
  limiter_.Process(acc_.data(), frames);
  for (int i = 0; i < frames * 2; ++i) out[i] = RoundToSample(acc_[i]);
}
