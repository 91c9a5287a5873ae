// The whole start-up of a headless run, to the end of loading, with its peak memory.
#include <benchmark/benchmark.h>

#include "headless_run.h"

namespace {

void BM_HeadlessStartUp(benchmark::State& state) {
  HeadlessRun run;
  long peak = 0;
  for (auto _ : state) {
    if (run.Run("29 quit\n") != 0) {
      state.SkipWithError(run.stderrText.c_str());
      return;
    }
    state.SetIterationTime(run.seconds);
    peak = std::max(peak, run.peakRssKb);
  }
  state.counters["peakRssMB"] = static_cast<double>(peak) / 1024.0;
}
BENCHMARK(BM_HeadlessStartUp)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
