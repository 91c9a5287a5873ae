// The controls as a player reads them, by screen: what each row does and which keys, pad buttons
// and pointer gestures do it. The keys and pad buttons are named by {placeholders} filled in from
// the binding table, so the manual page, --help and the README cannot name a key the game does
// not read.
#pragma once

#include <span>
#include <string>
#include <vector>

// What a row makes the game do; the tests press every key the row names.
enum class ControlAct {
  None,
  Walk,
  Jump,
  EatOrSpit,
  Pause,
  Watch,
  MenuMove,
  MenuStart,
  MenuCredits,
  MenuBack,
  MenuPractice,
  Undo,
  Redo,
  Restart,
  Hint,
  WholeSolution
};

struct ControlRow {
  const char* action;  // what the player does, as a sentence without a full stop
  // "{B}" is the default keys of button B, "{pad:B}" its pad buttons, "{Watch}" the keys of
  // watching a room solved: the names of Bind::Action (input/key_bindings.h). Any other text
  // stands as it is.
  const char* keyboard;
  const char* pad;    // "" for none
  const char* mouse;  // "" for none
  ControlAct act = ControlAct::None;
};

struct ControlTable {
  const char* title;  // "In a room (the keyboard, the first gamepad, or the mouse)"
  std::span<const ControlRow> rows;
  bool keysFirst = false;  // a "Key | Action" table of keys alone
};

// In a room, in the menus, anywhere, and in a practice room.
std::span<const ControlTable> ControlTables();

// A row's text with its placeholders filled in ("X, K, Control").
std::string ControlText(const char* text);

// A row's keys and pad buttons in one line, as --help and the manual page show them.
std::string ControlKeysText(const ControlRow& row);

// The key codes a row's keyboard text names through its placeholders, in order.
std::vector<int> ControlKeys(const char* text);

// The tables as the README shows them (Markdown), one or all, and as --help lists them.
std::string ControlTableMarkdown(const ControlTable& table);
std::string ControlsMarkdown();
std::string ControlsHelpText();

// What --help and the manual page say before the tables: they show the default controls.
const char* ControlsNote();

// A row's text for plain-text pages: no Markdown marks.
std::string PlainText(const char* text);
