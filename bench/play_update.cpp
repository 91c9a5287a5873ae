// One play update (Game and InGame) on the largest room, pack 8 level 4, with every spark of the
// pool alive. The second figure sweeps the whole 66 x 66 map every update instead of the room.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/my_app.h"
#include "app/settings.h"
#include "fake_platform.h"

namespace {

void PlayUpdate(benchmark::State& state) {
  FakePlatform fake;
  auto app = std::make_unique<MyApp>(fake);
  app->selectedPack = 8;
  app->LoadGame();
  app->levelNumber = 4;
  app->GetLevel(8, 4);
  for (int i = 0; i <= app->particleCount; ++i) {
    float* s = app->particles + 10 * i;
    s[0] = static_cast<float>(1 + i % 2);
    s[1] = 900.0f + static_cast<float>(i);
    s[2] = 900.0f;
    s[7] = 1e9f;  // lives through the whole run
  }
  const bool wholeMap = state.range(0) != 0;
  for (int i = 0; i < 60; ++i) app->Game();  // the camera settles in
  for (auto _ : state) {
    if (wholeMap) app->sweepAll = true;
    app->Game();
    app->InGame();
    benchmark::DoNotOptimize(app->drawCount);
    if (fake.calls.size() > 10000) fake.ClearCalls();
  }
  state.counters["draw records"] = static_cast<double>(app->drawCount / MyApp::kDrawRecord);
}

}  // namespace

BENCHMARK(PlayUpdate)->Arg(0)->Arg(1)->ArgName("wholeMap");
