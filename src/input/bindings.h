// The virtual buttons and the keys, pad buttons and stick directions that press them: the one
// table the game reads input through and the controls in the manual, --help and the README are
// written from.
#pragma once

#include <array>

#include "platform/platform.h"

// Virtual button codes, as PlayKey takes them.
namespace Button {
constexpr int Up = 0, Left = 3, Right = 5, Down = 8, A = 10, B = 11, X = 12, Y = 13, L1 = 14,
              R1 = 15, Back = 99;
}  // namespace Button

enum class Stick { None, Up, Left, Right, Down };

struct Binding {
  int code;
  std::array<int, 4> keys;        // iCade off; 0 ends the list
  std::array<int, 3> iCadeKeys;   // iCade on: the cabinet types letters, so no letter keys
  std::array<int, 3> padButtons;  // -1 ends the list
  Stick stick;
  std::array<int, 3> slots;  // virtualButtons slots; -1 ends the list
};

inline constexpr Binding kBindings[] = {
    // code, keys with the iCade off, keys with it on, pad buttons, stick, slots
    {Button::Up, {Key::Up, 'W'}, {Key::Up}, {Key::Pad::Up, -1, -1}, Stick::Up, {0, -1, -1}},
    {Button::Left,
     {Key::Left, 'A'},
     {Key::Left},
     {Key::Pad::Left, -1, -1},
     Stick::Left,
     {3, -1, -1}},
    {Button::Right,
     {Key::Right, 'D'},
     {Key::Right},
     {Key::Pad::Right, -1, -1},
     Stick::Right,
     {5, -1, -1}},
    {Button::Down,
     {Key::Down, 'S'},
     {Key::Down},
     {Key::Pad::Down, -1, -1},
     Stick::Down,
     {8, -1, -1}},
    {Button::A,
     {'Z', 'J', Key::Space, Key::Enter},
     {Key::Space, Key::Enter},
     {Key::Pad::A, -1, -1},
     Stick::None,
     {10, -1, -1}},
    {Button::B,
     {'X', 'K', Key::Control},
     {Key::Control},
     {Key::Pad::B, -1, -1},
     Stick::None,
     {11, -1, -1}},
    {Button::X,
     {'C', 'L', Key::Shift},
     {Key::Shift},
     {Key::Pad::X, -1, -1},
     Stick::None,
     {12, -1, -1}},
    {Button::Y, {'V', 'I'}, {}, {Key::Pad::Y, -1, -1}, Stick::None, {13, -1, -1}},
    {Button::L1, {'B', 'U'}, {}, {Key::Pad::LB, -1, -1}, Stick::None, {14, -1, -1}},
    {Button::R1, {'N', 'O'}, {}, {Key::Pad::RB, -1, -1}, Stick::None, {15, -1, -1}},
    {Button::Back,
     {Key::Escape, Key::Backquote, Key::Delete, Key::Backspace},
     {Key::Escape, Key::Delete, Key::Backspace},
     {Key::Pad::Back, Key::Pad::Start, Key::Pad::Menu},
     Stick::None,
     {16, 17, 19}},
};

// H in a room: the creature plays the room's recorded solution by itself.
inline constexpr int kWatchKey = Key::LetterA + ('H' - 'A');

constexpr const Binding* FindBinding(int code) {
  for (const Binding& b : kBindings)
    if (b.code == code) return &b;
  return nullptr;
}
