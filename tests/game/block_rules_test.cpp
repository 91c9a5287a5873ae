#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "play_fixture.h"

namespace {

using Shape = std::vector<std::pair<int, int>>;

// Every shape of n cells joined side by side, each once, moved to touch the top-left corner.
std::set<Shape> ShapesOf(int n) {
  std::set<Shape> shapes{{{0, 0}}};
  for (int size = 1; size < n; ++size) {
    std::set<Shape> grown;
    for (const Shape& s : shapes)
      for (auto [cx, cy] : s)
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          Shape g = s;
          if (std::find(g.begin(), g.end(), std::pair{cx + dx, cy + dy}) != g.end()) continue;
          g.push_back({cx + dx, cy + dy});
          int mx = 99, my = 99;
          for (auto [x, y] : g) mx = std::min(mx, x), my = std::min(my, y);
          for (auto& [x, y] : g) x -= mx, y -= my;
          std::sort(g.begin(), g.end());
          grown.insert(g);
        }
    shapes = grown;
  }
  return shapes;
}

class BlockRules : public PlayTest {
 protected:
  void SetUp() override {
    EmptyRoom();
    PlacePlayer(22, 35);
    Frame(300);  // the camera settles on the player
    fake.ClearCalls();
  }

  // The room filled with wall except for the shape, all of one colour, so that every cell rests
  // on wall or block; the player waits in a pocket of its own.
  void Embed(const Shape& shape, int tile = 31) {
    for (int x = 21; x <= 43; ++x)
      for (int y = 21; y <= 36; ++y) Put(x, y, 10);
    Put(22, 25, 0);
    Put(23, 25, kParked);
    PlacePlayer(22, 25);
    for (auto [x, y] : shape) Put(30 + x, 28 + y, tile);
  }

  int Popping() {
    int n = 0;
    for (int x = 21; x <= 43; ++x)
      for (int y = 21; y <= 36; ++y) n += Cell(x, y)[::Cell::popTimer] > 0.0f;
    return n;
  }

  int LiveParticles() {
    int n = 0;
    for (int i = 0; i <= app->particleCount; ++i) n += app->particles[10 * i] > 0.0f;
    return n;
  }
};

}  // namespace

TEST_F(BlockRules, ThreeOfAColourOnTheFloorPopButTwoDoNot) {
  struct Case {
    std::vector<int> tiles;
    int pops;
  } cases[] = {
      {{33, 33, 33}, 3}, {{33, 33}, 0}, {{33, 43, 33}, 3}, {{33, 34, 33}, 0}, {{43, 43, 43}, 3}};
  for (const Case& c : cases) {
    EmptyRoom();
    PlacePlayer(22, 35);
    for (size_t i = 0; i < c.tiles.size(); ++i) Put(30 + static_cast<int>(i), 35, c.tiles[i]);
    Frame(2);
    EXPECT_EQ(Popping(), c.pops) << c.tiles[0] << "," << c.tiles[1];
  }
}

TEST_F(BlockRules, APopStartsTheFrameAfterTheGroupFormsAndLasts29Frames) {
  for (int x = 30; x <= 32; ++x) Put(x, 35, 35);
  P(PlayerSlot::starDrift) = 0.2f;
  Frame();  // the group is counted
  EXPECT_EQ(Popping(), 0);
  EXPECT_EQ(app->groupCount[35 * 100 + 30], 3);
  Frame();  // and starts popping together
  EXPECT_EQ(Popping(), 3);
  EXPECT_EQ(Cell(31, 35)[::Cell::popTimer], 2.0f);
  EXPECT_EQ(Sounds(), std::vector<int>{10});  // one pop sound for the group
  EXPECT_FLOAT_EQ(P(PlayerSlot::starDrift), 9.2f);
  EXPECT_EQ(LiveParticles(), 3);
  EXPECT_EQ(app->popPending, 1);
  Frame(27);
  EXPECT_EQ(Cell(31, 35)[::Cell::popTimer], 29.0f);
  EXPECT_EQ(app->blockCount, 3 + 1);  // popping blocks still count (and the parked one)
  EXPECT_EQ(LiveParticles(), 3 * 28);
  Frame();
  EXPECT_EQ(Tile(31, 35), 0.0f);
  EXPECT_EQ(Popping(), 0);
  EXPECT_EQ(app->blockCount, 3 + 1);  // met in the sweep before they were cleared
  Frame();
  EXPECT_EQ(app->blockCount, 1);
}

