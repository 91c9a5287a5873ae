/*
 * Checks what GetLevel builds from a room's text: the 66 by 66 cell map, the player record, the
 * background colour target and the start sound. The fixture reads and writes the app's flat
 * levelMap array through Cell::Index plus a slot number, so a test can dirty a cell, call GetLevel
 * again and see what was reset. The later tests put isEmpty, isAt and isEdible to the finished
 * map, which is why they build a room first.
 */
#include <gtest/gtest.h>

#include "app_on_fake.h"
#include "levels/level_map.h"
#include "levels/level_table.h"
#include "levels/player_record.h"

namespace {

class LevelMapTest : public AppOnFake {
 protected:
  float Tile(int x, int y) const { return app->levelMap[Cell::Index(x, y) + Cell::tile]; }
  // Returns a reference, so a test can write one slot by hand and see how the next build or query
  // treats it.
  float& Slot(int x, int y, int s) { return app->levelMap[Cell::Index(x, y) + s]; }
  float PlayerAt(int slot) const { return app->player[slot]; }
};

}  // namespace

TEST_F(LevelMapTest, FirstRoomStartsOnItsStartCellAboveAShadedWall) {
  app->GetLevel(1, 1);
  // Map coordinates lie 20 beyond the room's own columns and rows: the S of room 1-1 is at column
  // 8 of row 10, which gives (28, 30).
  EXPECT_EQ(PlayerAt(PlayerSlot::x), 28.0f);
  EXPECT_EQ(PlayerAt(PlayerSlot::y), 30.0f);
  EXPECT_EQ(PlayerAt(PlayerSlot::facing), 1.0f);
  EXPECT_EQ(Tile(28, 31), 11.0f);  // fill 16, open above
  EXPECT_EQ(Tile(28, 30), 0.0f);
  EXPECT_EQ(Tile(33, 30), 32.0f);  // "C", an edible block of colour 2
  EXPECT_EQ(app->levelString, LevelDat(1, 1));
}

TEST_F(LevelMapTest, RoomsWithoutAStartBeginOnTheFirstEmptyCellColumnByColumn) {
  struct Case {
    int pack, level, x, y;
  } cases[] = {{7, 3, 26, 26}, {7, 5, 30, 28}, {9, 4, 29, 30}, {9, 5, 28, 31}};
  for (const Case& c : cases) {
    app->GetLevel(c.pack, c.level);
    EXPECT_EQ(PlayerAt(PlayerSlot::x), c.x) << c.pack << "-" << c.level;
    EXPECT_EQ(PlayerAt(PlayerSlot::y), c.y) << c.pack << "-" << c.level;
  }
}

TEST_F(LevelMapTest, WallsAreShadedByTheirOpenNeighboursInEveryRoom) {
  for (int pack = 1; pack <= kPacks; ++pack)
    for (int level = 1; level <= kLevelsPerPack; ++level) {
      app->GetLevel(pack, level);
      // Shading turns walls into walls, so which cells are open never changes during the pass.
      auto open = [&](int x, int y) { return Cell::IsOpenTile(Tile(x, y)); };
      for (int x = 0; x < 66; ++x)
        for (int y = 0; y < 66; ++y) {
          // For cell (28, 31) this is 15 + (28 + 93) % 4 = 16, and the open cell above it brings
          // the tile down to 11.
          const float fill = static_cast<float>(15 + (x + 3 * y) % 4);
          const float t = Tile(x, y);
          if (open(x, y)) continue;
          float want = fill;
          // The outermost ring keeps its plain fill, so no neighbour outside 0 to 65 is looked up.
          // An open cell above wins over the other three sides, so the order of the two tests
          // matters.
          if (x >= 1 && x <= 64 && y >= 1 && y <= 64) {
            if (open(x, y - 1))
              want = fill - 5;
            else if (open(x + 1, y) || open(x - 1, y) || open(x, y + 1))
              want = fill - 10;
          }
          ASSERT_EQ(t, want) << "pack " << pack << " level " << level << " cell " << x << "," << y;
        }
    }
  EXPECT_EQ(Tile(0, 0), 15.0f);
  EXPECT_EQ(Tile(1, 0), 16.0f);
  EXPECT_EQ(Tile(0, 1), 18.0f);
}

