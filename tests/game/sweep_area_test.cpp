// The block sweeps skip the settled walls outside a walled room; here two games play the same
// frames, one sweeping the whole map every frame, and must stay identical.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>

#include "app/my_app.h"
#include "app/settings.h"
#include "fake_platform.h"
#include "levels/level_map.h"

namespace {

struct Game {
  FakePlatform fake;
  std::unique_ptr<MyApp> app = std::make_unique<MyApp>(fake);
  Game(int pack, int level) {
    app->options[5] = 1;
    app->selectedPack = pack;
    app->LoadGame();
    if (level > 1) {
      app->levelNumber = level;
      app->GetLevel(pack, level);
    }
  }
};

void ExpectSame(const MyApp& a, const MyApp& b, int frame) {
  ASSERT_EQ(std::memcmp(a.levelMap, b.levelMap, sizeof a.levelMap), 0) << "map, frame " << frame;
  if (std::memcmp(a.groupCount, b.groupCount, sizeof a.groupCount) != 0) {
    for (int i = 0; i < 100000; ++i) {
      ASSERT_EQ(a.groupCount[i], b.groupCount[i]) << "group " << i << ", frame " << frame;
    }
  }
  if (std::memcmp(a.player, b.player, sizeof a.player) != 0) {
    for (int i = 0; i < 512; ++i) {
      ASSERT_EQ(a.player[i], b.player[i]) << "player slot " << i << ", frame " << frame;
    }
  }
  ASSERT_EQ(std::memcmp(a.particles, b.particles, sizeof a.particles), 0) << "sparks " << frame;
  ASSERT_EQ(a.drawCount, b.drawCount) << "frame " << frame;
  ASSERT_EQ(std::memcmp(a.drawList, b.drawList, sizeof(float) * a.drawCount), 0) << frame;
  ASSERT_EQ(a.blockCount, b.blockCount) << frame;
}

// Three blocks of one colour in a row resting on something, or else stacked, from `start` on.
void DropGroup(MyApp& app, int start) {
  auto tile = [&app](int x, int y) -> float& { return app.levelMap[Cell::Index(x, y)]; };
  for (bool row : {true, false})
    for (int i = 0; i < 23; ++i) {
      const int x = 21 + (start + i) % 23;
      for (int y = 23; y <= 36; ++y) {
        bool fits = true;
        for (int k = 0; k < 3; ++k)
          fits = fits && (row ? x + k <= 43 && tile(x + k, y) == 0.0f && tile(x + k, y + 1) != 0.0f
                              : tile(x, y - k) == 0.0f);
        if (!fits) continue;
        for (int k = 0; k < 3; ++k) (row ? tile(x + k, y) : tile(x, y - k)) = 33.0f;
        return;
      }
    }
}

}  // namespace

TEST(SweepArea, SkippingTheOutsideChangesNothing) {
  const int keys[] = {Key::Left, Key::Right, Key::Up, Key::Down, 'Z', 'X'};
  struct Room {
    int pack, level;
  } rooms[] = {{8, 4}, {3, 4}, {1, 1}, {6, 4}, {9, 3}};
  for (const Room& room : rooms) {
    SCOPED_TRACE(room.pack * 10 + room.level);
    Game fast(room.pack, room.level), full(room.pack, room.level);
    std::mt19937 rng(room.pack * 7 + room.level);
    int popFrames = 0;
    for (int frame = 0; frame < 3000; ++frame) {
      for (Game* g : {&fast, &full}) g->fake.keysDown.clear();
      if (rng() % 3 != 0) {
        const int key = keys[rng() % 6];
        for (Game* g : {&fast, &full}) g->fake.keysDown.insert(key);
      }
      if (rng() % 4 == 0)
        for (Game* g : {&fast, &full}) g->fake.keysDown.insert('Z');
      // Now and then the camera jumps, so that room cells and outside walls take turns at being
      // the last cell drawn.
      if (rng() % 50 == 0) {
        const float cx = static_cast<float>(rng() % 1200), cy = static_cast<float>(rng() % 1000);
        for (Game* g : {&fast, &full}) g->app->cameraX = g->app->cameraTargetX = cx;
        for (Game* g : {&fast, &full}) g->app->cameraY = g->app->cameraTargetY = cy;
      }
      // A stack of three of a colour now and then, which falls and pops.
      if (frame % 400 == 10) {
        const int start = static_cast<int>(rng() % 23);
        for (Game* g : {&fast, &full}) DropGroup(*g->app, start);
      }
      full.app->sweepAll = true;
      fast.app->Game();
      full.app->Game();
      ExpectSame(*fast.app, *full.app, frame);
      popFrames += fast.app->popPending;
    }
    EXPECT_GT(popFrames, 0);
    EXPECT_TRUE(fast.app->roomFramed);
  }
}
