// Eating and spitting hold-free: A makes the creature ready (and it shows it), the next direction
// pressed eats or spits that way; A again, or a second with no direction, and it is not ready any
// more; a direction held from before A counts only once let go. Off, holding A with a direction
// works as it always did.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "play_fixture.h"

namespace {

constexpr int kHoldA = 'Z', kHoldLeft = Key::Left;
constexpr int kHoldEatSide = 3, kHoldSpitSide = 5;

class HoldFree : public PlayTest {
 protected:
  void Ready(bool holdFree) {
    EmptyRoom();
    app->options[Option::HoldFree] = holdFree ? 1 : 0;
    app->inputMethod = 0;
    Put(24, 35, 33);  // an edible block left of the creature, which faces right
  }
};

TEST_F(HoldFree, APressThenADirectionEatsAndTheReadySignShowsBetween) {
  Ready(true);
  Press({kHoldA});
  EXPECT_GT(app->holdFreeReady, 0);
  EXPECT_EQ(Action(), 0);
  Frame(30);
  EXPECT_TRUE(Drew("<v>"));
  Press({kHoldLeft});
  EXPECT_EQ(Action(), kHoldEatSide);
  EXPECT_EQ(app->holdFreeReady, 0);
  Frame();
  EXPECT_FALSE(Drew("<v>"));
  // And with the block in its mouth, A then Right spits it.
  for (int i = 0; i < 200 && Action() != 0; ++i) Frame();
  ASSERT_GT(P(PlayerSlot::held), 0.0f);
  Press({kHoldA});
  Press({Key::Right});
  EXPECT_EQ(Action(), kHoldSpitSide);
}

TEST_F(HoldFree, ReadyEndsWithASecondPressOrASecondsWaitAndHeldKeysWaitToBeLetGo) {
  struct Step {
    std::vector<int> keys;  // held for one frame; none: one frame with nothing held
    int frames = 1;
  };
  const struct {
    const char* name;
    bool holdFree;
    std::vector<Step> steps;
    bool eats;  // the last step ate the block
  } cases[] = {
      {"A again", true, {{{kHoldA}}, {{}}, {{kHoldA}}, {{}}, {{kHoldLeft}}}, false},
      {"a second's wait", true, {{{kHoldA}}, {{}, 60}, {{kHoldLeft}}}, false},
      {"just under a second", true, {{{kHoldA}}, {{}, 58}, {{kHoldLeft}}}, true},
      {"A with Left at once", true, {{{kHoldA, kHoldLeft}}}, false},
      {"Left held through A, then pressed again",
       true,
       {{{kHoldLeft}}, {{kHoldLeft, kHoldA}}, {{kHoldLeft}, 5}, {{}}, {{kHoldLeft}}},
       true},
      {"Left held through A, never let go",
       true,
       {{{kHoldLeft}}, {{kHoldLeft, kHoldA}}, {{kHoldLeft}, 5}},
       false},
      {"option off: A held with Left", false, {{{kHoldA, kHoldLeft}}}, true},
      {"option off: A, then Left", false, {{{kHoldA}}, {{}}, {{kHoldLeft}}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Ready(c.holdFree);
    P(PlayerSlot::facing) = -1.0f;  // already facing the block: Left walks or eats, never turns
    for (const Step& s : c.steps) {
      for (int f = 0; f < s.frames; ++f) {
        for (const int k : s.keys) Hold(k);
        Frame();
        ReleaseAll();
        if (Action() == kHoldEatSide) break;
      }
    }
    EXPECT_EQ(Action() == kHoldEatSide, c.eats) << Action();
  }
}

}  // namespace
