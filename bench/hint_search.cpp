// A hint from where the player stands: the solver's search from positions reached by random moves
// off the recorded solution, in every solved room, run in slices as a frame runs it; following the
// recording as a practice room's hints do, and afresh. Reports the median and the worst time to a
// hint (and the worst room), and apart from them the worst time to show a position has no clear
// left.
//   build/bench_hint_search [--benchmark_counters_tabular=true]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "levels/solutions.h"
#include "room_player.h"
#include "solver/search.h"

namespace {

constexpr int kPerRoom = 6;   // positions per room
constexpr int kSlice = 2000;  // positions a frame gives the search
constexpr long kBudget = 20000000;

void Hints(benchmark::State& state) {
  std::string error;
  const SolutionTable table =
      solver::ReadSolutions(std::string(GOBBLOX_DATA) + "/solutions.txt", error);
  for (auto _ : state) {
    std::vector<double> times;  // to a hint
    double worst = 0.0, worstDead = 0.0;
    std::string worstRoom;
    int undecided = 0, dead = 0;
    solver::Search search;
    for (const SolutionTable::Room& r : table.Rooms()) {
      std::mt19937 rng(static_cast<unsigned>(r.pack * 100 + r.level));
      if (state.range(0) != 0) {
        solver::RoomPlayer fresh;
        fresh.Start(r.pack, r.level);
        solver::Position start;
        fresh.Position(start);
        search.Follow(start, r.moves);  // as a practice room's hints do
      }
      for (int k = 0; k < kPerRoom; ++k) {
        solver::RoomPlayer room;
        room.Start(r.pack, r.level);
        solver::Position p;
        if (!solver::WanderOff(room, r.moves, rng) || !room.Position(p)) continue;
        const auto t0 = std::chrono::steady_clock::now();
        search.Start(p, kBudget);
        while (search.Step(kSlice) == solver::Search::Verdict::Searching) {
        }
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        undecided += search.verdict() == solver::Search::Verdict::Undecided;
        if (search.verdict() == solver::Search::Verdict::Dead) {
          // No hint: the proof that none is left, timed apart.
          ++dead;
          worstDead = std::max(worstDead, s);
          continue;
        }
        if (s > 0.5)
          std::fprintf(stderr, "  slow: room %d-%d position %d: %.1f s, %ld positions, %s\n",
                       r.pack, r.level, k, s, search.positions(),
                       search.verdict() == solver::Search::Verdict::Clearable ? "clearable"
                       : search.verdict() == solver::Search::Verdict::Dead    ? "dead"
                                                                              : "undecided");
        times.push_back(s);
        if (s > worst) {
          worst = s;
          worstRoom = std::to_string(r.pack) + "-" + std::to_string(r.level);
        }
      }
    }
    std::sort(times.begin(), times.end());
    state.counters["hints"] = static_cast<double>(times.size());
    state.counters["median_ms"] = times.empty() ? 0.0 : 1000.0 * times[times.size() / 2];
    state.counters["worst_ms"] = 1000.0 * worst;
    state.counters["undecided"] = undecided;
    state.counters["dead"] = dead;
    state.counters["worst_dead_ms"] = 1000.0 * worstDead;
    std::fprintf(
        stderr,
        "%s: hints: %zu positions, median %.1f ms, worst %.1f ms (room %s); %d dead, shown "
        "in at most %.1f ms; %d undecided\n",
        state.range(0) != 0 ? "following" : "afresh", times.size(),
        times.empty() ? 0.0 : 1000.0 * times[times.size() / 2], 1000.0 * worst, worstRoom.c_str(),
        dead, 1000.0 * worstDead, undecided);
  }
}

// What a frame pays to begin a search in a room new to it (the rooms alternate, so that the
// room's carry costs are worked out each time).
void StartInANewRoom(benchmark::State& state) {
  solver::Position rooms[2];
  for (int k = 0; k < 2; ++k) {
    solver::RoomPlayer room;
    room.Start(k == 0 ? 7 : 8, k == 0 ? 2 : 5);
    room.Position(rooms[k]);
  }
  solver::Search search;
  int k = 0;
  for (auto _ : state) {
    search.Start(rooms[k], kBudget);
    k ^= 1;
  }
}

BENCHMARK(StartInANewRoom)->Unit(benchmark::kMillisecond);

// Arg 1: the search follows the recording, as a practice room's hints do; 0: it starts afresh.
BENCHMARK(Hints)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
