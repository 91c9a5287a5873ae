// The room generator: its random numbers are the published SplitMix64; every room it keeps reads
// back from its share code, fits one screen, has three or more blocks of each colour and is
// cleared in the real game by its clear; the pinned rooms come out the same in every build; the
// bands are told apart by name and rise in their measures; a slice of any size gives the room of
// one long run.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "editor/room_code.h"
#include "generator/daily.h"
#include "generator/generator.h"
#include "generator/random.h"
#include "levels/solutions.h"
#include "room_player.h"

namespace {

using gen::Band;

// The published outputs of SplitMix64 for two seeds (the reference implementation's).
TEST(SplitMix64, GivesThePublishedSequence) {
  struct Case {
    uint64_t seed;
    std::vector<uint64_t> first;
  };
  const Case cases[] = {
      {0, {0xe220a8397b1dcdafULL, 0x6e789e6aa1b965f4ULL, 0x06c45d188009454fULL}},
      {1234567, {6457827717110365317ULL, 3203168211198807973ULL, 9817491932198370423ULL}},
  };
  for (const Case& c : cases) {
    gen::SplitMix64 rng(c.seed);
    for (uint64_t want : c.first) EXPECT_EQ(rng.Next(), want) << "seed " << c.seed;
  }
}

TEST(SplitMix64, RangeReachesEveryValueAndNoOther) {
  const int spans[][2] = {{0, 0}, {0, 1}, {3, 9}, {-5, 5}, {0, 99}};
  gen::SplitMix64 rng(42);
  for (const auto& s : spans) {
    std::vector<int> seen(static_cast<size_t>(s[1] - s[0] + 1), 0);
    for (int i = 0; i < 4000; ++i) {
      const int v = rng.Range(s[0], s[1]);
      ASSERT_GE(v, s[0]);
      ASSERT_LE(v, s[1]);
      ++seen[static_cast<size_t>(v - s[0])];
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 0), 0) << s[0] << ".." << s[1];
  }
}

TEST(Bands, AreNamedInAnyCase) {
  const struct {
    const char* name;
    int band;  // -1: none
  } cases[] = {{"easy", 0}, {"EASY", 0},   {"Medium", 1},     {"hArD", 2}, {"", -1},
               {"eas", -1}, {"easy ", -1}, {"nightmare", -1}, {"1", -1}};
  for (const auto& c : cases) {
    const auto b = gen::BandNamed(c.name);
    EXPECT_EQ(b ? static_cast<int>(*b) : -1, c.band) << "'" << c.name << "'";
  }
  for (const gen::BandInfo& b : gen::Bands()) EXPECT_EQ(gen::BandNamed(b.name), b.band);
}

// The room on the real game (fake platform): built as a run builds it, the player landed, then
// the clear played move by move; true when the last move, and no earlier one, clears it.
bool ClearsInTheGame(const std::string& grid, const std::vector<std::string>& moves,
                     std::string& why) {
  solver::RoomPlayer rp;
  rp.Start(1, 1);
  rp.app->BuildLevel(grid);
  rp.frames = 0;
  if (rp.Settle(solver::RoomPlayer::kCap) != solver::Outcome::kRest) {
    why = "the room never comes to rest";
    return false;
  }
  for (size_t i = 0; i < moves.size(); ++i) {
    const solver::Outcome o = rp.Play(moves[i]);
    const bool last = i + 1 == moves.size();
    if (o == solver::Outcome::kCapHit || (o == solver::Outcome::kCleared) != last) {
      why = "move " + std::to_string(i + 1) + " " + moves[i] +
            (o == solver::Outcome::kCleared ? " clears early" : " does not clear");
      return false;
    }
  }
  return true;
}

// Columns and rows of the room's open part and its frame.
void OpenBox(const std::string& grid, int& width, int& height) {
  int c0 = room::kCols, c1 = -1, r0 = room::kRows, r1 = -1;
  for (int i = 0; i < room::kCells; ++i)
    if (!std::isdigit(static_cast<unsigned char>(grid[static_cast<size_t>(i)])) ||
        grid[static_cast<size_t>(i)] == '0') {
      c0 = std::min(c0, i % room::kCols), c1 = std::max(c1, i % room::kCols);
      r0 = std::min(r0, i / room::kCols), r1 = std::max(r1, i / room::kCols);
    }
  width = c1 - c0 + 3;
  height = r1 - r0 + 3;
}

class MadeRooms : public ::testing::TestWithParam<int> {};

