// A played room allocates nothing per update: every allocation of this program is counted while
// a room runs a few hundred updates after a warm-up (keys held and let go: walks, jumps, eats and
// spits; the HUD and the frame drawn). The platform here records nothing (the test platform's
// call log would allocate).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "app/my_app.h"
#include "fake_platform.h"

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// The test platform without its call log: draws and sounds go nowhere.
class QuietPlatform : public FakePlatform {
 public:
  void DrawImage(PlatformImage*, float, float, float, float, float, int) override {}
  void DrawRect(float, float, float, float) override {}
  void DrawOval(float, float, float, float) override {}
  void SetColor(float, float, float) override {}
  void SetAlpha(float) override {}
  void SetBlend(int) override {}
  void PlaySound(PlatformSound*, int, int) override {}
  void StopChannel(int) override {}
  void SetChannelRate(int, float) override {}
  void SetChannelVolume(int, float) override {}
  void SetChannelPan(int, float) override {}
};

class Allocations : public ::testing::Test {
 protected:
  QuietPlatform fake;
  std::unique_ptr<MyApp> app = std::make_unique<MyApp>(fake);

  // Updates of a screen with a key pattern that walks, jumps, eats and spits; the
  // allocations made by the updates after `warm` of them.
  long Count(void (*update)(MyApp&), int warm, int updates) {
    const int keys[] = {Key::Right, Key::Left, 'X', 'Z', Key::Down, Key::Up};
    long made = 0;
    for (int i = 0; i < warm + updates; ++i) {
      fake.keysDown.clear();  // the test's own key set allocates: outside the count
      if (i % 40 < 6) fake.keysDown.insert(keys[i / 40 % 6]);
      if (i % 40 == 2) fake.keysDown.insert('Z');
      const long before = gAllocations.load();
      update(*app);
      if (i >= warm) made += gAllocations.load() - before;
      fake.ClearHits();
    }
    return made;
  }
};

TEST_F(Allocations, APlayedRoomAllocatesNothingPerUpdate) {
  app->selectedPack = 1;
  app->LoadGame();
  EXPECT_EQ(Count(
                [](MyApp& a) {
                  a.Game();
                  a.InGame();
                  a.OnRender();
                },
                120, 600),
            0);
}

}  // namespace
