// The virtual buttons' keys, pad buttons and stick directions: the one table the game reads input
// through, and that the controls of the manual page, --help and the README are written from.
#pragma once

#include <array>

#include "input/button_codes.h"
#include "platform/platform.h"

enum class Stick { None, Up, Left, Right, Down };

struct Binding {
  int code;
  std::array<int, 4> keys;        // iCade off; 0 ends the list
  std::array<int, 3> iCadeKeys;   // iCade on: the cabinet types letters, so no letter keys
  std::array<int, 3> padButtons;  // -1 ends the list
  Stick stick;
  std::array<int, 3> slots;  // virtualButtons slots; -1 ends the list
};

namespace bindings {
namespace P = Key::Pad;
constexpr int _ = -1;  // ends a list of pad buttons or slots

inline constexpr Binding kBindings[] = {
    // code, keys with the iCade off, keys with it on, pad buttons, stick, slots
    {Btn::Up, {Key::Up, 'W'}, {Key::Up}, {P::Up, _, _}, Stick::Up, {Btn::Up, _, _}},
    {Btn::Left, {Key::Left, 'A'}, {Key::Left}, {P::Left, _, _}, Stick::Left, {Btn::Left, _, _}},
    {Btn::Right,
     {Key::Right, 'D'},
     {Key::Right},
     {P::Right, _, _},
     Stick::Right,
     {Btn::Right, _, _}},
    {Btn::Down, {Key::Down, 'S'}, {Key::Down}, {P::Down, _, _}, Stick::Down, {Btn::Down, _, _}},
    {Btn::A,
     {'Z', 'J', Key::Space, Key::Enter},
     {Key::Space, Key::Enter},
     {P::A, _, _},
     Stick::None,
     {Btn::A, _, _}},
    {Btn::B, {'X', 'K', Key::Control}, {Key::Control}, {P::B, _, _}, Stick::None, {Btn::B, _, _}},
    {Btn::X, {'C', 'L', Key::Shift}, {Key::Shift}, {P::X, _, _}, Stick::None, {Btn::X, _, _}},
    {Btn::Y, {'V', 'I'}, {}, {P::Y, _, _}, Stick::None, {Btn::Y, _, _}},
    {Btn::L1, {'B', 'U'}, {}, {P::LB, _, _}, Stick::None, {Btn::L1, _, _}},
    {Btn::R1, {'N', 'O'}, {}, {P::RB, _, _}, Stick::None, {Btn::R1, _, _}},
    {Btn::Back,
     {Key::Escape, Key::Backquote, Key::Delete, Key::Backspace},
     {Key::Escape, Key::Delete, Key::Backspace},
     {P::Back, P::Start, P::Menu},
     Stick::None,
     {VirtualSlot::ICadeBack1, VirtualSlot::ICadeBack2, VirtualSlot::BackKey}},
};
}  // namespace bindings

using bindings::kBindings;

// H in a room: the creature plays the room's recorded solution by itself.
inline constexpr int kWatchKey = Key::Letter('H');

// Practice: P on the main menu opens the list of rooms; in a practice room U undoes (with Shift
// it redoes; Ctrl+Z and Ctrl+Y too), R restarts, and H (kWatchKey) gives the hint.
inline constexpr int kPracticeKey = Key::Letter('P');
inline constexpr int kUndoKey = Key::Letter('U');
inline constexpr int kRestartKey = Key::Letter('R');

constexpr const Binding* FindBinding(int code) {
  for (const Binding& b : kBindings)
    if (b.code == code) return &b;
  return nullptr;
}