TEST_P(MadeRooms, ArePlayableRoomsOfTheirBand) {
  const gen::BandInfo& info = gen::Bands()[static_cast<size_t>(GetParam())];
  for (uint64_t seed : {1u, 2u, 3u, 77u}) {
    SCOPED_TRACE(std::string(info.name) + " seed " + std::to_string(seed));
    const gen::MadeRoom made = gen::Generate(info.band, seed);
    room::Room back;
    std::string error;
    ASSERT_TRUE(room::ReadRoom(made.code, back, error)) << error;
    EXPECT_EQ(back.grid, made.grid);
    EXPECT_TRUE(back.notes.empty()) << back.notes.front();  // a start cell; no colour under three
    int w = 0, h = 0;
    OpenBox(made.grid, w, h);
    EXPECT_LE(w, 20);
    EXPECT_LE(h, 15);
    const bool fixedBlock = std::any_of(made.grid.begin(), made.grid.end(),
                                        [](char c) { return c >= 'a' && c <= 'j'; });
    EXPECT_EQ(fixedBlock, info.shape.fixedBlocks > 0);
    EXPECT_EQ(made.measures.par, MoveCount(made.moves));
    if (made.inBand) {
      EXPECT_TRUE(info.keep.par.Holds(made.measures.par));
      EXPECT_TRUE(info.keep.switches.Holds(made.measures.switches));
      EXPECT_TRUE(info.keep.traps.Holds(made.measures.traps));
    }
    std::string why;
    EXPECT_TRUE(ClearsInTheGame(made.grid, made.moves, why)) << why;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryBand, MadeRooms, ::testing::Values(0, 1, 2));

// Rooms pinned by band, seed and share code: the same in every build, the browser's too (its test
// reads this file).
TEST(MadeRooms, PinnedCodesComeOutTheSame) {
  std::ifstream in(std::string(GOBBLOX_SOURCE_DIR) + "/tests/generator/pinned_rooms.txt");
  ASSERT_TRUE(in) << "tests/generator/pinned_rooms.txt";
  int rows = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string band, code;
    uint64_t seed = 0;
    ASSERT_TRUE(words >> band >> seed >> code) << line;
    const auto b = gen::BandNamed(band);
    ASSERT_TRUE(b) << line;
    EXPECT_EQ(gen::Generate(*b, seed).code, code) << band << " " << seed;
    ++rows;
  }
  EXPECT_GT(rows, 0);
}

TEST(MadeRooms, SlicesOfAnySizeMakeTheRoomOfOneRun) {
  for (Band band : {Band::Easy, Band::Hard}) {
    const gen::MadeRoom whole = gen::Generate(band, 5);
    gen::RoomMaker maker;
    maker.Begin(band, 5);
    int slices = 0;
    while (!maker.Step(300)) ++slices;
    EXPECT_GT(slices, 3);
    EXPECT_EQ(maker.Made().code, whole.code);
    EXPECT_EQ(maker.Made().moves, whole.moves);
  }
}

TEST(MadeRooms, SeedsAndBandsMakeDifferentRooms) {
  std::vector<std::string> codes;
  for (Band band : {Band::Easy, Band::Medium, Band::Hard})
    for (uint64_t seed : {10u, 11u, 12u}) codes.push_back(gen::Generate(band, seed).code);
  std::sort(codes.begin(), codes.end());
  EXPECT_EQ(std::unique(codes.begin(), codes.end()), codes.end());
}

// Harder bands: longer clears that turn to another block more often and hold more traps.
TEST(Bands, MediansRiseFromEasyToHard) {
  long last[3] = {-1, -1, -1};
  for (const gen::BandInfo& info : gen::Bands()) {
    std::vector<long> par, switches, traps;
    for (uint64_t seed = 100; seed < 111; ++seed) {
      const gen::Measures m = gen::Generate(info.band, seed).measures;
      par.push_back(m.par);
      switches.push_back(m.switches);
      traps.push_back(m.traps);
    }
    long now[3];
    std::vector<long>* all[3] = {&par, &switches, &traps};
    for (int k = 0; k < 3; ++k) {
      std::sort(all[k]->begin(), all[k]->end());
      now[k] = (*all[k])[all[k]->size() / 2];
      EXPECT_GT(now[k], last[k]) << info.name << " measure " << k;
      last[k] = now[k];
    }
  }
}

}  // namespace

namespace {

TEST(Dates, AreReadStrictlyAndNumberedInOrder) {
  const struct {
    const char* text;
    bool ok;
  } cases[] = {{"2027-01-03", true},  {"2024-02-29", true},  {"2000-02-29", true},
               {"1900-02-29", false}, {"2027-02-29", false}, {"2027-13-01", false},
               {"2027-00-10", false}, {"2027-1-03", false},  {"2027-01-03 ", false},
               {"0000-01-01", false}, {"9999-12-31", true},  {"", false}};
  for (const auto& c : cases) {
    gen::Date d;
    EXPECT_EQ(gen::ParseDate(c.text, d), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(gen::DateText(d), c.text);
    }
  }
  gen::Date a, b, epoch;
  ASSERT_TRUE(gen::ParseDate("1970-01-01", epoch));
  EXPECT_EQ(gen::DayNumber(epoch), 0);
  ASSERT_TRUE(gen::ParseDate("2024-02-28", a));
  ASSERT_TRUE(gen::ParseDate("2024-03-01", b));
  EXPECT_EQ(gen::DayNumber(b) - gen::DayNumber(a), 2);  // over a leap day
  ASSERT_TRUE(gen::ParseDate("2026-12-31", a));
  ASSERT_TRUE(gen::ParseDate("2027-01-01", b));
  EXPECT_EQ(gen::DayNumber(b) - gen::DayNumber(a), 1);
  ASSERT_TRUE(gen::DateOfNumber(20270103, a));
  EXPECT_EQ(gen::DateText(a), "2027-01-03");
  EXPECT_FALSE(gen::DateOfNumber(20270230, a));
  EXPECT_FALSE(gen::DateOfNumber(0, a));
}

TEST(Seeds, AreDecimalWholeNumbersThatFit) {
  const struct {
    const char* text;
    bool ok;
    uint64_t value;
  } cases[] = {{"0", true, 0},
               {"42", true, 42},
               {"18446744073709551615", true, UINT64_MAX},
               {"18446744073709551616", false, 0},
               {"99999999999999999999", false, 0},
               {"-1", false, 0},
               {"+1", false, 0},
               {"1e3", false, 0},
               {"", false, 0},
               {" 1", false, 0}};
  for (const auto& c : cases) {
    uint64_t v = 7;
    EXPECT_EQ(gen::ParseSeed(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

}  // namespace
