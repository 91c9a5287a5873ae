// The menus' controls table that the manual page, --help and the README are written from: every
// key a row names does what the row says on the main menu.
#include <gtest/gtest.h>

#include <functional>

#include "input/controls.h"
#include "menu_fixture.h"

namespace {

// One main menu as it stands after loading, highlight on pack 1 (the one open on fresh data).
struct OneMenu : MenuFixture {
  OneMenu() { Update(40); }
  void TestBody() override {}
  using MenuFixture::app;
  using MenuFixture::fake;
  using MenuFixture::Hold;
  using MenuFixture::Update;
};

// Every key of the row's keyboard text, each pressed on a menu of its own and checked by `did`
// after one update.
void EachKeyOf(ControlAct act, const std::function<void(OneMenu&)>& did) {
  const ControlRow* row = nullptr;
  for (const ControlRow& r : ControlTables()[1].rows)
    if (r.act == act) row = &r;
  ASSERT_NE(row, nullptr);
  const std::vector<int> keys = ControlKeys(row->keyboard);
  ASSERT_FALSE(keys.empty());
  for (const int key : keys) {
    SCOPED_TRACE(row->action + std::string(" with key ") + std::to_string(key));
    OneMenu menu;
    menu.Hold(key);
    menu.Update();
    did(menu);
  }
}

TEST(MenuControls, EveryKeyOfTheMenusTableDoesWhatItsRowSays) {
  // Up and Left have nowhere to go from pack 1; Down and Right move on.
  int moved = 0;
  EachKeyOf(ControlAct::MenuMove, [&](OneMenu& m) { moved += m.app->menuCursor == 2; });
  EXPECT_EQ(moved, 4);
  EachKeyOf(ControlAct::MenuStart, [](OneMenu& m) { EXPECT_EQ(m.app->screenMode, 11); });
  EachKeyOf(ControlAct::MenuCredits, [](OneMenu& m) { EXPECT_EQ(m.app->creditsOpen, 1); });
  EachKeyOf(ControlAct::MenuBack, [](OneMenu& m) { EXPECT_EQ(m.fake.exitRequests, 1); });
  EachKeyOf(ControlAct::MenuPractice,
            [](OneMenu& m) { EXPECT_EQ(m.app->screenMode, ScreenMode::PracticeSelect); });
}

}  // namespace
