// What becomes of the room in the editor when the player goes: unsaved work kept as a draft that
// comes back, and the editor back after a watch of the solution or a run of the pack.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/screen_mode.h"
#include "app_on_fake.h"
#include "editor/room_code.h"
#include "test_rooms.h"

namespace {

constexpr const char* kDraft = "editor-draft.txt";
constexpr const char* kPack = "packs/my-rooms.pack";

class EditorAwayTest : public AppOnFake {
 protected:
  void SetUp() override { StartUp(); }

  // The game started again on the same user files, as the next session (or a reloaded page).
  void NextSession() {
    app = std::make_unique<MyApp>(fake);
    StartUp();
  }

  // A block of colour A painted where the cursor starts, as Space paints it.
  void PaintOne() {
    fake.chars.push_back('A');
    TapKey(Key::Space);
  }
  void Ctrl(char letter) {
    fake.Press(Key::Control);
    TapKey(Key::Letter(letter));
    fake.Release(Key::Control);
  }
  std::string DraftGrid() const {
    room::Room r;
    std::string error;
    const auto f = fake.userFiles.find(kDraft);
    if (f == fake.userFiles.end() || !room::ReadRoom(f->second, r, error)) return "";
    return r.grid;
  }
};

}  // namespace

TEST_F(EditorAwayTest, UnsavedWorkIsKeptAsADraftHoweverTheEditorIsLeft) {
  // Each way of going: Back, the window's focus lost (a page hidden or closed calls the same),
  // the window's close button, and a test play left for good.
  const struct {
    const char* way;
    std::function<void()> go;
  } ways[] = {
      {"Back", [this] { TapKey(Key::Escape); }},
      {"focus lost", [this] { app->OnSuspend(); }},
      {"close button", [this] { TapKey(Key::Close); }},
      {"test play",
       [this] {
         TapKey(Key::Letter('T'));
         RunFrames(30);
         app->OnSuspend();
       }},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.way);
    fake.userFiles.clear();
    NextSession();
    app->OpenEditor("");
    RunFrames(2);
    PaintOne();
    const std::string painted = app->editorGrid;
    ASSERT_NE(painted, room::EmptyRoom());
    w.go();
    EXPECT_EQ(DraftGrid(), painted);

    // Next time a new room is asked for, the draft is what shows, and still unsaved.
    NextSession();
    app->OpenEditor("");
    RunFrames(2);
    EXPECT_EQ(app->editorGrid, painted);
    EXPECT_NE(app->editorLine.find("unsaved room is back"), std::string::npos);
    TapKey(Key::Escape);
    EXPECT_EQ(DraftGrid(), painted);
  }
}

