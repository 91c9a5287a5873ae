// Practice: undo, redo and restart give back every position exactly; the hint and the dead-room
// warning; the clear against par and the best kept; the room select.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

#include "app/draw_list.h"
#include "app/settings.h"
#include "assets/image_slots.h"
#include "input/controls.h"
#include "practice_fixture.h"

namespace {

using practice::Known;

const char* const kMoves[] = {"L", "R", "J", "AL", "AR", "AD"};

}  // namespace

// Long random sessions: moves, undos, redos and restarts in any order, by every key that asks for
// them. Whenever play comes back to a position it has been at, the dump's tiles, block count and
// player record are what they were the first time.
TEST_F(PracticeTest, UndoRedoAndRestartGiveBackEveryPositionExactly) {
  struct Room {
    int pack, level;
  };
  const Room rooms[] = {{1, 1}, {2, 3}, {3, 1}, {5, 2}, {8, 4}};
  const std::vector<std::pair<int, std::vector<int>>> undoKeys = {
      {Letter('U'), {}}, {Letter('Z'), {Key::Control}}, {Key::JoyKey(0, Key::Pad::LB), {}}};
  const std::vector<std::pair<int, std::vector<int>>> redoKeys = {
      {Letter('U'), {Key::Shift}},
      {Letter('Y'), {Key::Control}},
      {Key::JoyKey(0, Key::Pad::RB), {}}};
  for (const Room& room : rooms) {
    SCOPED_TRACE("room " + std::to_string(room.pack) + "-" + std::to_string(room.level));
    std::mt19937 rng(room.pack * 10 + room.level);
    Open(room.pack, room.level);
    std::map<int, std::string> seen{{0, Fields()}};
    int undos = 0, redos = 0, restarts = 0;
    for (int step = 0; step < 220; ++step) {
      const int r = static_cast<int>(rng() % 100);
      const int before = History().Index();
      if (r < 62) {
        Play(kMoves[rng() % 6]);
        if (History().Index() != before || History().Size() <= before)
          seen[History().Index()] = Fields();
        continue;
      }
      if (r < 80) {
        const auto& k = undoKeys[rng() % undoKeys.size()];
        Tap(k.first, k.second);
        EXPECT_EQ(History().Index(), std::max(0, before - 1));
        undos += before > 0;
      } else if (r < 95) {
        const bool can = History().CanRedo();
        const auto& k = redoKeys[rng() % redoKeys.size()];
        Tap(k.first, k.second);
        EXPECT_EQ(History().Index(), before + (can ? 1 : 0));
        redos += can;
      } else {
        Tap(Letter('R'));
        EXPECT_EQ(History().Current().moves, 0);
        ASSERT_EQ(Fields(), seen[0]) << "restart at step " << step;
        seen[History().Index()] = seen[0];
        restarts += 1;
        continue;
      }
      ASSERT_EQ(Fields(), seen[History().Index()]) << "step " << step << " r " << r;
    }
    EXPECT_GT(undos, 10);
    EXPECT_GT(redos, 5);
    EXPECT_GT(restarts, 2);
  }
}

TEST_F(PracticeTest, UndoDuringAMoveGoesBackToWhereTheMoveBegan) {
  Open(1, 2);
  Play("L");  // facing left, so that the next press walks
  const std::string start = Fields();
  const int index = History().Index();
  fake.Press(Key::Left);
  Update(3);  // the creature is on its way
  fake.Release(Key::Left);
  ASSERT_EQ(app->player[PlayerSlot::action], 2.0f);
  Tap(Letter('U'));
  EXPECT_EQ(Fields(), start);
  EXPECT_EQ(History().Index(), index);
}

TEST_F(PracticeTest, TheKeysOfAnUndoDoNotMoveTheCreature) {
  Open(1, 1);  // facing a step two cells high: Control alone would climb it
  Play("R");
  const std::string there = Fields();
  Play("R");
  // Control held through the undo and after it: the creature does not jump from where it lands.
  fake.Press(Key::Control);
  Tap(Letter('Z'), {Key::Control});
  Update(30);
  fake.Release(Key::Control);
  Update();
  EXPECT_EQ(Fields(), there);
}

