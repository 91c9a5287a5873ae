// The player's own controls: a new key or pad button replaces an action's own and is swapped
// with the action of the same place that had it; places that are never read together keep their
// keys; what cannot be bound is refused; PlayKey and the screens' own keys follow the bindings.
#include <gtest/gtest.h>

#include "app_on_fake.h"
#include "input/bindings.h"
#include "input/hint_cache.h"
#include "input/key_bindings.h"

namespace {

using Keys4 = std::array<int, 4>;

TEST(KeyBindings, ANewKeyIsSwappedWithTheActionOfTheSamePlaceThatHadIt) {
  const struct {
    const char* name;
    int action, key;
    int swapped;  // the action that had the key, or -1
    Keys4 ours, theirs;
  } cases[] = {
      {"jump on Space, button A's",
       Bind::B,
       Key::Space,
       Bind::A,
       {Key::Space},
       {Key::Enter, 'X', 'Z', 'J'}},
      {"walk left on D", Bind::Left, 'D', Bind::Right, {'D'}, {Key::Right, Key::Left}},
      {"undo on R, restart's", Bind::Undo, 'R', Bind::Restart, {'R'}, {'U'}},
      {"watch on U: practice's and the menus' U are never read in a room",
       Bind::Watch,
       'U',
       -1,
       {'U'},
       {}},
      {"the editor's test on Z: no key of the editor's", Bind::EditTest, 'Z', -1, {'Z'}, {}},
      {"a key it already has", Bind::A, 'Z', -1, {'Z'}, {}},
      {"paint on the editor's Tab",
       Bind::EditPaint,
       Key::Tab,
       Bind::EditNextTile,
       {Key::Tab},
       {Key::Space}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    KeyBindings b;
    bool ok = false;
    EXPECT_EQ(b.BindKey(c.action, c.key, &ok), c.swapped);
    EXPECT_TRUE(ok);
    EXPECT_EQ(b.Of(c.action).keys, c.ours);
    if (c.swapped >= 0) {
      EXPECT_EQ(b.Of(c.swapped).keys, c.theirs);
    }
    // Nothing else changed.
    for (int a = 0; a < Bind::kCount; ++a) {
      if (a != c.action && a != c.swapped) {
        EXPECT_EQ(b.Of(a), KeyBindings::Defaults().Of(a)) << a;
      }
    }
    EXPECT_EQ(b.KeyName(c.action), KeyLabel(c.key));
  }
}

TEST(KeyBindings, PadButtonsSwapLikewiseAndWhatCannotBeBoundIsRefused) {
  KeyBindings b;
  EXPECT_EQ(b.BindPad(Bind::A, Key::Pad::B), Bind::B);
  EXPECT_TRUE(b.HasPad(Bind::A, Key::Pad::B));
  EXPECT_TRUE(b.HasPad(Bind::B, Key::Pad::A));
  EXPECT_FALSE(b.HasPad(Bind::A, Key::Pad::A));
  const KeyBindings before = b;
  for (const int key : {Key::F1, Key::F4, Key::F11, Key::F12, Key::Mouse, Key::Back, Key::Close,
                        Key::JoyKey(0, 0), 0, -5}) {
    bool ok = true;
    EXPECT_EQ(b.BindKey(Bind::Up, key, &ok), -1) << key;
    EXPECT_FALSE(ok) << key;
  }
  bool ok = true;
  b.BindPad(Bind::Up, -1, &ok);
  EXPECT_FALSE(ok);
  b.BindKey(Bind::kCount, 'Q', &ok);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(b == before);
}

TEST(KeyBindings, TheSavedFormRoundTripsAndRefusesWhatIsNotSound) {
  KeyBindings b;
  EXPECT_TRUE(b.Changed().empty());
  b.BindKey(Bind::Hint, Key::Digit0 + 7);
  // Y in the menus and Check in the editor had pad Y: each takes Back's old one. In action
  // order: Y, Back, Hint, the editor's Check.
  b.BindPad(Bind::Back, Key::Pad::Y);
  ASSERT_EQ(b.Changed().size(), 4u * KeyBindings::kEntryNumbers);
  KeyBindings read;
  ASSERT_TRUE(read.ReadChanged(b.Changed()));
  EXPECT_TRUE(read == b);

  std::vector<int> good = b.Changed();
  const struct {
    const char* name;
    int at, value;
  } bad[] = {{"an action past the last", 0, Bind::kCount},
             {"a key after the list ended", 16 + 3, 'Q'},
             {"a function key", 1, Key::F2},
             {"a pad button past a pad's", 5, 40}};
  for (const auto& c : bad) {
    std::vector<int> v = good;
    v[std::size_t(c.at)] = c.value;
    EXPECT_FALSE(read.ReadChanged(v)) << c.name;
    EXPECT_TRUE(read == KeyBindings::Defaults()) << c.name;
  }
  good.pop_back();
  EXPECT_FALSE(read.ReadChanged(good)) << "cut short";
}

TEST(KeyBindings, HintsNameTheBoundKeysByTheirOwnNames) {
  KeyBindings b;
  EXPECT_EQ(HintText(b, "{arrows} move   {A} or click: play   {Back} back"),
            "arrows move   Enter or click: play   Esc back");
  b.BindKey(Bind::Up, 'I');
  b.BindKey(Bind::A, Key::Control);
  EXPECT_EQ(HintText(b, "{arrows} move   {A} or click: play   {Nothing}"),
            "I Left Down Right move   Ctrl or click: play   ");
}

// A kept hint is the same text, and follows the keys as soon as they change; more hints than it
// keeps still each come out right.
TEST(KeyBindings, KeptHintsFollowTheKeys) {
  HintCache cache;
  KeyBindings b;
  const std::string_view hint = "{arrows} move   {A} or click: play";
  EXPECT_EQ(cache.Text(b, hint), HintText(b, hint));
  b.BindKey(Bind::A, Key::Control);
  EXPECT_EQ(cache.Text(b, hint), "arrows move   Ctrl or click: play");
  for (int i = 0; i < 40; ++i) {
    const std::string many = "{Back} " + std::to_string(i);
    EXPECT_EQ(cache.Text(b, many), "Esc " + std::to_string(i));
  }
  EXPECT_EQ(cache.Text(b, hint), "arrows move   Ctrl or click: play");
}

class BoundControls : public AppOnFake {};

TEST_F(BoundControls, PlayKeyAndTheScreensOwnKeysFollowTheBindings) {
  app->bindings.BindKey(Bind::Left, 'Q');
  app->bindings.BindPad(Bind::Left, Key::Pad::Y);
  fake.keysDown = {'Q'};
  EXPECT_EQ(app->PlayKey(Btn::Left, 1, 0), 1);
  fake.keysDown = {Key::Left};
  EXPECT_EQ(app->PlayKey(Btn::Left, 1, 0), 0);
  fake.keysDown = {Key::JoyKey(2, Key::Pad::Y)};
  EXPECT_EQ(app->PlayKey(Btn::Left, 1, 2), 1);
  fake.keysDown = {Key::JoyKey(2, Key::Pad::Left)};
  EXPECT_EQ(app->PlayKey(Btn::Left, 1, 2), 0);
  // The stick still steers.
  fake.keysDown.clear();
  fake.joyX[0] = -0.9f;
  EXPECT_EQ(app->PlayKey(Btn::Left, 1, 0), 1);
  fake.joyX[0] = 0;
  // With the iCade on, a letter is the cabinet's, whatever it is bound to.
  app->iCadeControls = 1;
  fake.keysDown = {'Q'};
  EXPECT_EQ(app->PlayKey(Btn::Left, 1, 0), 0);
  app->iCadeControls = 0;

  app->bindings.BindKey(Bind::Watch, Key::Digit0 + 5);
  fake.keyHits[Key::Letter('H')] = 1;
  EXPECT_FALSE(app->ActionHit(Bind::Watch, 0));
  fake.keyHits[Key::Digit0 + 5] = 1;
  EXPECT_TRUE(app->ActionHit(Bind::Watch, 0));
}
}  // namespace
