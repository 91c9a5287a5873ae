// A touch screen's rows of buttons, tapped as a finger taps them on an upright phone: the room
// select's way back, to the editor and to the own packs, the generated room's code, the own
// packs' way back, the cleared panel's buttons, and the run's pause panel's way to the solution.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "app/screen_mode.h"
#include "app_on_fake.h"
#include "editor/room_code.h"
#include "recorded_solutions.h"

namespace {

class TouchButtonsTest : public AppOnFake {
 protected:
  void SetUp() override {
    Resize(390, 844);
    app = std::make_unique<MyApp>(fake);
    app->OnScreenControls = 1;
    StartUp();
  }

  // The labels of the row drawn at the last update, in order.
  std::string Labels() const {
    std::string out;
    for (int i = 0; i < app->touchRowCount; ++i)
      out.append(i > 0 ? "," : "").append(app->touchRowLabels[i]);
    return out;
  }

  // A finger on the middle of the button, for one frame, then lifted.
  void TapButton(std::string_view label) {
    int i = 0;
    while (i < app->touchRowCount && app->touchRowLabels[i] != label) ++i;
    ASSERT_LT(i, app->touchRowCount) << label << " is not among " << Labels();
    const float* box = app->touchRowBoxes + 4 * i;
    fake.touchX[0] = (box[0] + box[2] * 0.5f) * app->scaleX;
    fake.touchY[0] = (box[1] + box[3] * 0.5f) * app->scaleY;
    fake.Press(Key::Touch0);
    RunFrames(1);
    fake.Release(Key::Touch0);
    RunFrames(2);
  }

  void OpenSelect() {
    app->OpenRoomSelect();
    RunFrames(3);
  }
};

TEST_F(TouchButtonsTest, TheRoomSelectsKeysAreButtons) {
  OpenSelect();
  EXPECT_EQ(Labels(), "Edit,New room,Your packs,Back");
  TapButton("Your packs");
  EXPECT_EQ(app->screenMode, ScreenMode::OwnPacks);
  EXPECT_EQ(Labels(), "Back");  // no pack of one's own yet: nothing to play or edit
  TapButton("Back");
  EXPECT_EQ(app->screenMode, ScreenMode::PracticeSelect);

  RunFrames(2);
  TapButton("New room");
  EXPECT_EQ(app->screenMode, ScreenMode::Editor);
  EXPECT_EQ(app->editorGrid, room::EmptyRoom());

  OpenSelect();
  TapButton("Edit");  // a copy of the highlighted room, 1-1
  EXPECT_EQ(app->screenMode, ScreenMode::Editor);
  EXPECT_NE(app->editorGrid, room::EmptyRoom());

  OpenSelect();
  TapButton("Back");
  EXPECT_EQ(app->screenMode, ScreenMode::MainMenu);
}

TEST_F(TouchButtonsTest, AGeneratedRoomsCodeIsCopiedByATap) {
  OpenSelect();
  GeneratedRooms& g = app->generated;
  for (int i = 0; i < 3000 && !g.row[0].ready; ++i) RunFrames(1);
  ASSERT_TRUE(g.row[0].ready);
  g.cursor = 0;  // the room of the day highlighted
  RunFrames(1);
  EXPECT_EQ(Labels(), "Copy code,Edit,Back");
  TapButton("Copy code");
  EXPECT_EQ(fake.clipboard, g.row[0].room.code);
}

TEST_F(TouchButtonsTest, TheClearedPanelsKeysAreButtons) {
  app->StartPractice(1, 1);
  for (int i = 0; i < 300 && !app->practice.started; ++i) RunFrames(1);
  ASSERT_TRUE(app->practice.started);
  app->practice.cleared = true;  // as the last block pops
  RunFrames(1);
  EXPECT_EQ(Labels(), "Again,Undo,Room list");
  TapButton("Again");
  EXPECT_FALSE(app->practice.cleared);
  EXPECT_EQ(app->screenMode, ScreenMode::PracticeRoom);

  app->practice.cleared = true;
  RunFrames(1);
  TapButton("Room list");
  EXPECT_EQ(app->screenMode, ScreenMode::PracticeSelect);
}

TEST_F(TouchButtonsTest, ARunsPausePanelStartsTheSolution) {
  fake.texts["solutions.txt"] = RecordedSolutions();
  app->LoadSolutions();
  app->StartPack(1, false);
  RunFrames(120);
  TapKey(Key::Escape);
  RunFrames(30);
  ASSERT_EQ(app->pauseOpen, 1);
  TapButton("Stuck? See it solved");
  EXPECT_EQ(app->pauseOpen, 0);
  EXPECT_EQ(app->demoActive, 1);
}

}  // namespace
