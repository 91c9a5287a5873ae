// The virtual buttons: which action of the player's controls (input/key_bindings.h) gives each
// one its keys and pad buttons, and the stick direction and extra button states that also press
// it. The one table the game reads input through.
#pragma once

#include <array>

#include "input/button_codes.h"
#include "input/key_bindings.h"
#include "platform/platform.h"

enum class Stick { None, Up, Left, Right, Down };

struct Binding {
  int code;
  int action;  // Bind::Action: its keys and pad buttons
  Stick stick;
  std::array<int, 3> slots;  // virtualButtons slots; -1 ends the list
};

namespace bindings {
constexpr int _ = -1;  // ends a list of slots

inline constexpr Binding kBindings[] = {
    {Btn::Up, Bind::Up, Stick::Up, {Btn::Up, _, _}},
    {Btn::Left, Bind::Left, Stick::Left, {Btn::Left, _, _}},
    {Btn::Right, Bind::Right, Stick::Right, {Btn::Right, _, _}},
    {Btn::Down, Bind::Down, Stick::Down, {Btn::Down, _, _}},
    {Btn::A, Bind::A, Stick::None, {Btn::A, _, _}},
    {Btn::B, Bind::B, Stick::None, {Btn::B, _, _}},
    {Btn::X, Bind::X, Stick::None, {Btn::X, _, _}},
    {Btn::Y, Bind::Y, Stick::None, {Btn::Y, _, _}},
    {Btn::L1, Bind::L1, Stick::None, {Btn::L1, _, _}},
    {Btn::R1, Bind::R1, Stick::None, {Btn::R1, _, _}},
    {Btn::Back,
     Bind::Back,
     Stick::None,
     {VirtualSlot::ICadeBack1, VirtualSlot::ICadeBack2, VirtualSlot::BackKey}},
};
}  // namespace bindings

using bindings::kBindings;

constexpr const Binding* FindBinding(int code) {
  for (const Binding& b : kBindings)
    if (b.code == code) return &b;
  return nullptr;
}

// The action of virtual button code (Bind::A for Btn::A), or -1.
constexpr int ActionOfButton(int code) {
  const Binding* b = FindBinding(code);
  return b == nullptr ? -1 : b->action;
}

// With the iCade on, the cabinet types letters for its buttons: letter keys and the backquote
// are not read as keys at all.
constexpr bool ReadWithICade(int key) {
  return !(key >= Key::LetterA && key <= Key::Letter('Z')) && key != Key::Backquote;
}
