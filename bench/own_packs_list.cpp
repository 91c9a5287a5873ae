// Opening the own packs list (the room select's "your packs") over 1,000 and 10,000 pack files,
// each with a line of results, on the real platform's files.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "game_in_folder.h"

namespace {

// A room of pack 1 as its share code, five times, under a name of its own for each pack.
constexpr const char* kRoom = "GBX1:z1z1z1B1ACD0X1B0Q1ACG0R1C0W1ASD0ACz1z1z1d1:625c1ba7";

// Packs with a name of their own each, and a line of results for each.
void WritePacks(const std::string& dir, int packs) {
  std::filesystem::create_directory(dir + "/packs");
  std::ofstream results(dir + "/own-results.txt");
  for (int i = 0; i < packs; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "pack-%05d.pack", i);
    std::ofstream(dir + "/packs/" + name) << "# a pack\nPack " << i << "\n"
                                          << kRoom << "\n"
                                          << kRoom << "\n"
                                          << kRoom << "\n"
                                          << kRoom << "\n"
                                          << kRoom << "\n";
    char line[64];
    std::snprintf(line, sizeof line, "%08x 3 2 1 0 0 0 0 0 0 0\n", static_cast<unsigned>(i));
    results << line;
  }
}

void BM_OpenOwnPacks(benchmark::State& state) {
  const int packs = static_cast<int>(state.range(0));
  GameInFolder folder([packs](const std::string& dir) { WritePacks(dir, packs); });
  for (auto _ : state) folder.app->OpenOwnPacks();
  state.counters["packs"] = static_cast<double>(folder.app->ownPackList.size());
}

}  // namespace

BENCHMARK(BM_OpenOwnPacks)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
