// The practice bests in the saved state: their block round-trips; a save without it (an older
// program's) loads as "no best yet"; the blocks an older program reads are the same with or without
// it; a damaged block loses the bests and nothing else; a program that never practised writes
// exactly what it wrote before.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/my_app.h"
#include "fake_platform.h"
#include "loaded_save.h"

namespace {

class PracticeSave : public ::testing::Test {
 protected:
  FakePlatform platform;

  std::unique_ptr<MyApp> Rich() {
    auto a = std::make_unique<MyApp>(platform);
    a->options[5] = 2;
    a->options[10] = a->options[11] = 64;  // as loading corrects them
    a->options[12] = 10;
    a->options[14] = 1;
    a->badgeFlags[3] = a->badgeFlags[200] = true;
    for (int e = 0; e < 160; ++e) a->scoreTable[e] = (e * 7) % 6;
    return a;
  }

  static void ExpectSameOldBlocks(const MyApp& a, const MyApp& b) {
    for (int i = 0; i < 25; ++i) EXPECT_EQ(a.options[i], b.options[i]) << "option " << i;
    for (int i = 0; i < 256; ++i) EXPECT_EQ(a.badgeFlags[i], b.badgeFlags[i]) << "badge " << i;
    for (int i = 0; i < 160; ++i) EXPECT_EQ(a.scoreTable[i], b.scoreTable[i]) << "score " << i;
  }
};

int Tokens(const std::string& s) {
  int n = 0;
  for (char c : s) n += c == '|';
  return n;
}

}  // namespace

TEST_F(PracticeSave, NoBestNoBlock) {
  auto a = Rich();
  a->Save();
  EXPECT_EQ(Tokens(platform.savedState), 203);  // the string as it always was
  auto b = LoadedFrom(platform, platform.savedState);
  for (const PracticeBest& best : b->practice.best) EXPECT_EQ(best.moves, 0);
  for (const std::string& line : platform.printed)
    EXPECT_EQ(line.find("Practice"), std::string::npos);
  EXPECT_EQ(b->DumpState().find("practice."), std::string::npos);  // nor in a dump
}

TEST_F(PracticeSave, BestsRoundTripAndTheOlderBlocksStayAsTheyWere) {
  auto a = Rich();
  a->Save();
  const std::string without = platform.savedState;
  a->practice.best[PracticeState::RoomIndex(1, 1)] = {36, 1234};
  a->practice.best[PracticeState::RoomIndex(9, 5)] = {50, 99999};
  a->practice.best[PracticeState::RoomIndex(4, 2)] = {7, 0};
  a->Save();
  const std::string with = platform.savedState;

  // An older program reads its blocks from the front and never past them: they are unchanged.
  ASSERT_EQ(with.compare(0, without.size(), without), 0);
  auto b = LoadedFrom(platform, with);
  ExpectSameOldBlocks(*a, *b);
  EXPECT_EQ(platform.printed.back(), "Practice Loaded");
  for (int room = 0; room < PracticeState::kTableRooms; ++room) {
    EXPECT_EQ(b->practice.best[room].moves, a->practice.best[room].moves) << room;
    EXPECT_EQ(b->practice.best[room].frames, a->practice.best[room].frames) << room;
  }
  // And saved again, the same string.
  b->Save();
  EXPECT_EQ(platform.savedState, with);
}

TEST_F(PracticeSave, ADamagedBlockLosesOnlyTheBests) {
  auto a = Rich();
  a->practice.best[PracticeState::RoomIndex(2, 3)] = {18, 600};
  a->practice.best[PracticeState::RoomIndex(3, 1)] = {13, 700};
  a->Save();
  const std::string good = platform.savedState;
  const std::size_t block = good.find("|8101|") + 1;
  ASSERT_NE(block, std::string::npos + 1);
  struct Case {
    const char* name;
    std::string state;
  };
  std::string edited = good;
  edited.replace(edited.find("|18|", block), 4, "|17|");
  const Case cases[] = {
      {"a best edited", edited},
      {"cut inside the block", good.substr(0, good.size() - 8)},
      {"a room that does not exist",
       [&] {
         std::string s = good;
         s.replace(s.find("|23|", block), 4, "|27|");
         return s;
       }()},
      {"a count beyond the rooms",
       [&] {
         std::string s = good;
         s.replace(block, 7, "8101|99");
         return s;
       }()},
      {"a number too long for an int",
       [&] {
         std::string s = good;
         s.replace(s.find("|600|", block), 5, "|99999999999999|");
         return s;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto b = LoadedFrom(platform, c.state);
    ExpectSameOldBlocks(*a, *b);
    for (const PracticeBest& best : b->practice.best) EXPECT_EQ(best.moves, 0);
    EXPECT_EQ(platform.printed.back(), "Practice Checksum Invalid");
  }
}
