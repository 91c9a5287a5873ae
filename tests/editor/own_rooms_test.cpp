// The solver's verdict on rooms of one's own, and the runs of them.
#include <gtest/gtest.h>

#include "app_on_fake.h"
#include "levels/level_table.h"
#include "levels/player_record.h"
#include "room_player.h"
#include "test_rooms.h"

namespace {

class OwnRoomsTest : public AppOnFake {};

}  // namespace

// The status tells the verdicts apart: 0 for a room that can be cleared or is already clear, 3 for
// one that cannot, 2 for a code that does not read. kLonely and kClearsItself go in as they stand
// and the others as share codes, so both forms have to be accepted.
TEST_F(OwnRoomsTest, CheckRoomGivesTheVerdictAndItsStatus) {
  const struct {
    std::string text;
    int status;
    std::string out;
  } cases[] = {
      {test_rooms::Code(test_rooms::kClearable), 0, "clearable in "},
      {test_rooms::Code(test_rooms::kWalledIn), 3, "cannot be cleared: "},
      // Refused before any search: the verdict says why, not "0 positions searched".
      {test_rooms::kLonely, 3, "cannot be cleared: colour A has 2 blocks left: they can never pop"},
      {test_rooms::kClearsItself, 0, "already clear: "},
      {room::ShareCode(LevelDat(9, 4)), 3, "cannot be cleared: "},
      {"GBX1:z1", 2, "gobblox: --check-room: the code is cut short"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.out);
    // A new app for each case, so no verdict can lean on what an earlier check left in the app.
    auto app = std::make_unique<MyApp>(fake);
    std::string out, notes;
    EXPECT_EQ(app->CheckRoom(c.text, out, notes), c.status);
    // rfind from position 0 matches only at the start, so the move list or search count that
    // follows may vary.
    EXPECT_EQ(out.rfind(c.out, 0), 0u) << out;
    if (c.status == 3 && c.text != test_rooms::kLonely) {
      EXPECT_NE(out.find(" positions searched"), std::string::npos);
    }
  }
  std::string out, notes;
  app->CheckRoom(test_rooms::kLonely, out, notes);
  EXPECT_EQ(notes, "gobblox: note: colour A has 2 blocks: it can never pop\n");
}

TEST_F(OwnRoomsTest, TheMovesOfAClearableVerdictClearTheRoomInTheGame) {
  std::string out, notes;
  ASSERT_EQ(app->CheckRoom(test_rooms::kClearable, out, notes), 0) << out;
  // The verdict reads "clearable in N moves: ..." with the moves after the colon. "already clear:
  // " also has status 0 and a colon, so the check of the text before the colon is what rules it
  // out.
  const std::vector<std::string> moves = MoveWords(out.substr(out.find(':') + 1));
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(out.substr(0, out.find(':')),
            "clearable in " + std::to_string(moves.size()) + " moves");

  // The replay has an app and a fake of its own, apart from the ones that gave the verdict.
  solver::RoomPlayer play;
  play.app = std::make_unique<MyApp>(play.fake);
  std::string error;
  ASSERT_TRUE(play.app->StartWith(App::Start::Room, test_rooms::kClearable, "--room", error));
  play.app->StartOwnRun(1);
  play.app->LoadGame();
  // The room must come to rest before the first move is played.
  play.Settle(solver::RoomPlayer::kCap);
  solver::Outcome last = solver::Outcome::kRest;
  // Only the last move's outcome is kept: the room has to be reported cleared by the end of the
  // list, not merely on the way.
  for (const std::string& m : moves) last = play.Play(m);
  EXPECT_EQ(last, solver::Outcome::kCleared);
}

TEST_F(OwnRoomsTest, TheListOfPacksScrollsSoThatTheHighlightIsAlwaysOnScreen) {
  for (int i = 0; i < 30; ++i) {
    std::string text = "Pack " + std::to_string(i) + "\n";
    for (int r = 0; r < 5; ++r) text += test_rooms::Code(test_rooms::kClearsItself) + "\n";
    fake.userFiles["packs/p" + std::to_string(100 + i) + ".pack"] = text;
  }
  app->OpenOwnPacks();
  ASSERT_EQ(app->ownPackList.size(), 30u);
  for (const float height : {480.0f, 300.0f}) {
    app->jscrh = height;
    // The app stays the same throughout, so each cursor starts from the scroll the one before it
    // left: small steps over the lower edge, a jump to the last pack, then back up.
    for (int cursor : {0, 5, 11, 12, 13, 29, 28, 14, 3, 0}) {
      app->ownPackCursor = cursor;
      app->OwnPacks();
      // The highlighted row, 72 from the top and 36 a row below the first one shown, is whole.
      const int shownAbove = cursor - app->ownPackTop;
      EXPECT_GE(shownAbove, 0) << cursor << " at height " << height;
      // At height 480 the lowest whole row is 10 below the first (72 + 360 + 32 = 464), so cursor
      // 11 must scroll; at 300 it is 5 below (284).
      EXPECT_LE(72.0f + 36.0f * static_cast<float>(shownAbove) + 32.0f, height) << cursor;
    }
  }
  app->jscrh = 480.0f;
}

TEST_F(OwnRoomsTest, APackThatCannotBeReadSaysWhyInTheList) {
  fake.userFiles["packs/cut.pack"] = "Cut\n" + test_rooms::Code(test_rooms::kClearsItself) + "\n";
  app->OpenOwnPacks();
  // A pack that cannot be read still gets its entry, and the index below relies on there being
  // one.
  ASSERT_EQ(app->ownPackList.size(), 1u);
  EXPECT_NE(app->ownPackList[0].problem.find("packs/cut.pack: a pack holds a name line and five "
                                             "rooms; this one has a name and 1 room"),
            std::string::npos)
      << app->ownPackList[0].problem;
}

TEST_F(OwnRoomsTest, AnOwnPackPlaysItsFiveRoomsAndKeepsItsBestResultsApart) {
  std::string text = "Pops\n";
  for (int i = 0; i < 5; ++i) text += test_rooms::Code(test_rooms::kClearsItself) + "\n";
  std::string error;
  ASSERT_TRUE(app->StartWith(App::Start::Pack, text, "pops.pack", error)) << error;
  app->StartOwnRun(5);
  app->LoadGame();
  EXPECT_EQ(app->packNumber, MyApp::kOwnPack);
  // The rooms clear without any input, so calling Game is enough. The limit of 1000 calls makes a
  // run that never ends fail below instead of hanging.
  for (int i = 0; i < 5 * 200 && app->gameOver == 0; ++i) app->Game();
  EXPECT_EQ(app->gameOver, 1);
  EXPECT_EQ(app->levelReached, 5);
  int rank = 0;
  app->MyNth(rank);
  EXPECT_EQ(rank, 1);
  app->LoadMenu();
  // The own pack's result goes to its own file; the built-in packs' tables are untouched.
  EXPECT_EQ(fake.userFiles["own-results.txt"], app->ownPackKey + " 5 0 0 0 0 0 0 0 0 0\n");
  for (int i = 0; i < 160; ++i) EXPECT_EQ(app->scoreTable[i], 0) << i;
}
