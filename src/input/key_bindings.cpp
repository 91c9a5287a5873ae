/*
 * Holds the default keys and pad buttons of every action, swaps them when the player rebinds one,
 * and turns them into labels, hint text and saved numbers. The table of defaults feeds the action
 * list, the lookup by action number and each new KeyBindings. BindKey and BindPad check their
 * input and then share one swap routine, which compares the places where actions are read. Key and
 * pad lists stay packed from the front up to an end mark (0 for keys, -1 for pads), and the
 * searches, the swap and the saved form all rely on that.
 */
#include "input/key_bindings.h"

#include <algorithm>

#include "platform/platform.h"
#include "platform/shared/script.h"

namespace {

using namespace Bind;
namespace P = Key::Pad;
constexpr unsigned kPlayButtons =
    InRoom | InMenus | InPractice;  // the creature's buttons move menus too
// Only Back has all four places, so a new key for Back is checked against every other action, the
// editor's included.
constexpr unsigned kEverywhere = InRoom | InMenus | InPractice | InEditor;

struct DefaultRow {
  ActionInfo info;
  // Keys left out become 0, their end mark, but pads left out would also become 0, which counts as
  // a button number. That is why each row writes out its -1s.
  ActionKeys keys;
};

// The controls screen lists the actions in this order. A's keys start with Enter, the key the
// menus' hints name.
const DefaultRow kDefaultRows[] = {
    {{Left, "Room", "Walk left", kPlayButtons}, {{Key::Left, 'A'}, {P::Left, -1, -1}}},
    {{Right, "Room", "Walk right", kPlayButtons}, {{Key::Right, 'D'}, {P::Right, -1, -1}}},
    {{Up, "Room", "Up: jump, move up", kPlayButtons}, {{Key::Up, 'W'}, {P::Up, -1, -1}}},
    {{Down, "Room", "Down: eat or spit down", kPlayButtons}, {{Key::Down, 'S'}, {P::Down, -1, -1}}},
    {{A, "Room", "A: eat and spit, choose", kPlayButtons},
     {{Key::Enter, Key::Space, 'Z', 'J'}, {P::A, -1, -1}}},
    {{B, "Room", "B: jump", kPlayButtons}, {{'X', 'K', Key::Control}, {P::B, -1, -1}}},
    {{Back, "Room", "Back: pause, close", kEverywhere},
     {{Key::Escape, Key::Backquote, Key::Delete, Key::Backspace}, {P::Back, P::Start, P::Menu}}},
    {{Watch, "Room", "Watch it solved", InRoom}, {{'H'}, {-1, -1, -1}}},
    {{X, "Menus", "X: start a pack", InMenus}, {{'C', 'L', Key::Shift}, {P::X, -1, -1}}},
    {{Y, "Menus", "Y: start a pack", InMenus}, {{'V', 'I'}, {P::Y, -1, -1}}},
    {{L1, "Menus", "L1: practice", InMenus}, {{'B', 'U'}, {P::LB, -1, -1}}},
    {{R1, "Menus", "R1: credits", InMenus}, {{'N', 'O'}, {P::RB, -1, -1}}},
    {{Practice, "Menus", "Practice", InMenus}, {{'P'}, {-1, -1, -1}}},
    {{RoomEdit, "Menus", "Edit a copy of a room", InMenus}, {{'E'}, {-1, -1, -1}}},
    {{RoomNew, "Menus", "New room", InMenus}, {{'N'}, {-1, -1, -1}}},
    {{OwnPacks, "Menus", "Your packs", InMenus}, {{'O'}, {-1, -1, -1}}},
    {{Undo, "Practice", "Undo", InPractice}, {{'U'}, {P::LB, -1, -1}}},
    {{Redo, "Practice", "Redo (also Shift+Undo)", InPractice}, {{}, {P::RB, -1, -1}}},
    {{Restart, "Practice", "Restart", InPractice}, {{'R'}, {-1, -1, -1}}},
    {{Hint, "Practice", "Hint", InPractice}, {{'H'}, {-1, -1, -1}}},
    {{EditLeft, "Editor", "Cursor left", InEditor}, {{Key::Left}, {P::Left, -1, -1}}},
    {{EditRight, "Editor", "Cursor right", InEditor}, {{Key::Right}, {P::Right, -1, -1}}},
    {{EditUp, "Editor", "Cursor up", InEditor}, {{Key::Up}, {P::Up, -1, -1}}},
    {{EditDown, "Editor", "Cursor down", InEditor}, {{Key::Down}, {P::Down, -1, -1}}},
    {{EditPaint, "Editor", "Paint", InEditor}, {{Key::Space, Key::Enter}, {P::A, -1, -1}}},
    {{EditNextTile, "Editor", "Next tile", InEditor}, {{Key::Tab}, {P::RB, -1, -1}}},
    {{EditPrevTile, "Editor", "Tile before", InEditor}, {{}, {P::LB, -1, -1}}},
    {{EditTest, "Editor", "Test", InEditor}, {{'T'}, {P::X, -1, -1}}},
    {{EditCheck, "Editor", "Check", InEditor}, {{'K'}, {P::Y, -1, -1}}},
    {{EditWatch, "Editor", "Watch", InEditor}, {{'W'}, {-1, -1, -1}}},
    {{EditUndo, "Editor", "Undo", InEditor}, {{'U'}, {-1, -1, -1}}},
    {{EditRedo, "Editor", "Redo", InEditor}, {{'R'}, {-1, -1, -1}}},
    {{EditSlot, "Editor", "Room slot", InEditor}, {{'M'}, {-1, -1, -1}}},
    {{EditPlay, "Editor", "Play the pack", InEditor}, {{'P'}, {-1, -1, -1}}},
};
// This checks the number of rows only. Each action still needs exactly one row, since the rows are
// later stored by action number, whatever their order here.
static_assert(std::size(kDefaultRows) == kCount);

struct ActionName {
  std::string_view name;
  int action;
};
// The names hints use for the actions' keys: "{Hint}".
constexpr ActionName kActionNames[] = {
    {"Up", Up},
    {"Left", Left},
    {"Right", Right},
    {"Down", Down},
    {"A", A},
    {"B", B},
    {"X", X},
    {"Y", Y},
    {"L1", L1},
    {"R1", R1},
    {"Back", Back},
    {"Watch", Watch},
    {"Practice", Practice},
    {"RoomEdit", RoomEdit},
    {"RoomNew", RoomNew},
    {"OwnPacks", OwnPacks},
    {"Undo", Undo},
    {"Redo", Redo},
    {"Restart", Restart},
    {"Hint", Hint},
    {"EditUp", EditUp},
    {"EditLeft", EditLeft},
    {"EditRight", EditRight},
    {"EditDown", EditDown},
    {"EditPaint", EditPaint},
    {"EditNextTile", EditNextTile},
    {"EditPrevTile", EditPrevTile},
    {"EditTest", EditTest},
    {"EditCheck", EditCheck},
    {"EditWatch", EditWatch},
    {"EditUndo", EditUndo},
    {"EditRedo", EditRedo},
    {"EditSlot", EditSlot},
    {"EditPlay", EditPlay},
};
// A hint can only use names listed here; ActionNamed gives -1 for others and HintText then writes
// nothing in their place.
static_assert(std::size(kActionNames) == kCount);

struct KeyLabelRow {
  int key;
  const char* text;
};
// The table has two uses: KeyLabel takes its texts and BindableKeys its keys, so a row added here
// also lets the player bind that key.
constexpr KeyLabelRow kKeyLabels[] = {
    {Key::Backspace, "Backspace"},
    {Key::Tab, "Tab"},
    {Key::Enter, "Enter"},
    {Key::Shift, "Shift"},
    {Key::Control, "Ctrl"},
    {Key::Escape, "Esc"},
    {Key::Space, "Space"},
    {33, "PgUp"},
    {34, "PgDn"},
    {35, "End"},
    {36, "Home"},
    {Key::Left, "Left"},
    {Key::Up, "Up"},
    {Key::Right, "Right"},
    {Key::Down, "Down"},
    {45, "Insert"},
    {Key::Delete, "Delete"},
    {Key::Backquote, "`"},
};

template <size_t N>
bool HoldsValue(const std::array<int, N>& list, int value, int end) {
  for (const int v : list) {
    // The end mark is tested before the value, so a search for the end mark itself finds nothing,
    // and whatever stands behind it is not looked at.
    if (v == end) return false;
    if (v == value) return true;
  }
  return false;
}

// Puts `with` in the place of `value` (or takes `value` out when `with` is `end`), keeping the
// list packed.
template <size_t N>
void ReplaceValue(std::array<int, N>& list, int value, int with, int end) {
  std::array<int, N> out;
  out.fill(end);
  // At most one number is written for each one read, so n cannot pass N. With {'X', 'K', Control},
  // putting 'Z' for 'K' gives {'X', 'Z', Control}; taking 'K' out gives {'X', Control, 0, 0}.
  size_t n = 0;
  for (const int v : list) {
    if (v == end) break;
    const int w = v == value ? with : v;
    if (w != end) out[n++] = w;
  }
  list = out;
}

// The swap at the heart of BindKey and BindPad, over one of the two lists of every action.
template <size_t N, typename ListOf>
int SwapBind(std::array<ActionKeys, kCount>& actions, int action, int value, int end, ListOf list) {
  // Read before anything is written, because this first key is what the other action gets in
  // exchange. Binding 'Z' to B in the defaults turns A's {Enter, Space, 'Z', 'J'} into {Enter,
  // Space, 'X', 'J'}, leaves B with 'Z' alone and returns A.
  const int old = list(actions[action])[0];
  const unsigned places = InfoOf(action).places;
  int swapped = -1;
  for (int other = 0; other < kCount; ++other) {
    // Actions with no place in common may share a key: by default 'U' is in the lists of L1
    // (menus), Undo (practice) and EditUndo (editor).
    if (other == action || (InfoOf(other).places & places) == 0) continue;
    std::array<int, N>& theirs = list(actions[other]);
    if (!HoldsValue(theirs, value, end)) continue;
    // The other action just loses the key when there is nothing to give back or when it already
    // has the old key, which would otherwise stand in its list twice. Giving 'R' to Redo, which
    // has no default key, leaves Restart with none.
    ReplaceValue(theirs, value, old != end && !HoldsValue(theirs, old, end) ? old : end, end);
    // More than one action can change, as when Up takes 'U' from both L1 and Undo; the lowest
    // action number, here L1, is the one reported.
    if (swapped < 0) swapped = other;
  }
  std::array<int, N>& ours = list(actions[action]);
  // The action's other keys go too, not just its first.
  ours.fill(end);
  ours[0] = value;
  return swapped;
}

}  // namespace

