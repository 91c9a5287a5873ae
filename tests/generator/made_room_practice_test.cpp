// A generated room in practice on the fake platform: its clear played by the keys ends on par;
// after a band's room, N makes and plays the band's next one; the day's room cleared on its day
// counts for the days in a row and is saved, one of another day is not.
#include <gtest/gtest.h>

#include <string>

#include "../practice/practice_fixture.h"
#include "generator/daily.h"
#include "generator/generator.h"
#include "levels/solutions.h"

namespace {

class MadeRoomPractice : public PracticeTest {
 protected:
  gen::MadeRoom PlayAsked(const GeneratedRooms::Ask& ask) {
    const gen::MadeRoom made = gen::Generate(ask.band, ask.seed);
    app->PlayMadeRoom(ask, made);
    for (int i = 0; i < 300 && !app->practice.started; ++i) Update();
    return made;
  }

  void Clear(const gen::MadeRoom& made) {
    for (const std::string& m : made.moves) Play(m);
    for (int i = 0; i < 200 && !app->practice.cleared; ++i) Update();
  }
};

TEST_F(MadeRoomPractice, ABandsRoomEndsOnParAndNLeadsToTheBandsNextRoom) {
  GeneratedRooms::Ask ask;
  ask.band = gen::Band::Easy;
  ask.seed = 5;
  const gen::MadeRoom made = PlayAsked(ask);
  ASSERT_TRUE(app->practice.started);
  EXPECT_EQ(app->practice.par, MoveCount(made.moves));
  Clear(made);
  ASSERT_TRUE(app->practice.cleared);
  EXPECT_EQ(app->practice.clearMoves, app->practice.par);
  EXPECT_TRUE(DrewPart("Nnextroom"));

  Tap(Letter('N'));
  for (int i = 0; i < 3000 && app->generated.played.seed != 6; ++i) {
    app->GeneratedStep();
    Update();
  }
  EXPECT_EQ(app->screenMode, ScreenMode::PracticeRoom);
  EXPECT_TRUE(app->generated.playing);
  EXPECT_EQ(app->generated.played.seed, 6u);
  EXPECT_EQ(app->practice.grid.Text(), gen::Generate(gen::Band::Easy, 6).grid);
}

TEST_F(MadeRoomPractice, TheDaysRoomClearedOnItsDayCountsAndIsSaved) {
  struct Case {
    const char* date;
    bool today;
  };
  for (const Case& c : {Case{"2027-01-03", true}, Case{"2026-12-25", false}}) {
    app->generated.record = DailyRecord{};
    fake.savedState.clear();
    GeneratedRooms::Ask ask;
    ASSERT_TRUE(gen::ParseDate(c.date, ask.date));
    ask.daily = true;
    ask.band = gen::kDayBand;
    ask.seed = gen::DaySeed(ask.date);
    Clear(PlayAsked(ask));
    ASSERT_TRUE(app->practice.cleared) << c.date;
    const DailyRecord& r = app->generated.record;
    EXPECT_EQ(r.streak, c.today ? 1 : 0) << c.date;
    EXPECT_EQ(r.bestMoves, c.today ? app->practice.clearMoves : 0) << c.date;
    EXPECT_EQ(fake.savedState.find("|8102|") != std::string::npos, c.today) << c.date;
    EXPECT_TRUE(DrewPart("Roomoftheday" + std::string(c.date))) << c.date;
  }
}

}  // namespace