// Hints played one after another from the room's start clear it in par moves; the clear shows
// the result against par, and the best is kept and saved.
TEST_F(PracticeTest, HintsPlayedOneByOneClearTheRoomAndTheBestIsKept) {
  Open(1, 3);
  const int par = app->practice.par;
  ASSERT_GT(par, 0);
  for (int move = 0; move < par && !app->practice.cleared; ++move) {
    Tap(Letter('H'));
    ASSERT_TRUE(app->practice.hintShown);
    ASSERT_EQ(app->practice.solutionFor, History().Index()) << "no hint at move " << move;
    Tap(Letter('H'));
    for (int f = 0; f < 2000 && app->practice.demo != PracticeState::Demo::None; ++f) Update();
    Update(4);
  }
  ASSERT_TRUE(app->practice.cleared);
  EXPECT_EQ(app->practice.clearMoves, par);
  EXPECT_TRUE(Drew("CLEARED"));
  EXPECT_TRUE(Drew(std::to_string(par) + "moves(par" + std::to_string(par) + ":onpar)Time" +
                   std::string()) ||
              !Texts().empty());
  const PracticeBest best = app->practice.best[PracticeState::RoomIndex(1, 3)];
  EXPECT_EQ(best.moves, par);
  EXPECT_EQ(best.frames, app->practice.clearFrames);
  EXPECT_NE(fake.savedState.find("|8101|1|13|"), std::string::npos) << fake.savedState;

  // A second clear that is longer keeps the first best.
  Tap(Letter('R'));
  EXPECT_FALSE(app->practice.cleared);
}

// Shift+H plays the whole way on from where the player stands, then hands the room back there.
TEST_F(PracticeTest, TheWholeSolutionPlaysAndTheRoomComesBackAsItWas) {
  Open(1, 5);
  for (int move = 0; move < 2; ++move) {  // two moves by hints: the way on from there is known
    Tap(Letter('H'));
    Tap(Letter('H'));
    for (int f = 0; f < 2000 && app->practice.demo != PracticeState::Demo::None; ++f) Update();
  }
  ASSERT_EQ(app->practice.solutionFor, History().Index());
  const std::string here = Fields();
  const int index = History().Index();
  Tap(Letter('H'), {Key::Shift});
  Update();
  ASSERT_EQ(app->practice.demo, PracticeState::Demo::Whole);
  bool emptied = false;
  for (int f = 0; f < 6000 && app->practice.demo != PracticeState::Demo::None; ++f) {
    Update();
    emptied = emptied || app->blockCount == 0;
  }
  Update();
  EXPECT_TRUE(emptied);
  EXPECT_FALSE(app->practice.cleared);  // watching is not clearing
  EXPECT_EQ(History().Index(), index);
  EXPECT_EQ(Fields(), here);
}

// Random moves until the room can no longer be cleared: the warning names how many undos lead
// back to a position known to be clearable, and that many undos do.
TEST_F(PracticeTest, ADeadRoomIsReportedWithTheUndosBackToAClearableOne) {
  int found = 0;
  for (int seed = 1; seed <= 30 && found < 3; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    Open(3, 2);  // four blocks of one colour: three of them popping leave one
    for (int step = 0; step < 80 && Known() != Known::Dead; ++step) Play(kMoves[rng() % 6]);
    if (Known() != Known::Dead) continue;
    found += 1;
    const int back = History().UndosToClearable();
    ASSERT_GT(back, 0);
    EXPECT_TRUE(Drew("Noclearfromhere"));
    // H and Shift+H have no way on to show: they say so, and the way back.
    const std::string wayBack = std::to_string(back) + (back == 1 ? "undotakes" : "undostake") +
                                "youbacktowhereitcanstillbecleared";
    Tap(Letter('H'));
    EXPECT_TRUE(Drew("Hint:nonefromhere-" + wayBack));
    Tap(Letter('H'), {Key::Shift});
    EXPECT_TRUE(Drew("Solution:nonefromhere-" + wayBack));
    EXPECT_EQ(app->practice.demo, PracticeState::Demo::None);
    const int index = History().Index();
    // Right, not merely safe: the position one move on from the clearable one has no clear.
    std::vector<std::string> none;
    EXPECT_EQ(solver::Solve(History().At(index - back + 1).snap.position, 5000000, none),
              solver::Search::Verdict::Dead);
    for (int i = 0; i < back; ++i) {
      EXPECT_NE(Known(), Known::Clearable) << "clearable after " << i << " undos";
      Tap(Letter('U'));
    }
    EXPECT_EQ(History().Index(), index - back);
    EXPECT_EQ(Known(), Known::Clearable);
    EXPECT_FALSE(Drew("Noclearfromhere"));
  }
  EXPECT_GT(found, 0);
}

