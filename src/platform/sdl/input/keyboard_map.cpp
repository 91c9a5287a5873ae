/*
 * Turns a scancode into a key code by arithmetic for letters, digits and F1 to F12, and by a table
 * search for the rest. Several physical keys may share one code: left and right Shift, left and
 * right Control, and both Enter keys.
 */
#include "platform/sdl/input/keyboard_map.h"

#include <SDL.h>

#include "platform/platform.h"

namespace {

struct ScancodeKey {
  SDL_Scancode scancode;
  int code;
};

// Keys outside the letter, digit and function-key runs, with Windows virtual-key numbers.
constexpr ScancodeKey kKeys[] = {
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_GRAVE, Key::Backquote},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_LCTRL, Key::Control},
    {SDL_SCANCODE_RCTRL, Key::Control},
    {SDL_SCANCODE_LSHIFT, Key::Shift},
    {SDL_SCANCODE_RSHIFT, Key::Shift},
    {SDL_SCANCODE_AC_BACK, Key::Back},
    {SDL_SCANCODE_PAGEUP, 33},
    {SDL_SCANCODE_PAGEDOWN, 34},
    {SDL_SCANCODE_END, 35},
    {SDL_SCANCODE_HOME, 36},
    {SDL_SCANCODE_INSERT, 45},
};

}  // namespace

int KeyCodeForScancode(int scancode) {
  // Compared as a number: not every int the caller may pass is a value of SDL_Scancode.
  const int s = scancode;
  if (s >= SDL_SCANCODE_A && s <= SDL_SCANCODE_Z) return Key::LetterA + (s - SDL_SCANCODE_A);
  // SDL numbers the digit row 1 to 9 and then 0, so 0 cannot join this run. Scancode 34 (the 5
  // key) is 4 past SDL_SCANCODE_1 at 30, giving Digit0 + 5.
  if (s >= SDL_SCANCODE_1 && s <= SDL_SCANCODE_9) return Key::Digit0 + 1 + (s - SDL_SCANCODE_1);
  if (s == SDL_SCANCODE_0) return Key::Digit0;
  // F13 and up lie outside this range and the table, so they return 0.
  if (s >= SDL_SCANCODE_F1 && s <= SDL_SCANCODE_F12) return Key::F1 + (s - SDL_SCANCODE_F1);
  for (const ScancodeKey& k : kKeys)
    if (k.scancode == s) return k.code;
  return 0;
}
