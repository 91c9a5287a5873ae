// The player's own controls in the saved state: a save with the default controls is exactly what
// it was; rebound, the block follows every older block (after the practice bests, too), so an
// older program reads the same front and never looks past it; an older save loads as the default
// controls; a damaged block gives the defaults and loses nothing else.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/my_app.h"
#include "fake_platform.h"
#include "loaded_save.h"

namespace {

class ControlsSave : public ::testing::Test {
 protected:
  FakePlatform platform;

  std::unique_ptr<MyApp> Rich(bool practised) {
    auto a = std::make_unique<MyApp>(platform);
    a->options[5] = 2;
    a->options[10] = a->options[11] = 64;  // as loading corrects them
    a->options[12] = 10;
    a->options[14] = 1;
    a->badgeFlags[7] = true;
    for (int e = 0; e < 160; ++e) a->scoreTable[e] = (e * 5) % 7;
    if (practised) a->practice.best[PracticeState::RoomIndex(2, 4)] = {21, 900};
    return a;
  }

  static void Rebind(KeyBindings& b) {
    b.BindKey(Bind::B, Key::Space);  // a swap with button A
    b.BindKey(Bind::Hint, 'Q');
    b.BindPad(Bind::EditTest, Key::Pad::Start);
  }
};

bool Printed(const FakePlatform& p, const std::string& line) {
  for (const std::string& l : p.printed)
    if (l == line) return true;
  return false;
}

}  // namespace

TEST_F(ControlsSave, RoundTripAfterEveryOlderBlockWithOrWithoutPractice) {
  for (const bool practised : {false, true}) {
    SCOPED_TRACE(practised ? "practised" : "never practised");
    auto a = Rich(practised);
    a->Save();
    const std::string without = platform.savedState;
    EXPECT_FALSE(Printed(platform, "Controls Loaded"));
    Rebind(a->bindings);
    a->Save();
    const std::string with = platform.savedState;
    ASSERT_GT(with.size(), without.size());
    // An older program reads its blocks from the front and never past them: they are unchanged.
    ASSERT_EQ(with.compare(0, without.size(), without), 0);

    auto b = LoadedFrom(platform, with);
    EXPECT_TRUE(b->bindings == a->bindings);
    EXPECT_TRUE(Printed(platform, "Controls Loaded"));
    EXPECT_EQ(b->practice.best[PracticeState::RoomIndex(2, 4)].moves, practised ? 21 : 0);
    for (int i = 0; i < 160; ++i) EXPECT_EQ(b->scoreTable[i], a->scoreTable[i]);
    b->Save();
    EXPECT_EQ(platform.savedState, with);

    // An older save: the default controls, and nothing said about them.
    auto c = LoadedFrom(platform, without);
    EXPECT_TRUE(c->bindings == KeyBindings::Defaults());
    EXPECT_FALSE(Printed(platform, "Controls Checksum Invalid"));
  }
}

TEST_F(ControlsSave, ADamagedBlockGivesTheDefaultsAndLosesNothingElse) {
  auto a = Rich(true);
  Rebind(a->bindings);
  a->Save();
  const std::string good = platform.savedState;
  const std::size_t block = good.find("|8202|") + 1;
  ASSERT_NE(block, std::string::npos + 1);
  const std::string head = good.substr(0, block);
  const std::string tail = good.substr(block);  // "8202|3|..."
  auto edit = [&](std::size_t token, const std::string& with) {
    std::string t = tail;
    std::size_t at = 0;
    for (std::size_t i = 0; i < token; ++i) at = t.find('|', at) + 1;
    t.replace(at, t.find('|', at) - at, with);
    return head + t;
  };
  const struct {
    const char* name;
    std::string state;
  } cases[] = {
      {"a key changed", edit(3, "81")},
      {"the check changed", edit(2 + 3 * 8, "1")},
      {"more actions than there are", edit(1, "999")},
      {"an action out of range", edit(2, "77")},
      {"a function key", edit(3, "112")},
      {"cut short", head + tail.substr(0, tail.size() / 2)},
      {"a number too long", edit(4, "99999999999999999999")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto b = LoadedFrom(platform, c.state);
    EXPECT_TRUE(b->bindings == KeyBindings::Defaults());
    EXPECT_TRUE(Printed(platform, "Controls Checksum Invalid"));
    EXPECT_EQ(b->practice.best[PracticeState::RoomIndex(2, 4)].moves, 21);
    for (int i = 0; i < 160; ++i) EXPECT_EQ(b->scoreTable[i], a->scoreTable[i]);
    EXPECT_EQ(b->options[5], 2);
  }
}