TEST_F(BlockRules, AFadingBlockIsDrawnWithItsPopAlpha) {
  for (int x = 30; x <= 32; ++x) Put(x, 35, 35);
  Frame(3);
  bool found = false;
  for (int i = 0; i < app->drawCount; i += 15) {
    const float* r = app->drawList + i;
    if (r[0] == 2.0f && r[6] == 35.0f) {
      EXPECT_FLOAT_EQ(r[7], 27.0f / 30.0f);
      found = true;
    }
  }
  EXPECT_TRUE(found);
}

TEST_F(BlockRules, AStackFallsTogetherOneCellEveryFourFrames) {
  for (int y = 30; y <= 32; ++y) Put(30, y, 3 + y);  // three colours: no group
  Put(30, 33, 10);                                   // the shelf they stand on
  Frame(3);
  Put(30, 33, 0);
  // Rows of the three blocks as drawn (row + slideY), bottom block first.
  auto drawnRows = [this] {
    std::vector<float> rows;
    for (int y = 36; y >= 21; --y)
      if (Tile(30, y) > 30.0f) rows.push_back(static_cast<float>(y) + Cell(30, y)[::Cell::slideY]);
    return rows;
  };
  std::vector<std::vector<float>> seen;
  for (int f = 0; f < 6; ++f) {
    Frame();
    seen.push_back(drawnRows());
  }
  const std::vector<std::vector<float>> want = {
      {32.2f, 31.0f, 30.0f}, {32.4f, 31.2f, 30.0f}, {32.6f, 31.4f, 30.2f},
      {32.8f, 31.6f, 30.4f}, {33.2f, 31.8f, 30.6f}, {33.4f, 32.2f, 30.8f},
  };
  for (size_t f = 0; f < want.size(); ++f)
    for (size_t b = 0; b < 3; ++b) EXPECT_NEAR(seen[f][b], want[f][b], 1e-5f) << f << "," << b;
  Frame(40);
  EXPECT_EQ(Tile(30, 35), 35.0f);
  EXPECT_EQ(Tile(30, 34), 34.0f);
  EXPECT_EQ(Tile(30, 33), 33.0f);
  EXPECT_EQ(Cell(30, 33)[::Cell::slideY], 0.0f);
}

TEST_F(BlockRules, FixedBlocksAndWallsNeverFall) {
  Put(30, 30, 44);
  Put(31, 30, 12);
  Frame(20);
  EXPECT_EQ(Tile(30, 30), 44.0f);
  EXPECT_EQ(Tile(31, 30), 12.0f);
}

TEST_F(BlockRules, EveryThreeCellShapePopsAndAllFourCellShapesButTheUprightZigzag) {
  const Shape zigzag = {{0, 1}, {0, 2}, {1, 0}, {1, 1}};
  const std::set<Shape> threes = ShapesOf(3), fours = ShapesOf(4);
  ASSERT_EQ(threes.size(), 6u);
  ASSERT_EQ(fours.size(), 19u);
  for (const Shape& s : threes) {
    Embed(s);
    Frame(2);
    EXPECT_EQ(Popping(), 3);
  }
  for (const Shape& s : fours) {
    Embed(s);
    Frame(2);
    EXPECT_EQ(Popping(), s == zigzag ? 0 : 4) << (s == zigzag ? "zigzag" : "other");
    Frame(40);
    EXPECT_EQ(Popping(), 0);  // and it stays so
  }
}

TEST_F(BlockRules, FiveCellShapesThatSplitStillPopAPartOfThree) {
  const std::set<Shape> fives = ShapesOf(5);
  ASSERT_EQ(fives.size(), 63u);
  int split = 0;
  for (const Shape& s : fives) {
    Embed(s);
    Frame(2);
    const int pops = Popping();
    if (pops != 5) {
      ++split;
      EXPECT_EQ(pops, 3);
    }
  }
  EXPECT_EQ(split, 7);
}

TEST_F(BlockRules, ASpatBlockJoinsItsColourOnlyOnceAtRest) {
  Put(27, 35, 31);
  Put(28, 35, 41);
  PlacePlayer(25, 35);
  P(PlayerSlot::held) = 31;
  Press({'Z', Key::Right});
  for (int f = 0; f < 20; ++f) {
    EXPECT_EQ(Popping(), 0) << f;
    Frame();
  }
  EXPECT_EQ(Cell(26, 35)[::Cell::slideX], 0.0f);  // at rest from here on
  EXPECT_EQ(Popping(), 0);
  Frame();
  EXPECT_EQ(Popping(), 0);  // counted
  Frame();
  EXPECT_EQ(Popping(), 3);  // and popping
}

