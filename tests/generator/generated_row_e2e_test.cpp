// The room select's row of generated rooms in the real program: above the packs' rooms, the room
// of the day and one of each band, made between frames; choosing one plays it in practice; after a
// clear, N makes and plays the band's next room.
#include <gtest/gtest.h>

#include <string>

#include "editor/room_code.h"
#include "headless_run.h"

TEST(GeneratedRowE2e, TheRowsRoomsAreMadeAndPlayedInPractice) {
  HeadlessRun run;
  ASSERT_EQ(run.Run("41 tap P\n"
                    "45 tap Up\n"
                    "50 dump made.txt\n"
                    "700 dump row.txt\n"
                    "701 tap Right\n"
                    "705 tap Enter\n"
                    "760 dump easy.txt\n"
                    "761 tap Escape\n"
                    "770 tap Left\n"
                    "772 tap Left\n"
                    "774 tap Enter\n"
                    "790 dump back.txt\n"
                    "791 tap Left\n"
                    "795 tap Enter\n"
                    "850 dump day.txt\n"),
            0)
      << run.stderrText;
  const DumpMap made = run.Dump("made.txt");
  EXPECT_EQ(made.at("screenMode"), "5");
  EXPECT_EQ(made.at("generated.cursor"), "0");
  const DumpMap row = run.Dump("row.txt");
  EXPECT_EQ(row.at("generated.ready"), "1,1,1,1");  // made while the select was shown
  const DumpMap easy = run.Dump("easy.txt");
  EXPECT_EQ(easy.at("screenMode"), "12");
  EXPECT_EQ(easy.at("generated.playing"), "1");
  EXPECT_EQ(easy.at("generated.band"), "0");
  EXPECT_EQ(easy.at("generated.daily"), "0");
  EXPECT_NE(easy.at("practice.par"), "0");
  const DumpMap back = run.Dump("back.txt");
  EXPECT_EQ(back.at("screenMode"), "5");
  EXPECT_EQ(back.at("generated.cursor"), "1");
  const DumpMap day = run.Dump("day.txt");
  EXPECT_EQ(day.at("generated.daily"), "1");
  EXPECT_EQ(day.at("generated.band"), "1");
  EXPECT_FALSE(day.at("generated.date").empty());
}

// E on an entry of the row opens its room in the editor, as on a room of the packs.
TEST(GeneratedRowE2e, EOpensTheHighlightedRoomInTheEditor) {
  HeadlessRun run;
  ASSERT_EQ(run.Run("41 tap P\n"
                    "45 tap Up\n"
                    "50 tap Right\n"
                    "400 dump row.txt\n"
                    "401 tap E\n"
                    "410 dump editor.txt\n"),
            0)
      << run.stderrText;
  const DumpMap row = run.Dump("row.txt");
  ASSERT_EQ(row.at("generated.ready").substr(0, 3), "1,1");
  const DumpMap editor = run.Dump("editor.txt");
  EXPECT_EQ(editor.at("screenMode"), "30");
  EXPECT_EQ(room::ShareCode(editor.at("editorGrid")), row.at("generated.row.1"));  // Easy's
}
