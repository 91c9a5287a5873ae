#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "platform/shared/headless_clock.h"
#include "platform/shared/key_state.h"
#include "platform/shared/random_generator.h"

TEST(KeyState, HitsCountPressesSinceThePreviousUpdate) {
  KeyState keys;
  KeySource a;
  a.Set(keys, 65, true);
  a.Set(keys, 65, true);       // a repeat of a held key is no new press
  EXPECT_EQ(keys.Hit(65), 0);  // not before the update begins
  keys.BeginUpdate();
  EXPECT_EQ(keys.Hit(65), 1);
  EXPECT_EQ(keys.Down(65), 1);
  a.Set(keys, 65, false);
  a.Set(keys, 65, true);
  a.Set(keys, 65, false);
  keys.BeginUpdate();
  EXPECT_EQ(keys.Hit(65), 1);  // pressed and released between updates: a hit, held this update
  EXPECT_EQ(keys.Down(65), 1);
  keys.BeginUpdate();
  EXPECT_EQ(keys.Hit(65), 0);
  EXPECT_EQ(keys.Down(65), 0);  // and up from the next
  EXPECT_EQ(keys.Down(-1) + keys.Down(512) + keys.Hit(9999), 0);
}

TEST(KeyState, KeyHeldByTwoSourcesStaysDownUntilBothLetGo) {
  KeyState keys;
  KeySource keyboard, script;
  keyboard.Set(keys, 17, true);
  script.Set(keys, 17, true);
  keys.BeginUpdate();
  EXPECT_EQ(keys.Hit(17), 1);
  keyboard.Set(keys, 17, false);
  keyboard.Set(keys, 17, false);  // a stray release changes nothing
  EXPECT_EQ(keys.Down(17), 1);
  script.ReleaseAll(keys);
  keys.BeginUpdate();
  EXPECT_EQ(keys.Down(17), 0);
}

TEST(RandomGenerator, SeededUniformAndBelowOne) {
  RandomGenerator a, b;
  a.SetSeed(77);
  b.SetSeed(77);
  std::set<float> seen;
  float sum = 0;
  for (int i = 0; i < 20000; ++i) {
    float r = a.Next();
    EXPECT_EQ(r, b.Next());
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    seen.insert(r);
    sum += r;
  }
  EXPECT_GT(seen.size(), 19000u);
  EXPECT_NEAR(sum / 20000, 0.5f, 0.02f);
  // The state is the seed: reading it back and setting it again repeats the sequence.
  int s = a.Seed();
  float next = a.Next();
  a.SetSeed(s);
  EXPECT_EQ(a.Next(), next);
  // The seed whose next state is all ones gives the largest value, still below 1.
  uint32_t inverse = 1664525u;
  for (int i = 0; i < 5; ++i) inverse *= 2u - 1664525u * inverse;
  a.SetSeed(static_cast<int>((0xffffffffu - 1013904223u) * inverse));
  EXPECT_EQ(a.Next(), 16777215.0f / 16777216.0f);
  EXPECT_EQ(static_cast<uint32_t>(a.Seed()), 0xffffffffu);
}

TEST(HeadlessClock, TruncatedSixtiethsOfASecond) {
  const std::pair<int, int> times[] = {{0, 0},    {1, 16},    {2, 33},    {3, 50},
                                       {59, 983}, {60, 1000}, {61, 1016}, {3000000, 50000000}};
  for (auto [update, ms] : times) EXPECT_EQ(HeadlessMillisecs(update), ms) << update;
}
