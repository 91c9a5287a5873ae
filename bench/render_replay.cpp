// One OnRender of a full draw list (2,499 records) on the headless software renderer.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

#include "app/my_app.h"
#include "app/settings.h"
#include "platform/sdl/run/game_platform.h"

// Every C++ allocation of the process is counted, so the replay's own can be reported per frame.
std::atomic<long> allocations{0};

// Relaxed order is enough, since only the total matters. A size of 0 asks for one byte, because
// malloc(0) may return null and that would be taken for a failed allocation.
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size > 0 ? size : 1)) return p;
  throw std::bad_alloc();
}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
// Memory from the operator new above comes from malloc, so both forms of delete must hand it to
// free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

// Opens a headless platform, runs the app through its loading and fills the draw list once, ready
// to be replayed many times. If the platform does not open, app stays null, and the benchmark
// checks for that.
struct Replay {
  explicit Replay(bool turned) {
    CommandLine options;
    options.headless = true;
    platform = std::make_unique<SdlPlatform>(options, GOBBLOX_DATA);
    std::string error;
    if (!platform->Open(error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return;
    }
    app = std::make_unique<MyApp>(*platform);
    app->OnCreate();
    // At least two updates run before a loadStep of 0 counts as loaded, and 60 is the limit.
    for (int i = 0; i < 60 && (i < 2 || app->loadStep != 0); ++i) {
      app->OnUpdate();
      app->OnRender();
    }
    // A mixed picture: creature frames turning and scaled, tiles, glyphs, rectangles, ellipses.
    app->CLS2D(20, 20, 60, 1);
    // Each pass appends one record of 15 floats. The last starts at 37470 and brings drawCount to
    // 37485, which ends the loop with 2,499 records.
    for (int i = 0; app->drawCount <= 37484; ++i) {
      const float x = static_cast<float>((i * 37) % 640), y = static_cast<float>((i * 53) % 480);
      app->SetRot(turned ? static_cast<float>(i % 360) : 0.0f);
      // Cycles through 0.5, 0.75, 1.0 and 1.25. Only the images take this scale; Rect and Oval
      // record their own width and height instead.
      app->SetSize(0.5f + (i % 4) * 0.25f);
      app->SetCol(255, static_cast<float>(i % 256), 128, 0.5f + (i % 2) * 0.5f);
      // Seven shares no factor with the five kinds below, so each kind gets both blend values.
      app->drawBlend = (i % 7 == 0) ? 3 : 1;
      switch (i % 5) {
        case 0:
          app->DrawImg(1, x, y, static_cast<float>(i % 100));
          break;
        case 1:
          app->DrawImg(app->fontSlot, x, y, static_cast<float>(33 + i % 90));
          break;
        case 2:
          app->Rect(x, y, 24, 16);
          break;
        case 3:
          app->Oval(x, y, 12, 8);
          break;
        default:
          app->DrawImg(96, x, y, static_cast<float>(i % 256));
          break;
      }
    }
  }
  // Declared before app so that it is destroyed after it: the app is built on a reference to this
  // platform.
  std::unique_ptr<SdlPlatform> platform;
  std::unique_ptr<MyApp> app;
};

// Argument 1: every record turned by its own angle; 0: all upright.
void BM_RenderFullDrawList(benchmark::State& state) {
  // Static, because the library may call this function several times while it settles the
  // iteration count; both pictures are built on the first call only.
  static Replay upright(false), turned(true);
  Replay& replay = state.range(0) ? turned : upright;
  if (!replay.app) {
    state.SkipWithError("headless platform did not open");
    return;
  }
  auto frame = [&replay] {
    replay.platform->graphics().BeginFrame();
    replay.app->OnRender();
    replay.platform->graphics().EndFrame();
  };
  frame();  // sizes the scratch buffers
  // Read after the warm-up frame, so the allocations of loading and of that first frame stay out
  // of the figure.
  const long before = allocations.load();
  for (auto _ : state) frame();
  state.counters["records"] = replay.app->drawCount / 15;
  state.counters["allocs/frame"] =
      static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RenderFullDrawList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
