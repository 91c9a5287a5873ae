/*
 * Holds the tables of the game's controls and writes them out as Markdown, as help text and as
 * single strings. The action, keyboard and gamepad texts carry names in braces, which ControlText
 * replaces with default keys or, after "pad:", default pad buttons; ControlKeys collects the key
 * codes instead. ControlsMarkdown and ControlsHelpText both walk kTables, so a row changed there
 * changes in both.
 */
#include "input/controls.h"

#include <string_view>

#include "input/key_bindings.h"
#include "platform/shared/command_line.h"
#include "platform/shared/script.h"

namespace {

// Words outside the braces stay as written, so "button A ({A})" keeps the button's name and shows
// its keys after it. Eating and spitting share one ControlAct and the same keys, so a search by
// act meets two rows.
constexpr ControlRow kRoomControls[] = {
    {"Walk left or right (facing the other way, the first press turns round)",
     "left: {Left}; right: {Right}", "D-pad or left stick",
     "press on that half of the screen, level with the creature or below it", ControlAct::Walk},
    {"Jump: climb a step one or two cells high, hop or leap a one-cell gap",
     "button B: {B}; also {Up} when the run was started from the keyboard", "{pad:B}",
     "press on that half of the screen, above the creature", ControlAct::Jump},
    {"Eat the block beside or under the creature",
     "hold button A ({A}) with a direction: {Left}; {Right}; {Down}",
     "{pad:A} held with the D-pad or stick", "click the block", ControlAct::EatOrSpit},
    {"Spit the block in its mouth out to a side, or down (it then pops up onto it)",
     "hold button A ({A}) with a direction: {Left}; {Right}; {Down}",
     "{pad:A} held with the D-pad or stick",
     "press on the creature and drag it a cell or more to that side or down",
     ControlAct::EatOrSpit},
    {"Pause", "{Back}", "{pad:Back}", "the pause icon in the top left corner", ControlAct::Pause},
    {"Watch the room solved: the creature plays its recorded solution by itself, then the room "
     "starts again as it was, with no result and no retry used ({Watch} again or Back stops it)",
     "{Watch}", "", "", ControlAct::Watch},
};

constexpr ControlRow kMenus[] = {
    {"Move the highlight", "{Up}; {Left}; {Down}; {Right}", "D-pad or left stick",
     "drag the row of packs; click a button", ControlAct::MenuMove},
    {"Start the highlighted pack, choose an entry",
     "button A ({A}); on the main menu also B ({B}), X ({X}) and Y ({Y})",
     "{pad:A} ({pad:B}, {pad:X}, {pad:Y} on the main menu)",
     "click the highlighted pack, the green start button or the entry", ControlAct::MenuStart},
    {"Credits", "button R1 ({R1}); A, B, R1 or Back close them", "{pad:R1}",
     "click the studio emblem in the top right corner", ControlAct::MenuCredits},
    {"Back: close the box or panel; on the main menu, quit the game at once", "{Back}",
     "{pad:Back}", "a click closes the credits; the options box has a back button",
     ControlAct::MenuBack},
    {"Practice: the list of every room reached (the highlight moves, A plays the room, Back "
     "returns)",
     "{Practice}; button L1 ({L1})", "{pad:L1}",
     "click the practice button in the top left corner; click a room, then again to play it",
     ControlAct::MenuPractice},
};

// A move is what the creature does from standing until the room is at rest again.
constexpr ControlRow kPractice[] = {
    {"Undo a move (in the middle of one: back to where it began)", "{Undo}; Ctrl+Z", "{pad:Undo}",
     "", ControlAct::Undo},
    {"Redo, until a new move is made", "Shift+{Undo}; Ctrl+Y", "{pad:Redo}", "", ControlAct::Redo},
    {"Restart (free, and it can be undone)", "{Restart}", "", "", ControlAct::Restart},
    {"Hint: the next move, framed on the room with a line of text; pressed again, the creature "
     "plays it",
     "{Hint}", "", "", ControlAct::Hint},
    {"The whole solution from here, played as {Watch} plays it in a run; then the room is handed "
     "back as it was",
     "Shift+{Hint}", "", "", ControlAct::WholeSolution},
    {"Pause (its retry restarts, its quit goes back to the list of rooms)", "{Back}", "{pad:Back}",
     "the pause icon in the top left corner", ControlAct::Pause},
};

// These keys are plain text without names in braces, so ControlKeys finds none for them.
constexpr ControlRow kAnywhere[] = {
    {"debug line", "F1", "", ""},
    {"hide the in-game display", "F2", "", ""},
    {"quit at once", "F4 or the window's close button", "", ""},
    {"fullscreen on and off", "F11", "", ""},
    {"screenshot, saved as `screenshot-NNNN.png` in the user data folder (the path is printed)",
     "F12", "", ""},
};

// The order here is the order of the sections in both outputs. The true sets keysFirst, which
// gives that table its two-column form in Markdown.
constexpr ControlTable kTables[] = {
    {"In a room (the keyboard, the first gamepad, or the mouse)", kRoomControls},
    {"In the menus (any keyboard, gamepad or the mouse)", kMenus},
    {"Anywhere", kAnywhere, true},
    {"In a practice room, besides the keys of a room (the keyboard, the first gamepad)", kPractice},
};

std::string Joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

// The manual page, --help and the README name the default keys.
const ActionKeys* DefaultsOf(std::string_view name) {
  // A name must match an action; any other gives null and so adds no keys to the text.
  const int action = ActionNamed(name);
  return action < 0 ? nullptr : &KeyBindings::Defaults().Of(action);
}

std::vector<int> KeysOf(std::string_view name) {
  std::vector<int> keys;
  if (const ActionKeys* k = DefaultsOf(name))
    for (const int key : k->keys)
      if (key != 0) keys.push_back(key);
  return keys;
}

}  // namespace

