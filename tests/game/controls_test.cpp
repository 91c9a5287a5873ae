// The controls tables the manual page, --help and the README are written from: every key a row
// of the room's table names does what the row says, in a room on the fake platform.
#include <gtest/gtest.h>

#include "input/bindings.h"
#include "input/controls.h"
#include "play_fixture.h"
#include "recorded_solutions.h"

namespace {

class Controls : public PlayTest {
 protected:
  const ControlRow& RowOf(ControlAct act) {
    for (const ControlRow& r : ControlTables()[0].rows)
      if (r.act == act) return r;
    ADD_FAILURE() << "no row for act " << int(act);
    return ControlTables()[0].rows[0];
  }
  // A fresh room for each key, so that one key's action never leaves the next a moved creature.
  void Fresh() {
    app = std::make_unique<MyApp>(fake);
    ReleaseAll();
    EmptyRoom();
    app->inputMethod = 0;  // the run was started from the keyboard
  }
  static bool Of(int button, int key) {
    return KeyBindings::Defaults().HasKey(ActionOfButton(button), key);
  }
};

TEST_F(Controls, EveryKeyOfTheRoomsTableDoesWhatItsRowSays) {
  const std::vector<int> walk = ControlKeys(RowOf(ControlAct::Walk).keyboard);
  ASSERT_FALSE(walk.empty());
  for (const int key : walk) {
    SCOPED_TRACE("walk with " + std::to_string(key));
    Fresh();
    Press({key});
    EXPECT_TRUE(Action() == 1 || Action() == 2) << Action();  // turned round, or walked
  }

  const std::vector<int> jump = ControlKeys(RowOf(ControlAct::Jump).keyboard);
  ASSERT_FALSE(jump.empty());
  for (const int key : jump) {
    SCOPED_TRACE("jump with " + std::to_string(key));
    Fresh();
    Put(26, 35, 10);  // a step up to the right
    Press({key});
    EXPECT_EQ(Action(), 12);  // climbs it
  }

  // Each of the row's keys that is not a direction eats, held with each direction it names.
  const std::vector<int> eat = ControlKeys(RowOf(ControlAct::EatOrSpit).keyboard);
  int eats = 0;
  for (const int key : eat) {
    if (Of(Btn::Left, key) || Of(Btn::Right, key) || Of(Btn::Down, key)) continue;
    for (const int direction : eat) {
      const int dx = Of(Btn::Left, direction) ? -1 : Of(Btn::Right, direction) ? 1 : 0;
      const int dy = Of(Btn::Down, direction) ? 1 : 0;
      if (dx == 0 && dy == 0) continue;
      SCOPED_TRACE("eat with " + std::to_string(key) + " and " + std::to_string(direction));
      Fresh();
      Put(25 + dx, 35 + dy, 33);
      Press({key, direction});
      EXPECT_EQ(Action(), dy == 0 ? 3 : 4);
      ++eats;
    }
  }
  EXPECT_GE(eats, 3);

  for (const int key : ControlKeys(RowOf(ControlAct::Pause).keyboard)) {
    SCOPED_TRACE("pause with " + std::to_string(key));
    Fresh();
    Hold(key);
    app->UpdateLatches();
    app->InGame();
    EXPECT_EQ(app->pauseOpen, 1);
  }
}

TEST_F(Controls, TheWatchKeyPlaysTheRoomsSolution) {
  fake.texts["solutions.txt"] = RecordedSolutions();
  const std::vector<int> keys = ControlKeys(RowOf(ControlAct::Watch).keyboard);
  ASSERT_FALSE(keys.empty());
  for (const int key : keys) {
    app = std::make_unique<MyApp>(fake);
    app->LoadSolutions();
    Start(1, 2);
    fake.Press(key);
    app->Game();
    fake.ClearHits();
    EXPECT_EQ(app->demoActive, 1) << key;
  }
}

}  // namespace
