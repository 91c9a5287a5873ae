// Par and the practice counter count the same moves: every room's recorded clear, played word for
// word through the keys as a person would (each move pressed once the room rests after the one
// before, its keys held one update, or held six as a real press lasts), ends on par.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "levels/solutions.h"
#include "practice_fixture.h"
#include "rules/move_words.h"
#include "rules/rule_numbers.h"

namespace {

class ParTest : public PracticeTest {
 protected:
  // Updates until the room has rested a few updates in a row (the pace of a player who waits
  // for the room to settle), or until the player can act when `ready` alone is asked.
  void Await(bool ready) {
    int still = 0;
    for (int f = 0; f < 2000 && still < rules::kRestUpdates; ++f) {
      const bool resting = app->PlayerReady() && (ready || app->BlocksResting());
      if (ready && resting) return;
      still = resting ? still + 1 : 0;
      if (still < rules::kRestUpdates) Update();
    }
  }

  // The keys of one part of a move ("AL"), down for `hold` updates.
  void Press(std::string_view part, int hold) {
    const rules::Keys k = rules::KeysOfPart(part);
    std::vector<int> keys;
    if (k.left) keys.push_back(Key::Left);
    if (k.right) keys.push_back(Key::Right);
    if (k.down) keys.push_back(Key::Down);
    if (k.a) keys.push_back(Key::Space);
    if (k.b) keys.push_back(Letter('K'));
    for (int key : keys) fake.Press(key);
    Update(hold);
    for (int key : keys) fake.Release(key);
  }

  // A move of the solutions' words: "X+Y" presses Y as soon as the player can act after X.
  void PlayByHand(std::string_view move, int hold) {
    Await(false);
    for (size_t plus; (plus = move.find('+')) != std::string_view::npos;) {
      Press(move.substr(0, plus), hold);
      move.remove_prefix(plus + 1);
      Await(true);
    }
    Press(move, hold);
  }
};

TEST_F(ParTest, EveryRoomsRecordedClearPlayedByHandEndsOnPar) {
  SolutionTable table;
  std::string error;
  table.Read(RecordedSolutions(), "solutions.txt", error);
  ASSERT_EQ(error, "");
  ASSERT_EQ(table.Rooms().size(), 44u);  // every room of the table but 9-4, which has no clear
  for (int hold : {1, 6}) {
    for (const SolutionTable::Room& room : table.Rooms()) {
      SCOPED_TRACE("room " + std::to_string(room.pack) + "-" + std::to_string(room.level) +
                   ", keys held " + std::to_string(hold) + " updates");
      Open(room.pack, room.level);
      const int par = app->practice.par;
      ASSERT_EQ(par, MoveCount(room.moves));
      int counted = 0;
      for (size_t i = 0; i < room.moves.size() && !app->practice.cleared; ++i) {
        PlayByHand(room.moves[i], hold);
        counted += MoveCount({room.moves[i]});
        Await(false);
        if (!app->practice.cleared) {
          ASSERT_EQ(History().Current().moves, counted)
              << "after move " << i + 1 << " (" << room.moves[i] << ")";
        }
      }
      for (int f = 0; f < 300 && !app->practice.cleared; ++f) Update();
      ASSERT_TRUE(app->practice.cleared);
      EXPECT_EQ(app->practice.clearMoves, par);
      EXPECT_TRUE(DrewPart("(par" + std::to_string(par) + ":onpar)"));
    }
  }
}

}  // namespace