std::span<const ControlTable> ControlTables() { return kTables; }

// Keys come out in the order of the names, repeats included, and without modifiers written as
// text: "Shift+{Undo}" gives just the keys of Undo.
std::vector<int> ControlKeys(const char* text) {
  std::vector<int> keys;
  std::string rest;
  ExpandNames(text, rest, [&](std::string_view name) {
    // Pad buttons are not key codes, so they must stay out of the list.
    if (name.substr(0, 4) == "pad:") return;
    for (const int k : KeysOf(name)) keys.push_back(k);
  });
  return keys;
}

std::string ControlText(const char* text) {
  std::string out;
  // The callback appends to the same string ExpandNames writes to, so the keys land where their
  // name stood.
  ExpandNames(text, out, [&](std::string_view name) {
    std::vector<std::string> names;
    if (name.substr(0, 4) == "pad:") {
      // Here 0 is a real button and a negative number an empty slot, unlike the keys, where 0 is
      // the empty one.
      if (const ActionKeys* k = DefaultsOf(name.substr(4)))
        for (const int button : k->pads)
          if (button >= 0) names.push_back(PadLabel(button));
    } else {
      for (const int k : KeysOf(name)) names.push_back(KeyNameFromCode(k));
    }
    out += Joined(names);
  });
  return out;
}

std::string ControlKeysText(const ControlRow& row) {
  std::string keys = ControlText(row.keyboard);
  // An empty pad text adds nothing: the F1 row gives just "F1". The pointer itself must not be
  // null.
  if (*row.pad) keys += "; pad " + ControlText(row.pad);
  return keys;
}

std::string ControlTableMarkdown(const ControlTable& t) {
  // Builds one table line: "F1" and "debug line" give "| F1 | debug line |". An empty cell still
  // gets its bar, or later cells would move a column to the left.
  auto row = [](std::initializer_list<std::string> cells) {
    std::string out = "|";
    for (const std::string& c : cells) out += c.empty() ? " |" : " " + c + " |";
    return out + "\n";
  };
  std::string out = t.title + std::string(":\n\n");
  // This form leaves out the pad and mouse columns, so text put there would not show.
  if (t.keysFirst) {
    out += "| Key | Action |\n|---|---|\n";
    for (const ControlRow& r : t.rows) out += row({ControlText(r.keyboard), ControlText(r.action)});
  } else {
    out += "| Action | Keyboard | Gamepad | Mouse |\n|---|---|---|---|\n";
    // The mouse text goes out as it stands; a name in braces there would not be replaced.
    for (const ControlRow& r : t.rows)
      out += row({ControlText(r.action), ControlText(r.keyboard), ControlText(r.pad), r.mouse});
  }
  return out;
}

std::string ControlsMarkdown() {
  std::string out;
  // The blank line ends the table; without it Markdown would take the next title as one more row.
  for (const ControlTable& t : kTables) out += ControlTableMarkdown(t) + "\n";
  return out;
}

// Takes out the backquotes that mark code in Markdown, which a terminal would print as they are.
std::string PlainText(const char* text) {
  std::string out;
  for (const char* c = text; *c; ++c)
    if (*c != '`') out += *c;
  return out;
}

const char* ControlsNote() {
  return "The default controls: the controls screen (the last line of the options box) gives any "
         "action a key or pad button of your own, and the hints on screen then name it.";
}

std::string ControlsHelpText() {
  std::string out = "\n";
  WrapWords(out, ControlsNote(), 0);
  out += "\n";
  for (const ControlTable& t : kTables) {
    out += std::string("\n") + t.title + ":\n";
    for (const ControlRow& r : t.rows) {
      std::string line = "  ";
      // Keys and pad buttons share this line; the mouse texts are left out of the help.
      WrapWords(line, ControlKeysText(r), 4);
      line += "\n      ";
      // Names are expanded first, and the temporary string outlives the call to PlainText, so its
      // c_str() stays valid there.
      WrapWords(line, PlainText(ControlText(r.action).c_str()), 6);
      out += line + "\n";
    }
  }
  return out;
}
