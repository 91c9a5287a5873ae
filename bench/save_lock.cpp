// One save of the real platform while another copy holds the save lock, against one with the lock
// free: the update that saves must not wait on the other copy. "max_ms" is the longest save.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "game_in_folder.h"
#include "platform/sdl/files/save_lock.h"

namespace {

// held: another copy holds the lock; newResult: each save has a result to keep (a file written).
void SaveWith(benchmark::State& state, bool held, bool newResult) {
  GameInFolder copy;
  SaveLock other(copy.dir + "/state.txt");
  if (held && !other.Lock()) state.SkipWithError("the lock could not be taken");
  double longest = 0;
  for (auto _ : state) {
    if (newResult) copy.app->NoteFiledResult(1, 3);
    const auto start = std::chrono::steady_clock::now();
    copy.app->Save();
    longest = std::max(
        longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                     .count());
  }
  state.counters["max_ms"] = longest;
}

void BM_SaveLockFree(benchmark::State& state) { SaveWith(state, false, true); }
void BM_SaveLockHeldNothingNew(benchmark::State& state) { SaveWith(state, true, false); }
void BM_SaveLockHeldNewResult(benchmark::State& state) { SaveWith(state, true, true); }

}  // namespace

BENCHMARK(BM_SaveLockFree)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);
BENCHMARK(BM_SaveLockHeldNothingNew)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);
BENCHMARK(BM_SaveLockHeldNewResult)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(200);
