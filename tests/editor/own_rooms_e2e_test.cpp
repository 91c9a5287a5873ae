// Rooms of one's own in the real program: --check-room, --room, --pack and the editor driven by
// a script.
#include <gtest/gtest.h>

#include <fstream>

#include "editor/room_code.h"
#include "headless_run.h"
#include "levels/level_table.h"
#include "levels/solutions.h"
#include "test_rooms.h"

namespace {

using test_rooms::Grid;

void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// Row y of the map as the dump lists it, for the room's row r (0 to 17).
std::string MapRow(DumpMap& dump, int r) { return dump["tiles." + std::to_string(20 + r)]; }

// Three fixed blocks of colour A side by side on the floor; and the same with a fourth apart.
const char* const kFixedThree =
    "1111111111111111111111111\n"
    "1000000000000000000000001\n"
    "1000000000000000000000001\n"
    "1000000000000000000000001\n"
    "1000000000000000000000001\n"
    "1000000000000000000000001\n"
    "1000000000000000000000001\n"
    "1000000000000000000000001\n"
    "1000000000000000000000001\n"
    "1000000000000000000000001\n"
    "1000000000000000000000001\n"
    "1000000000000000000000001\n"
    "1000000000000000000000001\n"
    "1000000000000000000000001\n"
    "1000000000000000000000001\n"
    "1000000000000000000000001\n"
    "1S000aaa00000000000000001\n"
    "1111111111111111111111111\n";
const char* const kFixedThreeAndOne =
    "1111111111111111111111111\n"
    "1000000000000000000000001\n"
    "1000000000000000000000001\n"
    "1000000000000000000000001\n"
    "1000000000000000000000001\n"
    "1000000000000000000000001\n"
    "1000000000000000000000001\n"
    "1000000000000000000000001\n"
    "1000000000000000000000001\n"
    "1000000000000000000000001\n"
    "1000000000000000000000001\n"
    "1000000000000000000000001\n"
    "1000000000000000000000001\n"
    "1000000000000000000000001\n"
    "1000000000000000000000001\n"
    "1000000000000000000000001\n"
    "1S000aaa0000000a000000001\n"
    "1111111111111111111111111\n";

}  // namespace