TEST_F(EditorAwayTest, NoDraftWithoutUnsavedWork) {
  const struct {
    const char* what;
    std::function<void()> work;
  } cases[] = {
      {"nothing done", [] {}},
      {"saved",
       [this] {
         PaintOne();
         Ctrl('S');
       }},
      {"undone back to the start",
       [this] {
         PaintOne();
         TapKey(Key::Letter('U'));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fake.userFiles.clear();
    app->OpenEditor(test_rooms::Grid(test_rooms::kClearable));
    RunFrames(2);
    c.work();
    TapKey(Key::Escape);
    EXPECT_EQ(DraftGrid(), "");
  }
  // A save takes the room's draft away: it is in the pack now.
  fake.userFiles.clear();
  app->OpenEditor("");
  RunFrames(2);
  PaintOne();
  app->OnSuspend();
  ASSERT_NE(DraftGrid(), "");
  app->OnResume();
  RunFrames(2);
  Ctrl('S');
  EXPECT_EQ(DraftGrid(), "");
  EXPECT_NE(fake.userFiles[kPack].find(room::ShareCode(app->editorGrid)), std::string::npos);
}

TEST_F(EditorAwayTest, ARoomAskedForShowsWithTheDraftOneUndoAway) {
  app->OpenEditor("");
  RunFrames(2);
  PaintOne();
  const std::string draft = app->editorGrid;
  TapKey(Key::Escape);

  const std::string asked = test_rooms::Grid(test_rooms::kClearable);
  app->OpenEditor(asked);
  RunFrames(2);
  EXPECT_EQ(app->editorGrid, asked);
  EXPECT_EQ(app->editorLine, "U brings back your unsaved room");
  TapKey(Key::Letter('U'));
  EXPECT_EQ(app->editorGrid, draft);
  // Left untouched, the asked room leaves the draft as it was.
  TapKey(Key::Letter('R'));
  TapKey(Key::Escape);
  EXPECT_EQ(DraftGrid(), draft);
}

TEST_F(EditorAwayTest, AfterWatchingTheSolutionTheEditorIsBack) {
  app->OpenEditor(test_rooms::Grid(test_rooms::kClearable));
  RunFrames(2);
  TapKey(Key::Letter('K'));
  for (int i = 0; i < 600 && app->editorVerdict == 1; ++i) RunFrames(1);
  ASSERT_EQ(app->editorVerdict, 2) << app->editorLine;  // clearable
  TapKey(Key::Letter('W'));
  RunFrames(10);
  ASSERT_EQ(app->screenMode, ScreenMode::Playing);
  ASSERT_NE(app->demoActive, 0);
  for (int i = 0; i < 3000 && app->screenMode == ScreenMode::Playing; ++i) RunFrames(1);
  EXPECT_EQ(app->screenMode, ScreenMode::Editor);
  EXPECT_EQ(app->editorGrid, test_rooms::Grid(test_rooms::kClearable));
  EXPECT_EQ(app->editorVerdict, 2);
  EXPECT_EQ(app->editorTesting, 0);
}

TEST_F(EditorAwayTest, PlayPackLeavesEmptyRoomsOutCountsWhatItPlaysAndComesBack) {
  // Room 1 pops by itself as it is built; rooms 2 to 5 were never filled.
  room::RoomPack pack;
  pack.name = "My rooms";
  for (std::string& g : pack.rooms) g = room::EmptyRoom();
  pack.rooms[0] = test_rooms::Grid(test_rooms::kClearsItself);
  fake.userFiles[kPack] = room::PackText(pack);
  app->OpenEditor(pack.rooms[0]);
  RunFrames(2);
  TapKey(Key::Letter('P'));
  ASSERT_EQ(app->screenMode, ScreenMode::Playing);
  EXPECT_EQ(app->ownRooms, 1);
  for (int i = 0; i < 3000 && app->screenMode != ScreenMode::Editor; ++i) RunFrames(1);
  ASSERT_EQ(app->screenMode, ScreenMode::Editor);
  EXPECT_EQ(app->editorLine, "Pack played: 1 of 1 rooms cleared (rooms 2, 3, 4 and 5 are empty)");
  // The result: one room cleared, of the one played.
  const std::string results = fake.userFiles["own-results.txt"];
  EXPECT_NE(results.find(" 1 0 0 0 0 0 0 0 0 0\n"), std::string::npos) << results;

  // A pack of nothing but empty rooms does not play.
  pack.rooms[0] = room::EmptyRoom();
  fake.userFiles[kPack] = room::PackText(pack);
  TapKey(Key::Letter('P'));
  EXPECT_EQ(app->screenMode, ScreenMode::Editor);
  EXPECT_NE(app->editorLine.find("every room of the pack is empty"), std::string::npos);
}

TEST(OwnPackRooms, TheRoomsARunPlaysAndThoseLeftOut) {
  const std::string full = test_rooms::Grid(test_rooms::kClearable);
  const std::string fixedOnly = [] {
    std::string g = room::EmptyRoom();
    g[5 * room::kCols + 5] = 'a';  // a fixed block: never cleared, but no empty room
    return g;
  }();
  const struct {
    std::array<bool, 5> filled;
    int played;
    const char* leftOut;
  } cases[] = {
      {{true, true, true, true, true}, 5, ""},
      {{true, false, true, true, true}, 4, "room 2 is empty"},
      {{false, true, false, true, false}, 2, "rooms 1, 3 and 5 are empty"},
      {{false, false, false, false, false}, 0, "rooms 1, 2, 3, 4 and 5 are empty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.leftOut);
    room::RoomPack pack;
    for (int i = 0; i < 5; ++i)
      pack.rooms[i] = c.filled[i] ? (i == 3 ? fixedOnly : full) : room::EmptyRoom();
    std::string leftOut;
    const std::vector<std::string> played = room::PlayedRooms(pack, leftOut);
    EXPECT_EQ(static_cast<int>(played.size()), c.played);
    EXPECT_EQ(leftOut, c.leftOut);
    for (const std::string& g : played) EXPECT_FALSE(room::Blockless(g));
  }
}