TEST_F(LevelMapTest, BuildingClearsEverySlotAndThePlayerRecord) {
  app->GetLevel(1, 1);
  Slot(33, 30, Cell::slideY) = -0.4f;
  Slot(40, 40, Cell::groupLabel) = 123.0f;
  app->player[PlayerSlot::held] = 31.0f;
  app->player[PlayerSlot::restartRequest] = 1.0f;
  app->player[499] = 5.0f;
  app->player[500] = 7.0f;  // beyond the reset range
  app->GetLevel(1, 1);
  EXPECT_EQ(Slot(33, 30, Cell::slideY), 0.0f);
  EXPECT_EQ(Slot(40, 40, Cell::groupLabel), 0.0f);
  EXPECT_EQ(PlayerAt(PlayerSlot::held), 0.0f);
  EXPECT_EQ(PlayerAt(PlayerSlot::restartRequest), 0.0f);
  EXPECT_EQ(PlayerAt(499), 0.0f);
  EXPECT_EQ(PlayerAt(500), 7.0f);
}

TEST_F(LevelMapTest, BackgroundTargetIsDrawnFromTheClockSeed) {
  fake.clock = 4321;
  app->GetLevel(2, 3);
  const float first[3] = {app->backTarget[0], app->backTarget[1], app->backTarget[2]};
  for (float c : first) {
    EXPECT_GE(c, 0.0f);
    EXPECT_LE(c, 80.0f);
    EXPECT_EQ(static_cast<int>(c) % 20, 0);
  }
  // Disturbs the generator between the builds. The same colour can come back only if GetLevel
  // seeds again from the clock before it draws.
  fake.seed = 99;
  app->GetLevel(2, 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(app->backTarget[i], first[i]);
}

TEST_F(LevelMapTest, BuildingPlaysTheLevelStartSound) {
  app->options[5] = 1;
  app->sounds[7] = fake.LoadSound("sfx/007.wav");
  app->GetLevel(1, 2);
  auto plays = fake.CallsNamed("PlaySound");
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].text, "sfx/007.wav");
}

TEST_F(LevelMapTest, QueriesOutsideTheMapFindNothing) {
  app->GetLevel(1, 1);
  EXPECT_FALSE(app->isEmpty(-1, 30));
  EXPECT_FALSE(app->isEmpty(66, 30));
  EXPECT_FALSE(app->isEmpty(30, 66));
  // Outside the map isAt gives 0, the same as for an open cell, so only isEmpty tells the two
  // apart.
  EXPECT_EQ(app->isAt(-1, 30), 0);
  EXPECT_EQ(app->isAt(30, 66), 0);
  EXPECT_FALSE(app->isEdible(66, 30));
  EXPECT_TRUE(app->isEmpty(29, 30));
  EXPECT_EQ(app->isAt(28, 31), 11);
  EXPECT_TRUE(app->isEdible(33, 30));
}

TEST_F(LevelMapTest, AMovingOrPoppingBlockIsNeitherEmptyNorEdibleAndReadsAsNothing) {
  app->GetLevel(1, 1);
  for (int slot : {Cell::slideX, Cell::slideY, Cell::popTimer}) {
    Slot(33, 30, slot) = slot == Cell::popTimer ? 3.0f : -0.6f;
    EXPECT_FALSE(app->isEmpty(33, 30));
    EXPECT_FALSE(app->isEdible(33, 30));
    EXPECT_EQ(app->isAt(33, 30), 0);
    // Cleared again so that the next pass shows its own slot is enough to make the block busy.
    Slot(33, 30, slot) = 0.0f;
  }
  Slot(33, 30, Cell::tile) = 42.0f;  // a fixed block is not edible
  EXPECT_FALSE(app->isEdible(33, 30));
  EXPECT_EQ(app->isAt(33, 30), 42);
}

TEST_F(LevelMapTest, BackgroundTargetDrawsRedThenGreenThenBlue) {
  // The draws fit five steps of 20: 0.5 * 5 is cut to 2 and gives 40, 0.99 * 5 is cut to 4 and
  // gives 80.
  fake.rnds = {0.0f, 0.5f, 0.99f};
  app->GetLevel(1, 1);
  EXPECT_EQ(app->backTarget[0], 0.0f);
  EXPECT_EQ(app->backTarget[1], 40.0f);
  EXPECT_EQ(app->backTarget[2], 80.0f);
}
