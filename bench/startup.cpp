// The whole start-up of a headless run, to the end of loading, with its peak memory; and in a
// window (when there is a display, e.g. under xvfb-run), launch to the first menu update and out.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>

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

// Update 29 is the first of the main menu: 28 loader updates at 60 a second come before it.
void BM_WindowLaunchToFirstMenuUpdateAndOut(benchmark::State& state) {
  if (std::getenv("DISPLAY") == nullptr) {
    state.SkipWithError("no display (run under xvfb-run)");
    return;
  }
  HeadlessRun run;
  std::ofstream(run.File("quit.txt")) << "29 quit\n";
  for (auto _ : state) {
    if (run.RunArgs({"--data", GOBBLOX_DATA, "--save-file", run.saveFile, "--script",
                     run.File("quit.txt")}) != 0) {
      state.SkipWithError(run.stderrText.c_str());
      return;
    }
    state.SetIterationTime(run.seconds);
  }
}
BENCHMARK(BM_WindowLaunchToFirstMenuUpdateAndOut)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