const std::vector<ActionInfo>& ActionList() {
  static const std::vector<ActionInfo> list = [] {
    std::vector<ActionInfo> out;
    for (const DefaultRow& r : kDefaultRows) out.push_back(r.info);
    return out;
  }();
  return list;
}

// Sorted by action number, unlike ActionList, which keeps the table's order. The index is not
// checked, so callers must pass 0 to kCount - 1.
const ActionInfo& InfoOf(int action) {
  static const std::array<ActionInfo, kCount> byAction = [] {
    std::array<ActionInfo, kCount> out{};
    for (const DefaultRow& r : kDefaultRows) out[r.info.action] = r.info;
    return out;
  }();
  return byAction[action];
}

// The match is exact, case included. A name with the "pad:" prefix gives -1 here, so HintText
// strips the prefix before asking again.
int ActionNamed(std::string_view name) {
  for (const ActionName& n : kActionNames)
    if (n.name == name) return n.action;
  return -1;
}

std::string KeyLabel(int key) {
  for (const KeyLabelRow& l : kKeyLabels)
    if (l.key == key) return l.text;
  return KeyNameFromCode(key);
}

std::string PadLabel(int button) {
  switch (button) {
    case P::Left:
      return "D-pad left";
    case P::Up:
      return "D-pad up";
    case P::Right:
      return "D-pad right";
    case P::Down:
      return "D-pad down";
    case P::Menu:
      return "Guide";
  }
  // Pad buttons are named as scripts name them ("pad0.Start").
  const std::string script = KeyNameFromCode(Key::JoyKey(0, button));
  // "pad0.Start" has its dot at 4, so the text from 5 on, "Start", is kept. A name without a dot
  // stays whole, because npos + 1 wraps round to 0.
  return script.substr(script.find('.') + 1);
}