TEST_F(BlockRules, ASpatBlockHoversBesideAGapThenFalls) {
  Put(26, 36, 0);
  PlacePlayer(25, 35);
  P(PlayerSlot::held) = 32;
  Press({'Z', Key::Right});
  Frame(20);
  EXPECT_EQ(Tile(26, 35), 32.0f);
  Frame(2);
  EXPECT_EQ(Tile(26, 35), 32.0f);  // held up by its hold timer
  Frame();
  EXPECT_EQ(Tile(26, 35), 0.0f);
  EXPECT_EQ(Tile(26, 36), 32.0f);
  EXPECT_NEAR(Cell(26, 36)[::Cell::slideY], -0.8f, 1e-6f);
}

// A popping cell cannot lend its label, only take one, so a block at rest joins the pop through
// the popping cells that take its label: two of them make three.
TEST_F(BlockRules, ABlockAtRestJoinsAPopThroughTwoPoppingNeighbours) {
  struct Case {
    const char* name;
    Shape popping;
    int joins;
  } cases[] = {
      {"left and below", {{-1, 0}, {0, 1}, {-1, 1}}, 1},
      {"below only", {{0, 1}, {-1, 1}, {1, 1}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EmptyRoom();
    PlacePlayer(22, 35);
    Put(30, 34, 33);
    for (auto [dx, dy] : c.popping) {
      Put(30 + dx, 34 + dy, 33);
      Cell(30 + dx, 34 + dy)[::Cell::popTimer] = 5.0f;
    }
    Frame(2);
    EXPECT_EQ(Cell(30, 34)[::Cell::popTimer] > 0.0f ? 1 : 0, c.joins);
  }
}

TEST_F(BlockRules, AFallingBlockTakesNoPartInGroups) {
  Put(30, 35, 31);
  Put(31, 35, 31);
  Put(32, 30, 31);  // falls onto the floor beside them
  Frame();
  EXPECT_EQ(Cell(32, 31)[::Cell::groupLabel], 99999.0f);
  int frames = 0;
  while (Popping() == 0 && frames < 40) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(Popping(), 3);
  EXPECT_EQ(Tile(32, 35), 31.0f);
  EXPECT_EQ(Cell(32, 35)[::Cell::slideY], 0.0f);
}

// The spark of a popping cell: six draws for its place, kind, colour, angle and speed, then the
// throw's own draws for rotation, spin, life and frame.
TEST_F(BlockRules, APoppingCellsSparkTakesItsDrawsInOrder) {
  app->starCount = -1;  // no stars to wrap and draw
  Put(30, 35, 33);
  Cell(30, 35)[::Cell::popTimer] = 5.0f;
  fake.rnds = {0.5f, 0.25f, 0.75f, 0.5f, 0.75f, 0.5f, 0.5f, 0.25f, 0.5f, 0.0f};
  Frame();
  EXPECT_TRUE(fake.rnds.empty());
  const float* s = app->particles + 10 * app->particleCount;        // the highest free record
  EXPECT_EQ(s[0], 2.0f);                                            // kind 1 + trunc(1.99 x 0.75)
  EXPECT_EQ(s[8], 4.0f);                                            // colour 1 + trunc(7.99 x 0.5)
  EXPECT_EQ(s[9], 0.0f);                                            // frame
  EXPECT_FLOAT_EQ(s[6], -4.0f);                                     // spin
  EXPECT_FLOAT_EQ(s[5], 180.0f - 4.0f);                             // rotation, turned once already
  EXPECT_FLOAT_EQ(s[7], 1.0f - 0.01f);                              // life, one frame older
  const float speed = 5.5f, angle = 2.0f * 3.14159265f / 180.0f;    // 8 x 0.75 - 4 degrees
  EXPECT_NEAR(s[1], 30 * 32 + speed * std::sin(angle), 1e-3f);      // 32 x 0.5 - 16 = 0 off
  EXPECT_NEAR(s[2], 35 * 32 - 8 - speed * std::cos(angle), 1e-3f);  // 32 x 0.25 - 16 = -8
}
