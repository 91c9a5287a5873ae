// The mixer's cost for one update's worth of sound (735 frames): effects on many channels over the
// music, through the limiter; and the limiter alone on a mix loud enough to keep it working.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/shared/limiter.h"
#include "platform/shared/mixer.h"

namespace {

constexpr int kFramesPerUpdate = 735;

MixerSample Tone(int frames, float hz, float peak) {
  MixerSample s;
  for (int i = 0; i < frames; ++i) {
    const auto v = static_cast<int16_t>(peak * std::sin(6.2831853f * hz * i / Mixer::kRate));
    s.frames.push_back(v);
    s.frames.push_back(v);
  }
  return s;
}

class EndlessMusic : public MusicSource {
 public:
  int Read(int16_t* out, int frames) override {
    for (int i = 0; i < 2 * frames; ++i)
      out[i] = static_cast<int16_t>((phase_++ % 200) * 100 - 10000);
    return frames;
  }

 private:
  int phase_ = 0;
};

void MixOneUpdate(benchmark::State& state) {
  const int channels = static_cast<int>(state.range(0));
  const MixerSample tone = Tone(44100, 440.0f, 12000.0f);
  Mixer m;
  for (int c = 0; c < channels; ++c) {
    m.Play(&tone, c, true);
    m.SetRate(c, 0.8f + 0.02f * c);
  }
  m.StartMusic(std::make_unique<EndlessMusic>());
  int16_t out[2 * kFramesPerUpdate];
  for (auto _ : state) {
    m.Mix(out, kFramesPerUpdate);
    benchmark::DoNotOptimize(out[0]);
  }
}
BENCHMARK(MixOneUpdate)->Arg(0)->Arg(4)->Arg(24);

void LimiterOneUpdate(benchmark::State& state) {
  const float peak = static_cast<float>(state.range(0)) / 100.0f * Limiter::kFullScale;
  // 147 frames are three periods of 900 Hz, so five of them repeat the wave seamlessly.
  std::vector<float> wave(2 * kFramesPerUpdate);
  for (size_t i = 0; i < wave.size(); ++i)
    wave[i] = peak * std::sin(6.2831853f * 900.0f * static_cast<float>(i / 2) / Mixer::kRate);
  Limiter limiter;
  std::vector<float> block(wave.size());
  for (auto _ : state) {
    block = wave;
    limiter.Process(block.data(), kFramesPerUpdate);
    benchmark::DoNotOptimize(block[0]);
  }
}
// Quiet (the gain stays 1) and loud (the limiter at work): percent of full scale.
BENCHMARK(LimiterOneUpdate)->Arg(50)->Arg(300);

}  // namespace
