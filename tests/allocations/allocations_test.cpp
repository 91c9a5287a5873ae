// A played room, the practice room select and the room editor allocate nothing per update: every
// allocation of this program is counted while the screen runs a few hundred updates after a
// warm-up (keys held and let go: in a room walks, jumps, eats and spits; on the room select and in
// the editor the cursor moving; the HUD and the frame drawn). The platform here records nothing
// (the test platform's call log would allocate).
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

  // Updates of a screen with a key pattern, each key held for 6 updates of 40 (in a room it
  // walks, jumps, eats and spits), with `alsoKey` held on the third; the allocations made by the
  // updates after `warm` of them.
  template <size_t N = 6>
  long Count(void (*update)(MyApp&), int warm, int updates,
             const int (&keys)[N] = {Key::Right, Key::Left, 'X', 'Z', Key::Down, Key::Up},
             int alsoKey = 'Z') {
    long made = 0;
    for (int i = 0; i < warm + updates; ++i) {
      fake.keysDown.clear();  // the test's own key sets allocate: outside the count
      if (i % 40 == 0 && alsoKey == 0) fake.Press(keys[i / 40 % N]);  // a press the screen hits
      if (i % 40 < 6) fake.keysDown.insert(keys[i / 40 % N]);
      if (i % 40 == 2 && alsoKey != 0) fake.keysDown.insert(alsoKey);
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

// The cursor walks the room select's rooms and the row of made rooms above them (the arrows,
// one at a time: nothing is opened).
TEST_F(Allocations, TheRoomSelectAllocatesNothingPerUpdate) {
  app->OpenRoomSelect();
  const int arrows[] = {Key::Right, Key::Right, Key::Up, Key::Right, Key::Down, Key::Left};
  EXPECT_EQ(Count(
                [](MyApp& a) {
                  a.UpdateLatches();
                  a.RoomSelect();
                  a.OnRender();
                },
                120, 600, arrows, 0),
            0);
  EXPECT_NE(app->practice.cursor, 0);  // the keys were read
}

// The editor's cursor walks the grid; the keys' line and the buttons are drawn every update.
TEST_F(Allocations, TheEditorAllocatesNothingPerUpdate) {
  app->OpenEditor("");
  const int cursor = app->editorCursor;
  const int arrows[] = {Key::Right, Key::Down, Key::Right, Key::Left, Key::Up, Key::Right};
  EXPECT_EQ(Count(
                [](MyApp& a) {
                  a.UpdateLatches();
                  a.Editor();
                  a.OnRender();
                },
                120, 600, arrows, 0),
            0);
  EXPECT_NE(app->editorCursor, cursor);  // the keys were read
}

}  // namespace
