// The saved-state string (writing it, reading it back, reading a hostile megabyte) and one update
// of the main menu with its whole row drawn.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/my_app.h"
#include "app/settings.h"
#include "fake_platform.h"

namespace {

struct OnFake {
  OnFake() {
    app = std::make_unique<MyApp>(fake);
    app->options[5] = 1;
    for (int e = 0; e < 160; ++e) app->scoreTable[e] = e % 6;
  }
  FakePlatform fake;
  std::unique_ptr<MyApp> app;
};

void BM_SaveThenLoad(benchmark::State& state) {
  OnFake f;
  for (auto _ : state) {
    f.app->Save();
    f.fake.printed.clear();
    f.app->Load();
    benchmark::DoNotOptimize(f.app->scoreTable[0]);
  }
}
BENCHMARK(BM_SaveThenLoad);

void BM_LoadHostileMegabyte(benchmark::State& state) {
  OnFake f;
  // A megabyte of digits broken by separators: every token overlong, every block damaged.
  std::string junk;
  while (junk.size() < (1u << 20)) junk += std::string(4000, '9') + "|";
  f.fake.savedState = junk;
  for (auto _ : state) {
    f.fake.printed.clear();
    f.app->Load();
    benchmark::DoNotOptimize(f.app->options[5]);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(junk.size()));
}
BENCHMARK(BM_LoadHostileMegabyte);

void BM_MenuUpdate(benchmark::State& state) {
  OnFake f;
  f.app->artScale = 1.0f;
  f.app->imageDims[3 * 95] = f.app->imageDims[3 * 95 + 1] = 64;
  f.app->fontSlot = 90;
  f.app->imageDims[270] = 7;
  f.app->imageDims[271] = 10;
  f.app->landscape = 1;
  f.app->screenMode = 1;
  for (auto _ : state) {
    f.app->Menu();
    f.fake.calls.clear();
    benchmark::DoNotOptimize(f.app->drawCount);
  }
}
BENCHMARK(BM_MenuUpdate);

}  // namespace
