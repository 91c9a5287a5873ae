/*
 * Runs the player's action machine frame by frame in a room built cell by cell, and checks which
 * action each input starts, how long it lasts, and where it leaves the player, the blocks and the
 * sounds. A test puts tiles and player state in place, holds keys or the pointer for a frame in
 * which the standing player chooses, then lets ActionRuns step the game until the action number is
 * 0 again. Input is read from the fake platform's key set and from the app's pointer fields, so
 * whatever is held stays held until the test releases it. Tests that use the pointer turn cells
 * into screen pixels through the camera, so most of them first run 300 frames.
 */
#include <gtest/gtest.h>

#include "play_fixture.h"

namespace {

// Z is button A, which eats or spits when held with a direction; X below is button B, which jumps.
constexpr int kA = 'Z';
constexpr int kB = 'X';
using Runs = std::vector<std::pair<int, int>>;

class PlayerActions : public PlayTest {
 protected:
  // One frame runs before the calls are cleared, so Sounds() in a test starts with what the test
  // itself caused.
  void SetUp() override {
    EmptyRoom();
    Frame();
    fake.ClearCalls();
  }
};

}  // namespace

// Each action's frames and where it leaves the player, from a stand on (25, 35) facing right.
TEST_F(PlayerActions, EachActionTakesItsFramesAndEndsInItsCell) {
  // Action numbers in the tables: 0 stand, 1 turn, 2 walk, 3 and 4 eat sideways and down, 5 and 6
  // spit sideways and down, 11 climb two cells, 12 climb one, 13 hop over a gap, 14 leap, 15 fall.
  // Action 1 also closes each eat and spit, for 7 frames instead of a turn's 8.
  struct Case {
    const char* name;
    // A plain function pointer, so the lambdas capture nothing and get the fixture as their
    // argument.
    void (*setup)(PlayerActions&);
    std::vector<int> keys;
    // Frames are counted after the one that chooses the action. A fall takes 7 frames a cell, so
    // three cells give {15, 21}; with a block in the mouth it takes 5, so two cells give {15, 10}.
    Runs runs;
    int x, y;
    float held;
  } cases[] = {
      {"walk", [](PlayerActions&) {}, {Key::Right}, {{2, 8}}, 26, 35, 0},
      {"walk with a block",
       [](PlayerActions& t) { t.P(PlayerSlot::held) = 31; },
       {Key::Right},
       {{2, 14}},
       26,
       35,
       31},
      {"turn", [](PlayerActions&) {}, {Key::Left}, {{1, 8}}, 25, 35, 0},
      {"eat sideways",
       [](PlayerActions& t) { t.Put(26, 35, 33); },
       {kA, Key::Right},
       {{3, 19}, {1, 7}},
       25,
       35,
       33},
      {"eat downward",
       [](PlayerActions& t) { t.Put(25, 36, 34); },
       {kA, Key::Down},
       {{4, 19}, {1, 7}},
       25,
       36,
       34},
      {"spit sideways",
       [](PlayerActions& t) { t.P(PlayerSlot::held) = 31; },
       {kA, Key::Right},
       {{5, 20}, {1, 7}},
       25,
       35,
       0},
      {"spit downward",
       [](PlayerActions& t) { t.P(PlayerSlot::held) = 31; },
       {kA, Key::Down},
       {{6, 20}, {1, 7}},
       25,
       34,
       0},
      {"climb one",
       [](PlayerActions& t) { t.Put(26, 35, 10); },
       {kB},
       {{12, 7}, {2, 8}},
       26,
       34,
       0},
      {"climb one with a block",
       [](PlayerActions& t) {
         // A climb only lifts the player; the walk that follows moves it onto the step, and the
         // full mouth stretches that walk from 8 frames to 14.
         t.Put(26, 35, 10);
         t.P(PlayerSlot::held) = 31;
       },
       {kB},
       {{12, 7}, {2, 14}},
       26,
       34,
       31},
      {"climb two",
       [](PlayerActions& t) {
         t.Put(26, 35, 10);
         t.Put(26, 34, 10);
       },
       {kB},
       {{11, 14}, {2, 8}},
       26,
       33,
       0},
      {"hop and climb",
       [](PlayerActions& t) {
         // Taking out the floor at (26, 36) leaves a gap beside the player, with the step one cell
         // beyond it. The hop crosses the gap, the climb and the walk follow by themselves, and
         // the player ends on the step at (27, 34).
         t.Put(26, 36, 0);
         t.Put(27, 35, 10);
       },
       {kB},
       {{13, 7}, {12, 7}, {2, 8}},
       27,
       34,
       0},
      {"leap", [](PlayerActions& t) { t.Put(26, 36, 0); }, {kB}, {{14, 14}}, 27, 35, 0},
      {"fall one", [](PlayerActions& t) { t.PlacePlayer(25, 34); }, {}, {{15, 7}}, 25, 35, 0},
      {"fall three", [](PlayerActions& t) { t.PlacePlayer(25, 32); }, {}, {{15, 21}}, 25, 35, 0},
      {"fall two with a block",
       [](PlayerActions& t) {
         // Standing is on row 35, just above the floor on row 36, so starting on row 33 is a drop
         // of two.
         t.PlacePlayer(25, 33);
         t.P(PlayerSlot::held) = 31;
       },
       {},
       {{15, 10}},
       25,
       35,
       31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EmptyRoom();
    c.setup(*this);
    for (int k : c.keys) Hold(k);
    Frame();  // the standing player chooses
    // Keys go up before the runs are counted, so no second action can be chosen from them when the
    // player stands again.
    ReleaseAll();
    EXPECT_EQ(ActionRuns(), c.runs);
    EXPECT_EQ(P(PlayerSlot::x), c.x);
    EXPECT_EQ(P(PlayerSlot::y), c.y);
    // Offsets must be back at zero, or the player would rest between cells although x and y name
    // the right one.
    EXPECT_EQ(P(PlayerSlot::offsetX), 0.0f);
    EXPECT_EQ(P(PlayerSlot::offsetY), 0.0f);
    EXPECT_EQ(P(PlayerSlot::held), c.held);
  }
}

TEST_F(PlayerActions, EatingTakesTheBlockAndSpittingPutsItBackAtRest) {
  Put(26, 35, 33);
  Press({kA, Key::Right});
  EXPECT_EQ(Sounds(), std::vector<int>{9});
  ActionRuns();
  EXPECT_EQ(Tile(26, 35), 0.0f);
  EXPECT_TRUE(app->isEmpty(26, 35));

  fake.ClearCalls();
  Press({kA, Key::Left});  // turns and spits in one go
  EXPECT_EQ(Sounds(), std::vector<int>{8});
  EXPECT_EQ(P(PlayerSlot::facing), -1.0f);
  ActionRuns();
  EXPECT_EQ(Tile(24, 35), 33.0f);
  // At rest means no slide is left over: the block lies exactly in its cell, not still moving out
  // of the mouth.
  EXPECT_EQ(Cell(24, 35)[::Cell::slideX], 0.0f);
  EXPECT_EQ(Cell(24, 35)[::Cell::slideY], 0.0f);
  EXPECT_EQ(app->isAt(24, 35), 33);
}

// An eat to the side turns the creature toward the block, whichever way it faced: with the keys
// (whose direction turns it first) and with a tap on the block (where only the eat turns it).
TEST_F(PlayerActions, EatingSidewaysTurnsTowardTheBlock) {
  struct {
    int facing, side;
    bool tap;
  } cases[] = {{1, -1, false}, {-1, 1, false}, {1, 1, false}, {1, -1, true}, {-1, 1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "facing " << c.facing << ", block at " << c.side
                                    << (c.tap ? ", tapped" : ", keys"));
    EmptyRoom();
    PlacePlayer(25, 35, c.facing);
    Put(25 + c.side, 35, 33);
    Frame(300);
    if (c.tap) {
      app->pointerDown = 1;
      // A cell is 32 pixels wide, so cell 24 begins at 768 in the room, and taking off the camera
      // gives the screen position. The camera must have settled, or the point would miss the block
      // by the time the frame reads it.
      app->mouseX = static_cast<int>(std::floor((25 + c.side) * 32.0f) - app->cameraX);
      app->mouseY = static_cast<int>(std::floor(35 * 32.0f) - app->cameraY);
      Frame();
      app->pointerDown = 0;
    } else {
      Press({kA, c.side < 0 ? Key::Left : Key::Right});
    }
    EXPECT_EQ(Action(), 3);
    // Checked one frame after the input, so the turn belongs to choosing the eat and not to its
    // end.
    EXPECT_EQ(P(PlayerSlot::facing), static_cast<float>(c.side));
  }
}

TEST_F(PlayerActions, EatingDownwardDropsIntoTheBlocksCellAndSpittingDownPopsUpOnIt) {
  Put(25, 36, 34);
  Press({kA, Key::Down});
  ActionRuns();
  EXPECT_EQ(P(PlayerSlot::y), 36.0f);
  EXPECT_EQ(Tile(25, 36), 0.0f);
  // The same keys as before now spit, because the mouth is full: action 6 instead of 4.
  Press({kA, Key::Down});
  EXPECT_EQ(Action(), 6);
  ActionRuns();
  EXPECT_EQ(P(PlayerSlot::y), 35.0f);
  EXPECT_EQ(Tile(25, 36), 34.0f);
  EXPECT_EQ(P(PlayerSlot::held), 0.0f);
}

TEST_F(PlayerActions, SpittingDownNeedsRoomAbove) {
  P(PlayerSlot::held) = 31;
  // Spitting down lifts the player by one row, from 35 to 34, so a solid cell there refuses it and
  // the block stays in the mouth.
  Put(25, 34, 10);
  Press({kA, Key::Down});
  EXPECT_EQ(Action(), 0);
  EXPECT_EQ(P(PlayerSlot::held), 31.0f);
  EXPECT_EQ(P(PlayerSlot::frame), 45.0f);  // standing with a full mouth
}

TEST_F(PlayerActions, SpittingBothWaysAtOnceSpitsLeft) {
  P(PlayerSlot::held) = 31;
  Press({kA, Key::Left, Key::Right});
  EXPECT_EQ(Action(), 5);
  // The player is on column 25, so a target of 24 is the cell to its left.
  EXPECT_EQ(P(PlayerSlot::targetX), 24.0f);
  EXPECT_EQ(P(PlayerSlot::facing), -1.0f);
}

TEST_F(PlayerActions, TurningFirstThenHoldingWalks) {
  Hold(Key::Left);
  Frame();
  EXPECT_EQ(Action(), 1);
  EXPECT_EQ(P(PlayerSlot::facing), -1.0f);
  // The key stays down throughout. The turn's 8 frames run out into one standing frame, and only
  // the next frame sees the key again and starts the walk.
  Frame(8);
  EXPECT_EQ(Action(), 0);
  Frame();
  EXPECT_EQ(Action(), 2);
}

TEST_F(PlayerActions, ButtonAHeldWithADirectionNeverWalks) {
  Hold(kA);
  Hold(Key::Right);
  // A walk needs one frame to be chosen and 8 to finish, so 20 frames would show a moved player if
  // A did not hold it back.
  Frame(20);
  EXPECT_EQ(Action(), 0);
  EXPECT_EQ(P(PlayerSlot::x), 25.0f);
}

TEST_F(PlayerActions, AnEatChosenInTheSameFrameReplacesAFall) {
  // Row 35 under the player is empty, so a fall (15) is due in the very frame in which the eat is
  // asked for.
  PlacePlayer(25, 34);
  Put(26, 35, 10);
  Put(26, 34, 32);
  Press({kA, Key::Right});
  EXPECT_EQ(Action(), 3);
}

TEST_F(PlayerActions, WithABlockInTheMouthOnlyOneCellStepsAreClimbed) {
  Put(26, 35, 10);
  Put(26, 34, 10);
  P(PlayerSlot::held) = 31;
  Press({kB});
  EXPECT_EQ(Action(), 0);
  // The refused jump must also be silent; this also means that the single sound found below comes
  // from the second press.
  EXPECT_TRUE(Sounds().empty());
  P(PlayerSlot::held) = 0;
  Press({kB});
  EXPECT_EQ(Action(), 11);
  const std::vector<int> jump = Sounds();
  ASSERT_EQ(jump.size(), 1u);
  EXPECT_TRUE(jump[0] == 4 || jump[0] == 5);
}

TEST_F(PlayerActions, UpJumpsOnlyForTheKeyboardPlayer) {
  Put(26, 35, 10);
  // The step and the key are the same in both halves; only the input method differs, and 0 is the
  // keyboard.
  app->inputMethod = 1;
  Press({Key::Up});
  EXPECT_EQ(Action(), 0);
  app->inputMethod = 0;
  Press({Key::Up});
  EXPECT_EQ(Action(), 12);
}

TEST_F(PlayerActions, FallSoundsGrowWithTheDrop) {
  // Standing is on row 35, so these rows are drops of 1, 2, 3, 4 and 10 cells. One cell is silent,
  // two or three play sound 1, and four or more play 1 and then 3.
  struct Case {
    int fromY;
    std::vector<int> sounds;
  } cases[] = {{34, {}}, {33, {1}}, {32, {1}}, {31, {1, 3}}, {25, {1, 3}}};
  for (const Case& c : cases) {
    EmptyRoom();
    PlacePlayer(25, c.fromY);
    fake.ClearCalls();
    Frame();
    // Checked after the first frame of the fall, so the sounds depend on the whole drop measured
    // ahead, not on the landing.
    EXPECT_EQ(Sounds(), c.sounds) << "from row " << c.fromY;
    ActionRuns();
    EXPECT_EQ(P(PlayerSlot::y), 35.0f);
  }
}

TEST_F(PlayerActions, PausedOrOverThePlayerIgnoresInputButFinishesWhatItStarted) {
  Press({Key::Right});
  app->pauseOpen = 1;
  // The walk begun before the pause keeps its usual 8 frames.
  EXPECT_EQ(ActionRuns(), (Runs{{2, 8}}));
  Press({Key::Right});
  EXPECT_EQ(Action(), 0);
  EXPECT_EQ(P(PlayerSlot::x), 26.0f);
  app->pauseOpen = 0;
  app->gameOver = 1;
  Press({Key::Right});
  EXPECT_EQ(Action(), 0);
}

TEST_F(PlayerActions, DraggingThePlayerSpitsTheHeldBlockThatWay) {
  P(PlayerSlot::held) = 31;
  Frame(300);  // let the camera settle on the player
  // Gives the player's place on the screen: 32 pixels to a cell, 8 pixels higher than its row,
  // less the camera.
  auto playerOnScreen = [this](float& sx, float& sy) {
    sx = P(PlayerSlot::x) * 32 - app->cameraX;
    sy = P(PlayerSlot::y) * 32 - 8 - app->cameraY;
  };
  float sx, sy;
  playerOnScreen(sx, sy);
  app->pointerDown = 1;
  app->mouseX = static_cast<int>(sx);
  app->mouseY = static_cast<int>(sy);
  Frame();
  EXPECT_EQ(P(PlayerSlot::dragged), 1.0f);
  // Pressing on the player only takes hold of it; the spit waits until the pointer has moved far
  // enough.
  EXPECT_EQ(Action(), 0);
  app->mouseY = static_cast<int>(sy) + 40;  // dragged down past 32 pixels
  Frame();
  EXPECT_EQ(Action(), 6);
  app->pointerDown = 0;
  Frame();
  EXPECT_EQ(P(PlayerSlot::dragged), 0.0f);
}

TEST_F(PlayerActions, TappingABlockBesideThePlayerAsksToEatItEvenWhenBusy) {
  Put(26, 35, 33);
  Put(30, 35, 33);
  Frame(300);
  app->pointerDown = 1;
  app->mouseX = static_cast<int>(std::floor(30 * 32.0f) - app->cameraX);
  app->mouseY = static_cast<int>(std::floor(35 * 32.0f) - app->cameraY);
  Frame();
  EXPECT_EQ(app->eatRequest, 0);  // not beside the player
  // The pointer is to the right of the player, yet a tap on this distant block does not start a
  // walk either.
  EXPECT_EQ(Action(), 0);
  // Forces a turn, so that the tap arrives while the player cannot choose; the request is noted
  // with its column, and the eat follows once the player stands.
  P(PlayerSlot::action) = 1;  // busy
  app->mouseX = static_cast<int>(std::floor(26 * 32.0f) - app->cameraX);
  Frame();
  EXPECT_EQ(app->eatRequest, 2);
  EXPECT_EQ(app->eatTargetX, 26);
  ActionRuns();
  Frame();  // standing with the pointer still on the block: eats it
  EXPECT_EQ(Action(), 3);
}

TEST_F(PlayerActions, TappingBesideThePlayerWalksAndAboveItJumps) {
  Put(24, 35, 10);  // a step to the left
  Frame(300);
  const float sy = P(PlayerSlot::y) * 32 - 8 - app->cameraY;
  // Commands: 1 left, 2 right, 3 up and left, 4 up and right, 0 none, as for a tap below the
  // player. The sides alternate so that each tap only turns the player; it stays on its cell and
  // sy holds for the whole table.
  struct Case {
    int mouseX;
    float dy;
    int command;
  } cases[] = {{100, 0, 1}, {540, 0, 2}, {100, -40, 3}, {540, -40, 4}, {320, 40, 0}};
  for (const Case& c : cases) {
    app->pointerDown = 1;
    app->mouseX = c.mouseX;
    app->mouseY = static_cast<int>(sy + c.dy);
    Frame();
    EXPECT_EQ(app->pointerCommand, c.command) << c.mouseX << "," << c.dy;
    app->pointerDown = 0;
    ActionRuns();
  }
  // Each tap on the other side only turned the player; it faces right again. Up and left turns it,
  // and a second such tap climbs the step.
  EXPECT_EQ(P(PlayerSlot::x), 25.0f);
  EXPECT_EQ(P(PlayerSlot::facing), 1.0f);
  for (int expected : {1, 12}) {
    app->pointerDown = 1;
    app->mouseX = 100;
    app->mouseY = static_cast<int>(sy - 40);
    Frame();
    EXPECT_EQ(Action(), expected);
    app->pointerDown = 0;
    ActionRuns();
  }
  EXPECT_EQ(P(PlayerSlot::x), 24.0f);
  EXPECT_EQ(P(PlayerSlot::y), 34.0f);
}

TEST_F(PlayerActions, TheSpriteFacesItsWayAndGrowsWhileHeld) {
  P(PlayerSlot::facing) = -1;
  P(PlayerSlot::held) = 31;
  Frame(300);
  auto sprite = ImagesOf(1);
  ASSERT_EQ(sprite.size(), 1u);
  // The same pose facing right is frame 45, so the left one lies 50 further on.
  EXPECT_EQ(sprite[0].frame, 95.0f);  // standing with a block, facing left
  app->inputMethod = 2;
  app->pointerDown = 1;
  app->mouseX = static_cast<int>(P(PlayerSlot::x) * 32 - app->cameraX);
  app->mouseY = static_cast<int>(P(PlayerSlot::y) * 32 - 8 - app->cameraY);
  Frame();
  EXPECT_EQ(P(PlayerSlot::dragged), 1.0f);
  // The draw list is flat, with 15 floats to a record: field 0 is the image, 4 the scale and 6 the
  // frame.
  for (int i = 0; i < app->drawCount; i += 15) {
    const float* r = app->drawList + i;
    if (r[0] == 1.0f) {
      EXPECT_FLOAT_EQ(r[4], 1.2f);
    }
    if (r[0] == 2.0f && r[6] < 5.0f) {  // the cursor, over the player
      EXPECT_EQ(r[6], 2.0f);
      EXPECT_FLOAT_EQ(r[4], 1.5f);
    }
  }
}

// The jump sound draws its rate first and then which of the two samples.
TEST_F(PlayerActions, TheJumpSoundDrawsRateThenSample) {
  // The rate is 0.9 + 0.3 * r1, so 0.99 gives 1.197; a low r2 picks sample 4 and a high one sample
  // 5.
  struct Case {
    float r1, r2;
    int slot;
    float rate;
  } cases[] = {{0.0f, 0.99f, 5, 0.9f}, {0.99f, 0.0f, 4, 0.9f + 0.3f * 0.99f}};
  for (const Case& c : cases) {
    EmptyRoom();
    app->starCount = -1;  // no stars to wrap
    Put(26, 35, 10);
    Frame();
    fake.ClearCalls();
    // Queued only now, after the settling frame, so that the jump takes both values.
    fake.rnds = {c.r1, c.r2};
    Press({kB});
    EXPECT_EQ(Action(), 12);
    EXPECT_EQ(Sounds(), std::vector<int>{c.slot});
    const auto rates = fake.CallsNamed("SetChannelRate");
    ASSERT_FALSE(rates.empty());
    EXPECT_FLOAT_EQ(rates.back().args[1], c.rate);
  }
}

// The sprite frame drawn in every frame of an action, from the frame in which it is chosen until
// the player stands again. Climbs draw their random frame before the chance of a climbing sound.
TEST_F(PlayerActions, EachActionDrawsItsSpriteFrames) {
  // The 7 closing frames of an eat or spit draw the standing sprite: 0 with an empty mouth, 45
  // with a full one.
  const std::vector<int> settle(7, 0), settleFull(7, 45);
  auto join = [](std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct Case {
    const char* name;
    void (*setup)(PlayerActions&);
    std::vector<int> keys;
    // Random values in the order they are drawn. In the climb of two cells 0.0, 0.99 and 0.5 pick
    // sprite frames 6, 8 and 7, while the 0.9 values go to the chance of a sound.
    std::deque<float> rnds;
    // One entry for the choosing frame plus one for each frame of the action: a walk has 1 + 8 =
    // 9. The fall has just 5, since it was chosen before drawing was recorded.
    std::vector<int> frames;
  } cases[] = {
      {"eat sideways",
       [](PlayerActions& t) { t.Put(26, 35, 33); },
       {kA, Key::Right},
       {},
       join({0, 10, 11, 11, 12, 12, 13, 13, 14, 14, 20, 20, 21, 21, 22, 22, 23, 23, 24, 24},
            settleFull)},
      {"spit downward",
       [](PlayerActions& t) { t.P(PlayerSlot::held) = 31; },
       {kA, Key::Down},
       {},
       join({45, 44, 44, 43, 43, 42, 42, 41, 41, 40, 40, 34, 34, 33, 33, 32, 32, 31, 31, 30, 30},
            settle)},
      {"walk", [](PlayerActions&) {}, {Key::Right}, {}, {0, 0, 0, 0, 1, 1, 1, 1, 2}},
      {"climb two",
       [](PlayerActions& t) {
         t.Put(26, 35, 10);
         t.Put(26, 34, 10);
       },
       {kB},
       {0.5f, 0.5f,  // the jump sound
        0.9f, 0.0f, 0.9f, 0.99f, 0.9f, 0.5f, 0.9f, 0.0f, 0.9f, 0.99f, 0.9f, 0.5f, 0.9f, 0.0f, 0.9f},
       {0, 5, 6, 6, 7, 7, 8, 8, 6, 8, 7, 6, 8, 7, 6, 0, 0, 0, 0, 1, 1, 1, 1}},
      {"climb one with a block",
       [](PlayerActions& t) {
         t.Put(26, 35, 10);
         t.P(PlayerSlot::held) = 31;
       },
       {kB},
       {0.5f, 0.5f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f},
       {45, 15, 16, 16, 17, 17, 18, 18, 45, 45, 45, 45, 45, 45, 45, 46, 46, 46, 46, 46, 46, 46}},
      {"fall with a block",
       [](PlayerActions& t) {
         t.P(PlayerSlot::held) = 31;
         t.PlacePlayer(25, 34);
       },
       {},
       {},
       {49, 49, 49, 49, 49}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EmptyRoom();
    app->starCount = -1;  // no stars to wrap: every draw is the player's
    c.setup(*this);
    Frame();  // standing, or the fall already chosen
    fake.rnds = c.rnds;
    for (int k : c.keys) Hold(k);
    std::vector<int> drawn;
    // The first pass must run although the player still stands, because the action is only chosen
    // inside it; the limit of 100 ends the loop if an action never finishes.
    for (int f = 0; f < 100 && (f == 0 || Action() != 0); ++f) {
      Frame();
      ReleaseAll();
      auto sprite = ImagesOf(1);
      ASSERT_EQ(sprite.size(), 1u);
      drawn.push_back(static_cast<int>(sprite[0].frame));
    }
    EXPECT_EQ(drawn, c.frames);
    // A value left over would mean that the action made fewer random draws than its row lists.
    EXPECT_TRUE(fake.rnds.empty());
  }
}
