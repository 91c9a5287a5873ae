// The room of the day's record: the days in a row and the day's best follow the clears; two
// copies' records merge the same in either order; its block
// of the saved state round-trips; a save without it (an older program's) loads as no day cleared;
// the blocks an older program reads are the same with or without it, practice bests included; a
// damaged block loses the record and nothing else.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/my_app.h"
#include "fake_platform.h"
#include "loaded_save.h"
#include "practice/daily_record.h"
#include "save/stored_blocks.h"

namespace {

TEST(DailyRecord, CountsDaysInARowAndKeepsTheDaysBest) {
  struct Clear {
    int day, moves, frames;
    int streak, bestMoves, bestFrames;  // after it
  };
  const Clear clears[] = {
      {100, 40, 900, 1, 40, 900},  // the first day
      {100, 35, 950, 1, 35, 900},  // again the same day: fewer moves, not faster
      {101, 50, 800, 2, 50, 800},  // the next day: a new best of its own
      {102, 45, 700, 3, 45, 700}, {104, 60, 999, 1, 60, 999},  // a day missed: the row starts again
  };
  DailyRecord r;
  for (const Clear& c : clears) {
    r.Cleared(c.day, c.moves, c.frames);
    EXPECT_EQ(r.streak, c.streak) << c.day;
    EXPECT_EQ(r.bestDay, c.day);
    EXPECT_EQ(r.bestMoves, c.bestMoves) << c.day;
    EXPECT_EQ(r.bestFrames, c.bestFrames) << c.day;
  }
  EXPECT_EQ(r.StreakOn(104), 1);
  EXPECT_EQ(r.StreakOn(105), 1);  // today not played yet: the row still stands
  EXPECT_EQ(r.StreakOn(106), 0);  // a day went by
  EXPECT_EQ(DailyRecord{}.StreakOn(5), 0);
}

// Two copies' records merged come out the same whichever is merged into the other.
TEST(DailyRecord, MergedTheSameInEitherOrder) {
  struct Case {
    const char* what;
    DailyRecord a, b, merged;  // {bestDay, bestMoves, bestFrames, lastDay, streak}
  };
  const Case cases[] = {
      {"one copy never played it", {}, {100, 40, 900, 100, 3}, {100, 40, 900, 100, 3}},
      {"the same day: fewer moves of one, the shorter time of the other",
       {100, 40, 900, 100, 3},
       {100, 45, 800, 100, 3},
       {100, 40, 800, 100, 3}},
      {"the later day's best, though worse",
       {100, 20, 500, 100, 3},
       {101, 60, 990, 101, 4},
       {101, 60, 990, 101, 4}},
      {"the other cleared the day before the later copy's run began",
       {100, 40, 900, 100, 3},
       {101, 50, 800, 101, 1},
       {101, 50, 800, 101, 4}},
      {"a day went by between the two",
       {100, 40, 900, 100, 3},
       {102, 50, 800, 102, 1},
       {102, 50, 800, 102, 1}},
      {"runs that overlap",
       {100, 40, 900, 100, 9},
       {102, 50, 800, 102, 3},
       {102, 50, 800, 102, 11}},
  };
  for (const Case& c : cases) {
    DailyRecord intoA = c.a, intoB = c.b;
    MergeDailyRecords(c.b, intoA);
    MergeDailyRecords(c.a, intoB);
    EXPECT_EQ(intoA, c.merged) << c.what;
    EXPECT_EQ(intoB, c.merged) << c.what;
  }
}

class DailySave : public ::testing::Test {
 protected:
  FakePlatform platform;

  std::unique_ptr<MyApp> Rich() {
    auto a = std::make_unique<MyApp>(platform);
    a->options[5] = 2;
    a->options[10] = a->options[11] = 64;
    a->options[12] = 10;
    a->badgeFlags[7] = true;
    for (int e = 0; e < 160; ++e) a->scoreTable[e] = (e * 5) % 6;
    a->practice.best[3] = PracticeBest{22, 1234};
    return a;
  }
};

TEST_F(DailySave, RoundTripsAfterThePracticeBestsOrWithoutThem) {
  const DailyRecord record{20455, 31, 2400, 20455, 6};
  for (bool bests : {true, false}) {
    auto a = Rich();
    if (!bests) a->practice.best[3] = PracticeBest{};
    a->generated.record = record;
    a->Save();
    auto b = LoadedFrom(platform, platform.savedState);
    EXPECT_EQ(b->generated.record, record) << bests;
    EXPECT_EQ(b->practice.best[3].moves, bests ? 22 : 0);
  }
}

TEST_F(DailySave, AnOlderSaveLacksItAndAnOlderProgramReadsTheSameWithoutIt) {
  auto a = Rich();
  a->Save();
  const std::string older = platform.savedState;  // what a program without the block writes
  a->generated.record = DailyRecord{20455, 31, 2400, 20455, 6};
  a->Save();
  const std::string newer = platform.savedState;
  ASSERT_EQ(newer.rfind(older, 0), 0u) << "the block only follows what was there";
  ASSERT_GT(newer.size(), older.size());

  auto fromOlder = LoadedFrom(platform, older);
  EXPECT_EQ(fromOlder->generated.record, DailyRecord{});
  auto fromNewer = LoadedFrom(platform, newer);
  // Every block before it reads as it did, practice bests included.
  for (int i = 0; i < 25; ++i) EXPECT_EQ(fromOlder->options[i], fromNewer->options[i]) << i;
  for (int i = 0; i < 160; ++i) EXPECT_EQ(fromOlder->scoreTable[i], fromNewer->scoreTable[i]) << i;
  EXPECT_EQ(fromOlder->badgeFlags[7], fromNewer->badgeFlags[7]);
  EXPECT_EQ(fromOlder->practice.best[3].moves, fromNewer->practice.best[3].moves);
  EXPECT_EQ(fromOlder->practice.best[3].frames, fromNewer->practice.best[3].frames);
}

TEST_F(DailySave, ADamagedBlockLosesTheRecordAndNothingElse) {
  auto a = Rich();
  a->generated.record = DailyRecord{20455, 31, 2400, 20455, 6};
  a->Save();
  const std::string good = platform.savedState;
  const std::string tail = DailySaveBlock(a->generated.record);
  const std::string head = good.substr(0, good.size() - tail.size());
  const std::string damaged[] = {
      head + "8102|20455|31|2400|20455|7|0|",        // a value changed: the check fails
      head + "8102|20455|31|",                       // cut short
      head + "8102|99999999999|31|2400|20455|6|1|",  // a number no int holds
  };
  EXPECT_EQ(SavedStateProblem(good), "");
  for (const std::string& s : damaged) {
    auto b = LoadedFrom(platform, s);
    EXPECT_EQ(b->generated.record, DailyRecord{}) << s.substr(head.size());
    EXPECT_EQ(b->practice.best[3].moves, 22);
    EXPECT_EQ(b->scoreTable[1], a->scoreTable[1]);
    // Offered in place of the save, it is refused with the reason.
    EXPECT_NE(SavedStateProblem(s).find("rooms of the day"), std::string::npos)
        << s.substr(head.size());
  }
}

TEST_F(DailySave, NoDayPlayedNoBlock) {
  auto a = Rich();
  a->Save();
  EXPECT_EQ(platform.savedState.find("8102|"), std::string::npos);
}

}  // namespace
