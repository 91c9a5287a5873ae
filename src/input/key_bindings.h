// The player's own controls: for every action of a room, the menus, practice and the editor, the
// keys and pad buttons that do it. The defaults are the game's first controls; the controls
// screen changes them one action at a time, and the saved state keeps them.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Bind {
// The first eleven are the virtual buttons, in the order of the binding table; the rest are the
// keys one screen reads by itself. The numbers are saved: add at the end, never renumber.
enum Action : int {
  Up,
  Left,
  Right,
  Down,
  A,
  B,
  X,
  Y,
  L1,
  R1,
  Back,
  Watch,     // a room: its recorded solution played
  Practice,  // the main menu: the list of rooms
  RoomEdit,  // the list of rooms: edit a copy
  RoomNew,   // the list of rooms: a new room
  OwnPacks,  // the list of rooms: one's own packs
  Undo,      // a practice room
  Redo,
  Restart,
  Hint,
  EditUp,  // the editor
  EditLeft,
  EditRight,
  EditDown,
  EditPaint,
  EditNextTile,
  EditPrevTile,
  EditTest,
  EditCheck,
  EditWatch,
  EditUndo,
  EditRedo,
  EditSlot,
  EditPlay,
  kCount
};
constexpr int kVirtualButtons = Back + 1;

// Where an action is read. Two actions read in one place cannot share a key or a pad button.
enum Place : unsigned { InRoom = 1, InMenus = 2, InPractice = 4, InEditor = 8 };
}  // namespace Bind

struct ActionKeys {
  std::array<int, 4> keys{};            // key codes; 0 ends the list
  std::array<int, 3> pads{-1, -1, -1};  // pad button numbers; -1 ends the list
  bool operator==(const ActionKeys&) const = default;
};

struct ActionInfo {
  int action;
  const char* group;  // "Room", "Menus", "Practice", "Editor": where the controls screen lists it
  const char* name;   // what it does, short ("Walk left")
  unsigned places;    // Bind::Place bits
};

// Every action in the order the controls screen lists them.
const std::vector<ActionInfo>& ActionList();
const ActionInfo& InfoOf(int action);
// The action a hint names ("Hint" is Bind::Hint), or -1.
int ActionNamed(std::string_view name);

// A key as a player reads it ("Esc", "Ctrl", "Z"); a pad button likewise ("A", "LB", "D-pad up").
std::string KeyLabel(int key);
std::string PadLabel(int button);
// A key the controls screen may give an action: not a function key, the mouse or a system key.
bool Bindable(int key);
// The keys the controls screen watches for a new binding.
const std::vector<int>& BindableKeys();

class KeyBindings {
 public:
  KeyBindings();  // the defaults
  static const KeyBindings& Defaults();

  const ActionKeys& Of(int action) const { return actions_[action]; }
  bool HasKey(int action, int key) const;
  bool HasPad(int action, int button) const;
  // The key a hint names: the first of the action's keys (0 for none).
  int Key(int action) const { return actions_[action].keys[0]; }
  std::string KeyName(int action) const;  // "" when the action has no key

  // Gives the action `key` as its only key. Another action read in the same place that had it
  // takes this one's old first key instead (a swap); its number is returned, or -1 when none had
  // it. Function keys and the like are refused (false through `ok`).
  int BindKey(int action, int key, bool* ok = nullptr);
  int BindPad(int action, int button, bool* ok = nullptr);  // likewise for pad buttons
  void Set(int action, const ActionKeys& keys) { actions_[action] = keys; }

  bool operator==(const KeyBindings&) const = default;

  // The saved form: the actions that differ from the defaults, as numbers (action, four keys,
  // three pad buttons each). Empty when every action has its default.
  std::vector<int> Changed() const;
  // Reads that form back over the defaults; false (and the defaults) when it is not sound.
  bool ReadChanged(const std::vector<int>& values);

  static constexpr int kEntryNumbers = 8;

 private:
  std::array<ActionKeys, Bind::kCount> actions_{};
};

// Calls fill(name) for each "{name}" of text and appends everything else to out.
template <typename Fill>
void ExpandNames(std::string_view text, std::string& out, Fill fill) {
  size_t pos = 0;
  while (pos < text.size()) {
    const size_t open = text.find('{', pos);
    const size_t close = open == std::string_view::npos ? open : text.find('}', open);
    if (close == std::string_view::npos) {
      out.append(text.substr(pos));
      return;
    }
    out.append(text.substr(pos, open - pos));
    fill(text.substr(open + 1, close - open - 1));
    pos = close + 1;
  }
}

// The text of a hint with the keys of `b` filled in: "{Hint}" is the hint key's name, "{A}" button
// A's first key (names as in Bind::Action); "{arrows}" the four directions ("arrows" while they
// are the arrow keys, else their four names), "{EditArrows}" the editor's cursor keys likewise;
// "{pad:Undo}" the first pad button of the action.
// Any other text stands as it is.
std::string HintText(const KeyBindings& b, std::string_view text);