bool Bindable(int key) {
  const std::vector<int>& keys = BindableKeys();
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The labelled keys, then ten digits and 26 letters, counted up from the codes of the first digit
// and letter. BindKey and ReadChanged accept only keys from this list, through Bindable.
const std::vector<int>& BindableKeys() {
  static const std::vector<int> keys = [] {
    std::vector<int> out;
    for (const KeyLabelRow& l : kKeyLabels) out.push_back(l.key);
    for (int d = 0; d < 10; ++d) out.push_back(Key::Digit0 + d);
    for (int c = 0; c < 26; ++c) out.push_back(Key::LetterA + c);
    return out;
  }();
  return keys;
}

KeyBindings::KeyBindings() {
  // Letters are written as characters: they are their own key codes.
  for (const DefaultRow& r : kDefaultRows) actions_[r.info.action] = r.keys;
}

const KeyBindings& KeyBindings::Defaults() {
  static const KeyBindings defaults;
  return defaults;
}

bool KeyBindings::HasKey(int action, int key) const {
  return key != 0 && HoldsValue(actions_[action].keys, key, 0);
}

bool KeyBindings::HasPad(int action, int button) const {
  return button >= 0 && HoldsValue(actions_[action].pads, button, -1);
}

std::string KeyBindings::KeyName(int action) const {
  const int key = Key(action);
  return key == 0 ? std::string() : KeyLabel(key);
}

// A refused key and a key nobody else had both return -1; only `ok` tells them apart. The range
// check must come first, since SwapBind indexes by action without checking.
int KeyBindings::BindKey(int action, int key, bool* ok) {
  const bool fine = action >= 0 && action < kCount && Bindable(key);
  if (ok) *ok = fine;
  if (!fine) return -1;
  return SwapBind<4>(actions_, action, key, 0,
                     [](ActionKeys& k) -> std::array<int, 4>& { return k.keys; });
}

int KeyBindings::BindPad(int action, int button, bool* ok) {
  const bool fine = action >= 0 && action < kCount && button >= 0 && button < Key::JoyStride;
  if (ok) *ok = fine;
  if (!fine) return -1;
  return SwapBind<3>(actions_, action, button, -1,
                     [](ActionKeys& k) -> std::array<int, 3>& { return k.pads; });
}

// Each changed action is written whole, end marks included. After 'R' goes to Redo there are two
// entries: 17, 82, 0, 0, 0 with Redo's pads, and 18, 0, 0, 0, 0, -1, -1, -1 for Restart, now
// without a key.
std::vector<int> KeyBindings::Changed() const {
  std::vector<int> out;
  const KeyBindings& d = Defaults();
  for (int a = 0; a < kCount; ++a) {
    if (actions_[a] == d.actions_[a]) continue;
    out.push_back(a);
    out.insert(out.end(), actions_[a].keys.begin(), actions_[a].keys.end());
    out.insert(out.end(), actions_[a].pads.begin(), actions_[a].pads.end());
  }
  return out;
}

bool KeyBindings::ReadChanged(const std::vector<int>& values) {
  *this = Defaults();
  if (values.size() % kEntryNumbers != 0) return false;
  // Entries are gathered in a copy, so a bad one late in the list leaves the plain defaults and
  // not half of the saved changes. An empty list is sound and also means the defaults.
  KeyBindings read = Defaults();
  for (size_t i = 0; i < values.size(); i += kEntryNumbers) {
    const int a = values[i];
    if (a < 0 || a >= kCount) return false;
    ActionKeys k;
    bool ended = false;
    for (int j = 0; j < 4; ++j) {
      const int key = values[i + 1 + j];
      // A key after a 0 is refused: {'R', 0, 'T', 0} would leave 'T' where HoldsValue never looks.
      if (key != 0 && (ended || !Bindable(key))) return false;
      ended = ended || key == 0;
      k.keys[j] = key;
    }
    // The pads have their own end mark, so the flag starts afresh. In an entry the keys are
    // numbers 1 to 4 and the pads 5 to 7.
    ended = false;
    for (int j = 0; j < 3; ++j) {
      const int pad = values[i + 5 + j];
      if (pad != -1 && (ended || pad < 0 || pad >= Key::JoyStride)) return false;
      ended = ended || pad == -1;
      k.pads[j] = pad;
    }
    read.actions_[a] = k;
  }
  *this = read;
  return true;
}

// Only the first key of an action is shown: with the defaults "{B}" becomes "X", not "X, K, Ctrl".
// An action without a key, or an unknown name, adds nothing.
std::string HintText(const KeyBindings& b, std::string_view text) {
  std::string out;
  ExpandNames(text, out, [&](std::string_view name) {
    // Four directions: "arrows" while they are the arrow keys, else their four names.
    auto directions = [&](int up, int left, int down, int right) {
      // All four must be their own arrow key; with only Up moved to 'I', the text is the four
      // names in the order up, left, down, right.
      const bool arrows = b.Key(up) == Key::Up && b.Key(left) == Key::Left &&
                          b.Key(down) == Key::Down && b.Key(right) == Key::Right;
      out += arrows ? "arrows"
                    : b.KeyName(up) + " " + b.KeyName(left) + " " + b.KeyName(down) + " " +
                          b.KeyName(right);
    };
    if (name == "arrows") directions(Up, Left, Down, Right);
    if (name == "EditArrows") directions(EditUp, EditLeft, EditDown, EditRight);
    if (const int action = ActionNamed(name); action >= 0) out += b.KeyName(action);
    // "{pad:Undo}": the first pad button of the action.
    if (const int action = name.substr(0, 4) == "pad:" ? ActionNamed(name.substr(4)) : -1;
        action >= 0 && b.Of(action).pads[0] >= 0)
      out += PadLabel(b.Of(action).pads[0]);
  });
  return out;
}
