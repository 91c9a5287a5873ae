// Rooms made by the generator: for each band, 200 seeds one after another on one core, each timed
// from its band and seed to the room kept. Reports the median, the 95th percentile and the worst
// time, and (on stdout, as the table of docs/generated-rooms.md) the spread of each measure.
//   build/bench_room_generator [--benchmark_counters_tabular=true]
//   GOBBLOX_ROOMS=50 build/bench_room_generator   (fewer seeds, for a quick look)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "generator/generator.h"

namespace {

int Seeds() {
  const char* n = std::getenv("GOBBLOX_ROOMS");
  return n != nullptr && std::atoi(n) > 0 ? std::atoi(n) : 200;
}

template <typename T>
T At(std::vector<T> v, int percent) {
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, v.size() * static_cast<size_t>(percent) / 100)];
}

void Row(const char* band, const char* name, const std::vector<long>& v) {
  std::printf("| %s | %s | %ld | %ld | %ld | %ld | %ld |\n", band, name, At(v, 0), At(v, 10),
              At(v, 50), At(v, 90), At(v, 100));
}

void MakeRooms(benchmark::State& state) {
  const gen::BandInfo& info = gen::Bands()[static_cast<size_t>(state.range(0))];
  const int seeds = Seeds();
  for (auto _ : state) {
    std::vector<double> seconds;
    std::vector<long> par, switches, traps, effort, candidates;
    int outside = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
      const auto t0 = std::chrono::steady_clock::now();
      const gen::MadeRoom room = gen::Generate(info.band, static_cast<uint64_t>(seed));
      seconds.push_back(
          std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
      par.push_back(room.measures.par);
      switches.push_back(room.measures.switches);
      traps.push_back(room.measures.traps);
      effort.push_back(room.measures.effort);
      candidates.push_back(room.candidates);
      outside += room.inBand ? 0 : 1;
    }
    state.counters["median_ms"] = 1000.0 * At(seconds, 50);
    state.counters["p95_ms"] = 1000.0 * At(seconds, 95);
    state.counters["worst_ms"] = 1000.0 * At(seconds, 100);
    state.counters["outside_band"] = outside;
    const std::string band(info.name);
    Row(band.c_str(), "par", par);
    Row(band.c_str(), "switches", switches);
    Row(band.c_str(), "traps", traps);
    Row(band.c_str(), "effort", effort);
    Row(band.c_str(), "candidates", candidates);
    std::printf("| %s | seconds (median, p95, worst) | %.3f | %.3f | %.3f | | |\n", band.c_str(),
                At(seconds, 50), At(seconds, 95), At(seconds, 100));
    std::fflush(stdout);
  }
}

BENCHMARK(MakeRooms)->ArgName("band")->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
