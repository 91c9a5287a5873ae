// Rooms made by the generator: for each band, 200 seeds one after another on one core, each timed
// from its band and seed to the room kept, in the slices a windowed game gives it between frames
// (GeneratedRooms::Slice on a steady clock). Reports the median, the 95th percentile and the worst
// time to a room, the updates it takes, the slices' p99 and worst (what a frame spends on it at
// most), and (on stdout, as the table of docs/generated-rooms.md) the spread of each measure.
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
#include "practice/generated_rooms.h"

namespace {

int Seeds() {
  const char* n = std::getenv("GOBBLOX_ROOMS");
  return n != nullptr && std::atoi(n) > 0 ? std::atoi(n) : 200;
}

long long Micros() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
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
    std::vector<double> seconds, slices;
    std::vector<long> par, switches, traps, effort, candidates, frames;
    int outside = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
      gen::RoomMaker maker;
      maker.Begin(info.band, static_cast<uint64_t>(seed));
      double total = 0.0;
      long updates = 0;
      for (bool done = false; !done; ++updates) {
        const auto t0 = std::chrono::steady_clock::now();
        done = GeneratedRooms::Slice(maker, Micros, GeneratedRooms::kSliceMicros);
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        total += s;
        slices.push_back(s);
      }
      seconds.push_back(total);
      frames.push_back(updates);
      const gen::MadeRoom& room = maker.Made();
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
    state.counters["updates_median"] = static_cast<double>(At(frames, 50));
    state.counters["updates_p95"] = static_cast<double>(At(frames, 95));
    state.counters["slice_p99_ms"] = 1000.0 * At(slices, 99);
    state.counters["slice_worst_ms"] = 1000.0 * At(slices, 100);
    const std::string band(info.name);
    Row(band.c_str(), "par", par);
    Row(band.c_str(), "switches", switches);
    Row(band.c_str(), "traps", traps);
    Row(band.c_str(), "effort", effort);
    Row(band.c_str(), "candidates", candidates);
    std::printf("| %s | seconds (median, p95, worst) | %.3f | %.3f | %.3f | | |\n", band.c_str(),
                At(seconds, 50), At(seconds, 95), At(seconds, 100));
    std::printf("| %s | slice ms (median, p99, worst) | %.2f | %.2f | %.2f | | |\n", band.c_str(),
                1000.0 * At(slices, 50), 1000.0 * At(slices, 99), 1000.0 * At(slices, 100));
    std::fflush(stdout);
  }
}

BENCHMARK(MakeRooms)->ArgName("band")->DenseRange(0, 2)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
