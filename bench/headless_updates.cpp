// Headless updates a second on the real binary: room 8-4 left idle, and pack 1 played by random
// taps. Nothing is shot, so this is the game's own work per update (and one start-up). Room 8-4
// also for 30000 updates, without and with --audio-out (the mix, the limiter and the music).
#include <benchmark/benchmark.h>

#include <string>

#include "headless_run.h"

namespace {

constexpr int kTicks = 3000;

// Taps of the play keys at random gaps, the same every run.
std::string RandomPlay() {
  static const char* keys[] = {"Left", "Right", "Up", "Space", "Down"};
  unsigned seed = 7;
  auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  std::string script;
  for (int t = 40; t < kTicks; t += 3 + static_cast<int>(next() % 18))
    script += std::to_string(t) + " tap " + keys[next() % 5] + "\n";
  return script;
}

void Updates(benchmark::State& state, const std::string& script,
             const std::vector<std::string>& args, int ticks = kTicks) {
  HeadlessRun run;
  std::vector<std::string> all = args;
  all.insert(all.end(), {"--ticks", std::to_string(ticks)});
  for (auto _ : state) {
    if (run.Run(script, all) != 0) {
      state.SkipWithError(run.stderrText.c_str());
      return;
    }
    state.SetIterationTime(run.seconds);
  }
  state.counters["updates/s"] =
      benchmark::Counter(static_cast<double>(ticks) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate);
}

void BM_HeadlessIdleRoom84(benchmark::State& state) { Updates(state, "", {"--warp", "8", "4"}); }
void BM_HeadlessRandomPlayPack1(benchmark::State& state) {
  Updates(state, RandomPlay(), {"--warp", "1"});
}
void BM_HeadlessIdleRoom84Long(benchmark::State& state) {
  Updates(state, "", {"--warp", "8", "4"}, 30000);
}
void BM_HeadlessIdleRoom84LongAudioOut(benchmark::State& state) {
  Updates(state, "", {"--warp", "8", "4", "--audio-out", "out.wav"}, 30000);
}
BENCHMARK(BM_HeadlessIdleRoom84)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessIdleRoom84Long)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessIdleRoom84LongAudioOut)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HeadlessRandomPlayPack1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