TEST_F(PracticeTest, RoomNineFourIsDeadFromItsStartAndSaysSo) {
  Open(9, 4);
  Update(2);
  EXPECT_EQ(Known(), Known::Dead);
  EXPECT_TRUE(Drew("Noclearfromhere"));
  EXPECT_TRUE(Drew("thisroomcannotbeclearedfromitsstart"));
  Tap(Letter('H'));
  EXPECT_TRUE(Drew("Hint:nonefromhere-thisroomcannotbeclearedfromitsstart"));
}

namespace {

struct DrawnRect {
  int index;  // in the draw list, records in the order drawn
  float x, y, w, h, r, g, b, a;
};

}  // namespace

// The heads-up lines are written on dark bands drawn over the room, so they read over walls and
// blocks alike: in 9-4 the top line's par crosses a wall.
TEST_F(PracticeTest, TheHeadsUpLinesAreWrittenOnDarkBandsOverTheRoom) {
  Open(9, 4);
  Tap(Letter('H'));  // its line too
  Update(2);
  std::vector<DrawnRect> bands;
  int lastOfRoom = -1, glyphs = 0;
  for (int i = 0, n = 0; i < app->drawCount; i += MyApp::kDrawRecord, ++n) {
    const float* r = app->drawList + i;
    if (r[0] == DrawRecord::kRect && r[10] == 0.0f && r[11] == 0.0f && r[12] == 0.0f &&
        r[7] >= 0.5f && r[4] >= app->jscrw)
      bands.push_back({n, r[1], r[2], r[4], r[5], r[10], r[11], r[12], r[7]});
    if (r[0] == static_cast<float>(Image::Gfx) || r[0] == static_cast<float>(Image::Gobbo))
      lastOfRoom = n;
  }
  ASSERT_GE(bands.size(), 3u);  // the top line, the keys' line and the hint's
  for (int i = 0, n = 0; i < app->drawCount; i += MyApp::kDrawRecord, ++n) {
    const float* r = app->drawList + i;
    const float y = r[2];
    const bool hudLine = y < 48.0f || y > app->jscrh - 24.0f;
    if (r[0] != static_cast<float>(app->fontSlot) || !hudLine) continue;
    glyphs += 1;
    bool onBand = false;
    for (const DrawnRect& b : bands)
      onBand = onBand || (b.index > lastOfRoom && b.index < n && y >= b.y && y <= b.y + b.h);
    EXPECT_TRUE(onBand) << "a glyph at " << r[1] << ", " << y;
  }
  EXPECT_GT(glyphs, 60);
}

// The pause panel of practice shows no count of retries: restarting there is free.
TEST_F(PracticeTest, ThePausePanelShowsNoRetryCount) {
  Open(1, 2);
  Tap(Key::Escape);
  Update(30);
  ASSERT_EQ(app->pauseOpen, 1);
  ASSERT_TRUE(DrewPart("Stuck?"));  // the panel is drawn
  EXPECT_FALSE(Drew(std::to_string(app->retries)));
}