TEST(OwnRoomsE2e, CheckRoomPrintsTheVerdictWithItsStatus) {
  HeadlessRun run;
  const struct {
    std::string code;
    int status;
    std::string out, err;
  } cases[] = {
      {test_rooms::Code(test_rooms::kClearable), 0, "clearable in ", ""},
      {test_rooms::Code(test_rooms::kWalledIn), 3, "cannot be cleared: ", ""},
      {test_rooms::Code(test_rooms::kLonely), 3,
       "cannot be cleared: colour A has 2 blocks left: they can never pop\n",
       "gobblox: note: colour A has 2 blocks: it can never pop\n"},
      // Fixed blocks of one colour that already touch in threes pop as the room starts.
      {test_rooms::Code(kFixedThree), 0,
       "already clear: no block is left once the room comes to rest",
       "gobblox: note: colour A has only fixed blocks, which already touch in threes: they pop "
       "as the room starts\n"},
      {test_rooms::Code(kFixedThreeAndOne), 3, "cannot be cleared: ",
       "gobblox: note: colour A has only fixed blocks: 3 already touch in threes and pop as the "
       "room starts; 1 more never moves, so it can never pop\n"},
      {"GBX1:z1z1z1:00000000", 2, "",
       "gobblox: --check-room: the code is damaged or mistyped: its check value does not match "
       "its room\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(run.RunArgs({"--check-room", c.code}), c.status);
    EXPECT_EQ(run.stdoutText.rfind(c.out, 0), 0u) << run.stdoutText;
    EXPECT_EQ(run.stderrText, c.err);
  }
  EXPECT_EQ(run.RunArgs({"--check-room"}), 2);
  EXPECT_NE(run.stderrText.find("--check-room needs a room code"), std::string::npos);
}

TEST(OwnRoomsE2e, RoomPlaysASharedRoomAndBadOnesAreRefusedBeforeAnyWindow) {
  HeadlessRun run;
  const std::string code = test_rooms::Code(test_rooms::kClearable);
  ASSERT_EQ(run.Run("60 dump d.txt\n", {"--room", code}), 0) << run.stderrText;
  DumpMap d = run.Dump("d.txt");
  EXPECT_EQ(d["screenMode"], "12");   // in practice
  EXPECT_EQ(d["practice.par"], "9");  // the solver's clear
  // The floor row: wall fill, then the room's own row with its blocks (30 is colour A).
  EXPECT_NE(MapRow(d, 16).find(",30,30,0,0,30,"), std::string::npos) << MapRow(d, 16);

  EXPECT_EQ(run.Run("60 dump d.txt\n", {"--room", code.substr(0, 30)}), 2);
  EXPECT_EQ(run.stderrText,
            "gobblox: --room: the code is cut short: it ends without its check value "
            "(:xxxxxxxx)\n");
  EXPECT_EQ(run.Run("60 dump d.txt\n", {"--room", code, "--warp", "2"}), 2);
  EXPECT_NE(run.stderrText.find("give one of them"), std::string::npos);
}

TEST(OwnRoomsE2e, APackFilePlaysAsARunToItsEndAndFilesItsResultApart) {
  HeadlessRun run;
  std::string pack = "# every room clears itself\nPops\n";
  for (int i = 0; i < 5; ++i) pack += test_rooms::Code(test_rooms::kClearsItself) + "\n";
  WriteFile(run.File("pops.pack"), pack);
  ASSERT_EQ(run.Run("60 dump a.txt\n900 dump b.txt\n", {"--pack", run.File("pops.pack")}), 0)
      << run.stderrText;
  DumpMap a = run.Dump("a.txt"), b = run.Dump("b.txt");
  EXPECT_EQ(a["screenMode"], "10");
  EXPECT_EQ(a["levelNumber"], "1");
  EXPECT_EQ(b["screenMode"], "1");  // the run is over, back on the menu
  EXPECT_EQ(b["levelReached"], "5");
  const std::string results = ReadFileBytes(run.File("own-results.txt"));
  EXPECT_NE(results.find(" 5 0 0 0 0 0 0 0 0 0\n"), std::string::npos) << results;
  // The built-in packs' tables are as they were.
  EXPECT_EQ(b["scoreTable"].find_first_not_of("0,"), std::string::npos);

  WriteFile(run.File("bad.pack"), "Pops\n" + test_rooms::Code(test_rooms::kClearsItself) + "\n");
  EXPECT_EQ(run.Run("60 quit\n", {"--pack", run.File("bad.pack")}), 2);
  EXPECT_NE(run.stderrText.find("bad.pack: a pack holds a name line and five rooms; this one has "
                                "a name and 1 room"),
            std::string::npos)
      << run.stderrText;
  EXPECT_EQ(run.Run("60 quit\n", {"--pack", run.File("missing.pack")}), 2);
  EXPECT_NE(run.stderrText.find("--pack: cannot read"), std::string::npos);
}

TEST(OwnRoomsE2e, TheEditorPaintsUndoesChecksTestPlaysAndSaves) {
  HeadlessRun run;
  const std::string start = Grid(test_rooms::kClearable);
  // Cell (row r, column c) of the grid is at pixel (16 + 16c + 8, 32 + 16r + 8).
  const std::string script =
      "60 dump open.txt\n"
      "61 type C\n"
      "62 mouse 264 232\n"  // row 12, column 15
      "63 down Mouse\n"
      "64 mouse 296 232\n"  // to column 17: one stroke
      "66 up Mouse\n"
      "68 dump painted.txt\n"
      "70 tap U\n"
      "72 dump undone.txt\n"
      "74 tap R\n"
      "76 tap U\n"
      "78 tap K\n"
      "600 dump checked.txt\n"
      "602 tap T\n"
      "640 dump playing.txt\n"
      "642 tap Escape\n"
      "650 tap Left\n"
      "655 tap Left\n"
      "660 tap Space\n"
      "700 dump back.txt\n"
      "702 down Control\n"
      "703 tap S\n"
      "705 tap C\n"
      "707 up Control\n"
      "710 dump saved.txt\n"
      "712 tap Space\n"  // paints colour C at the cursor
      "714 down Control\n"
      "715 tap V\n"
      "717 up Control\n"
      "720 dump pasted.txt\n"
      // A pad: the d-pad moves the cursor, RB picks the next tile, A paints.
      "722 tap pad0.Left\n"
      "724 tap pad0.Up\n"
      "726 tap pad0.RB\n"
      "728 tap pad0.A\n"
      "730 dump pad.txt\n"
      // Share links are a page's: here Ctrl+L says so and changes nothing.
      "732 down Control\n"
      "733 tap L\n"
      "735 up Control\n"
      "737 dump link.txt\n";
  ASSERT_EQ(run.Run(script, {"--editor", test_rooms::Code(test_rooms::kClearable)}), 0)
      << run.stderrText;
  DumpMap open = run.Dump("open.txt"), painted = run.Dump("painted.txt"),
          undone = run.Dump("undone.txt"), checked = run.Dump("checked.txt"),
          playing = run.Dump("playing.txt"), back = run.Dump("back.txt"),
          saved = run.Dump("saved.txt"), pasted = run.Dump("pasted.txt"), pad = run.Dump("pad.txt"),
          link = run.Dump("link.txt");
  EXPECT_EQ(open["screenMode"], "30");
  EXPECT_EQ(open["editorGrid"], start);

  std::string want = start;
  for (int c = 15; c <= 17; ++c) want[12 * 25 + c] = 'C';
  EXPECT_EQ(painted["editorGrid"], want);
  EXPECT_EQ(painted["editorUndoCount"], "1");  // the stroke is one step
  EXPECT_EQ(undone["editorGrid"], start);
  EXPECT_EQ(undone["editorRedoCount"], "1");

  EXPECT_EQ(checked["editorVerdict"], "2") << checked["editorLine"];  // clearable
  EXPECT_NE(checked["editorMoves"], "0");

  EXPECT_EQ(playing["screenMode"], "10");
  EXPECT_EQ(playing["packNumber"], "100");  // kOwnPack
  EXPECT_EQ(back["screenMode"], "30");      // quit from the pause panel: the editor as it was
  EXPECT_EQ(back["editorGrid"], start);
  EXPECT_EQ(back["editorVerdict"], "2");

  const std::string pack = ReadFileBytes(run.File("packs/my-rooms.pack"));
  EXPECT_NE(pack.find("My rooms\n" + room::ShareCode(start) + "\n"), std::string::npos) << pack;
  EXPECT_EQ(saved["editorLine"], "Code copied to the clipboard");

  EXPECT_EQ(pasted["editorGrid"], start);
  EXPECT_EQ(pasted["editorUndoCount"], "2");

  // From the stroke's last cell (row 12, column 17) one up and one left; C (5) then D (6).
  EXPECT_EQ(pad["editorCursor"], std::to_string(11 * 25 + 16));
  EXPECT_EQ(pad["editorTile"], "6");
  EXPECT_EQ(pad["editorGrid"][11 * 25 + 16], 'D');

  EXPECT_EQ(link["editorLine"], "Links are for the browser build: Ctrl+C copies the code");
  EXPECT_EQ(link["editorGrid"], pad["editorGrid"]);
}

TEST(OwnRoomsE2e, ThePacksBesideTheSaveAreListedFromTheRoomSelectAndPlay) {
  HeadlessRun run;
  ASSERT_EQ(system(("mkdir -p '" + run.File("packs") + "'").c_str()), 0);
  std::string good = "Pops\n";
  for (int i = 0; i < 5; ++i) good += test_rooms::Code(test_rooms::kClearsItself) + "\n";
  WriteFile(run.File("packs/a-broken.pack"), "Broken\nGBX1:z1\n");
  WriteFile(run.File("packs/pops.pack"), good);
  // P: the room select; O: the packs; the damaged one first, then Down and A to play.
  ASSERT_EQ(run.Run("60 tap P\n70 tap O\n80 dump list.txt\n82 tap Enter\n90 dump still.txt\n"
                    "92 tap Down\n100 tap Enter\n130 dump run.txt\n"),
            0)
      << run.stderrText;
  DumpMap list = run.Dump("list.txt"), still = run.Dump("still.txt"), playing = run.Dump("run.txt");
  EXPECT_EQ(list["screenMode"], "31");
  EXPECT_EQ(still["screenMode"], "31");  // a damaged pack does not play
  EXPECT_EQ(playing["screenMode"], "10");
  EXPECT_EQ(playing["packNumber"], "100");  // kOwnPack
}

// A room of the game's table shared by its code is that room: --check-room gives its recorded
// clear and par, --room plays it as the table's room with that par, and the editor's check says
// the same number of moves. (The README's code is pack 1, room 1.)
TEST(OwnRoomsE2e, ARoomOfTheTableHasItsOneParWhereverItsCodeGoes) {
  HeadlessRun run;
  SolutionTable table;
  std::string error;
  table.Read(ReadFileBytes(std::string(GOBBLOX_SOURCE_DIR) + "/tests/solutions/solutions.txt"),
             "solutions.txt", error);
  ASSERT_EQ(error, "");
  for (int pack = 1; pack <= kPacks; ++pack)
    for (int level = 1; level <= kLevelsPerPack; ++level) {
      SCOPED_TRACE("room " + std::to_string(pack) + "-" + std::to_string(level));
      const SolutionTable::Room* room = table.Find(pack, level);
      const int status = run.RunArgs({"--check-room", room::ShareCode(LevelDat(pack, level))});
      if (room == nullptr) {  // 9-4: no clear from its start
        EXPECT_EQ(status, 3);
        EXPECT_EQ(run.stdoutText.rfind("cannot be cleared", 0), 0u) << run.stdoutText;
        continue;
      }
      std::string clear = "clearable in " + std::to_string(MoveCount(room->moves)) + " moves:";
      for (const std::string& m : room->moves) clear += " " + m;
      EXPECT_EQ(status, 0);
      EXPECT_EQ(run.stdoutText, clear + "\n");
    }

  const std::string readme = "GBX1:z1z1z1B1ACD0X1B0Q1ACG0R1C0W1ASD0ACz1z1z1d1:625c1ba7";
  ASSERT_EQ(room::ShareCode(LevelDat(1, 1)), readme);
  const struct { int pack, level; } shared[] = {{1, 1}, {8, 4}};
  for (const auto& r : shared) {
    SCOPED_TRACE("room " + std::to_string(r.pack) + "-" + std::to_string(r.level));
    const std::string code = room::ShareCode(LevelDat(r.pack, r.level));
    const std::string par = std::to_string(table.Par(r.pack, r.level));
    ASSERT_EQ(run.Run("60 dump d.txt\n", {"--room", code}), 0) << run.stderrText;
    DumpMap d = run.Dump("d.txt");
    EXPECT_EQ(d["practice.par"], par);
    EXPECT_EQ(d["practice.pack"], std::to_string(r.pack));
    EXPECT_EQ(d["practice.level"], std::to_string(r.level));
    ASSERT_EQ(run.Run("60 tap K\n64 dump e.txt\n", {"--editor", code}), 0) << run.stderrText;
    DumpMap e = run.Dump("e.txt");
    EXPECT_EQ(e["editorVerdict"], "2");  // clearable
    EXPECT_EQ(e["editorMoves"], par);
  }
}