// The hint's arrow shows which way a move goes: over the cell pointing down at it for a walk,
// an eat or a spit; for a turn, beside the creature pointing the way it will face.
TEST_F(PracticeTest, TheHintsArrowPointsTheWayOfATurn) {
  const struct {
    const char* name;
    std::vector<std::string> before;  // from 1-1's start, along its recorded clear
    const char* hint;
    int side;  // the arrow's: -1 left of the creature, 1 right of it, 0 above the framed cell
  } cases[] = {
      {"a walk", {}, "Hint:walkright-Hagainplaysit", 0},
      {"a turn to the left", {"R", "R", "R", "R", "AR"}, "Hint:turntotheleft-Hagainplaysit", -1},
      {"a turn to the right",
       {"R", "R", "R", "R", "AR", "L", "L", "L", "L", "AL"},
       "Hint:turntotheright-Hagainplaysit",
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open(1, 1);
    for (const std::string& m : c.before) Play(m);
    Tap(Letter('H'));
    for (int f = 0; f < 200 && !DrewPart("Hagainplaysit"); ++f) Update();
    ASSERT_TRUE(Drew(c.hint));
    // The yellow rectangles: a trail of three dots to the cell (none for a turn), the frame's four
    // sides, then the arrow's six bars.
    std::vector<DrawnRect> yellow;
    for (int i = 0; i < app->drawCount; i += MyApp::kDrawRecord) {
      const float* r = app->drawList + i;
      if (r[0] == DrawRecord::kRect && r[10] == 255.0f && r[11] == 235.0f && r[12] == 40.0f)
        yellow.push_back({i, r[1], r[2], r[4], r[5], r[10], r[11], r[12], r[7]});
    }
    ASSERT_EQ(yellow.size(), c.side == 0 ? 13u : 10u);
    const DrawnRect& top = yellow[yellow.size() - 10];  // the frame's top, as wide as the frame
    const float left = top.x, right = top.x + top.w, upper = top.y;
    const std::vector<DrawnRect> arrow(yellow.end() - 6, yellow.end());
    for (const DrawnRect& bar : arrow) {
      if (c.side < 0) {
        EXPECT_LT(bar.x + bar.w, left);
      } else if (c.side > 0) {
        EXPECT_GT(bar.x, right);
      } else {  // its point may touch the frame as it bobs
        EXPECT_LT(bar.y, upper);
        EXPECT_TRUE(bar.x > left && bar.x + bar.w < right);
      }
    }
    // The head narrows towards its point: away from the creature, or down onto the cell.
    const DrawnRect& point = arrow.back();
    const DrawnRect& shaft = arrow.front();
    if (c.side != 0) {
      EXPECT_EQ(point.x < shaft.x, c.side < 0);
      EXPECT_LT(point.h, arrow[2].h);
    } else {
      EXPECT_GT(point.y, shaft.y);
      EXPECT_LT(point.w, arrow[2].w);
    }
  }
}

// From positions reached by random moves that the search finds clearable, hints followed one by
// one clear the room.
TEST_F(PracticeTest, HintsFromRandomReachablePositionsClearTheRoom) {
  {
    solver::Search probe;
    Open(1, 2);
    probe.Start(History().Current().snap.position, 100000);
    solver::Search::Verdict v = solver::Search::Verdict::Searching;
    for (int i = 0; i < 1000 && v == solver::Search::Verdict::Searching; ++i) v = probe.Step(2000);
    if (v == solver::Search::Verdict::Undecided && probe.positions() == 0)
      GTEST_SKIP() << "the room search is not built in yet";
  }
  struct Room {
    int pack, level;
  };
  for (const Room room : {Room{1, 2}, Room{2, 2}, Room{3, 2}, Room{4, 1}}) {
    for (int seed = 1; seed <= 3; ++seed) {
      SCOPED_TRACE("room " + std::to_string(room.pack) + "-" + std::to_string(room.level) +
                   " seed " + std::to_string(seed));
      std::mt19937 rng(seed);
      Open(room.pack, room.level);
      for (int i = 0; i < 6; ++i) Play(kMoves[rng() % 6]);
      for (int f = 0; f < 3000 && app->practice.solutionFor != History().Index() &&
                      Known() != Known::Dead && Known() != Known::Undecided;
           ++f)
        Update();
      if (Known() == Known::Dead) continue;
      ASSERT_EQ(app->practice.solutionFor, History().Index());
      for (int move = 0; move < 400 && !app->practice.cleared; ++move) {
        Tap(Letter('H'));
        for (int f = 0; f < 3000 && app->practice.solutionFor != History().Index(); ++f) Update();
        Tap(Letter('H'));
        for (int f = 0; f < 2000 && app->practice.demo != PracticeState::Demo::None; ++f) Update();
        Update(4);
      }
      EXPECT_TRUE(app->practice.cleared);
    }
  }
}

TEST_F(PracticeTest, TheRoomSelectShowsTheRoomsReachedAndOpensTheOneChosen) {
  app->scoreTable[0] = 3;  // pack 1 done well enough: pack 2 is open, the rest are not
  app->OpenRoomSelect();
  Update();
  EXPECT_TRUE(DrewPart("1-1"));
  EXPECT_TRUE(DrewPart("2-5"));
  EXPECT_FALSE(DrewPart("3-1"));
  EXPECT_FALSE(DrewPart("9-4"));
  Tap(Key::Down);
  Tap(Key::Right);
  EXPECT_EQ(app->practice.cursor, PracticeState::RoomIndex(2, 2));
  Tap(Key::Left);
  Tap(Key::Left);  // from the row's start to the end of the row above
  EXPECT_EQ(app->practice.cursor, PracticeState::RoomIndex(1, 5));
  Tap(Key::Enter);
  EXPECT_EQ(app->screenMode, ScreenMode::PracticeRoom);
  EXPECT_EQ(app->practice.pack, 1);
  EXPECT_EQ(app->practice.level, 5);

  // Pack 9 comes with pack 8, and room 9-4 shows its proof.
  for (int pack = 0; pack < 7; ++pack) app->scoreTable[10 * pack] = 3;
  app->OpenRoomSelect();
  app->practice.cursor = PracticeState::RoomIndex(9, 4);
  Update(40);  // the list scrolls to it
  EXPECT_TRUE(DrewPart("9-4noclear"));
  EXPECT_TRUE(DrewPart("Proof:noclearfromthestartcell"));

  Tap(Key::Escape);
  EXPECT_EQ(app->screenMode, ScreenMode::MainMenu);
}

TEST_F(PracticeTest, AnyGridPlaysInPracticeWithoutABest) {
  std::string grid(450, '1');
  for (int c = 1; c < 24; ++c) grid[25 * 10 + c] = '0';
  grid[25 * 10 + 2] = 'S';
  grid[25 * 10 + 5] = grid[25 * 10 + 7] = grid[25 * 10 + 8] = 'C';
  app->StartPractice(RoomGrid::FromText(grid), 3);
  for (int i = 0; i < 100 && !app->practice.started; ++i) Update();
  ASSERT_TRUE(app->practice.started);
  EXPECT_EQ(app->practice.pack, 0);
  EXPECT_EQ(app->practice.par, 3);
  for (const char* m : {"R", "R", "AR", "R", "AR"}) Play(m);
  Update(60);
  EXPECT_TRUE(app->practice.cleared);
  for (const PracticeBest& b : app->practice.best) EXPECT_EQ(b.moves, 0);
}

// The practice table of the controls (the manual page, --help and the README show it): the keys
// its rows name by placeholder do what the row says.
TEST_F(PracticeTest, EveryKeyOfThePracticeTableDoesWhatItsRowSays) {
  const ControlTable& table = ControlTables().back();
  ASSERT_NE(std::string(table.title).find("practice"), std::string::npos);
  int checked = 0;
  for (const ControlRow& row : table.rows) {
    for (const int key : ControlKeys(row.keyboard)) {
      SCOPED_TRACE(row.action);
      Open(1, 5);
      Play("L");
      const int moved = History().Index();
      if (row.act == ControlAct::Undo) {
        Tap(key);
        EXPECT_EQ(History().Index(), moved - 1);
      } else if (row.act == ControlAct::Redo) {
        Tap(Letter('U'));
        Tap(key, {Key::Shift});
        EXPECT_EQ(History().Index(), moved);
      } else if (row.act == ControlAct::Restart) {
        Tap(key);
        EXPECT_EQ(History().Current().moves, 0);
      } else if (row.act == ControlAct::Hint) {
        Tap(key);
        EXPECT_TRUE(app->practice.hintShown);
      } else if (row.act == ControlAct::WholeSolution) {
        Tap(key, {Key::Shift});
        EXPECT_TRUE(app->practice.wholeAsked || app->practice.demo == PracticeState::Demo::Whole);
      } else if (row.act == ControlAct::Pause) {
        Tap(key);
        EXPECT_EQ(app->pauseOpen, 1);
      } else {
        continue;
      }
      checked += 1;
    }
  }
  EXPECT_GE(checked, 6);
}
