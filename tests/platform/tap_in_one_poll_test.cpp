// A key, pad button or mouse button pressed and released between two updates (one event poll)
// still counts as held for the next update, and only for that one.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <string>

#include "platform/platform.h"
#include "platform/sdl/input/input_devices.h"

namespace {

SDL_Event KeyEvent(bool down, SDL_Scancode scancode) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = scancode;
  return e;
}

SDL_Event MouseEvent(bool down) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 100;
  e.button.y = 50;
  return e;
}

// A pad made by SDL itself (a virtual game controller), so the events take the real path.
class VirtualPad {
 public:
  VirtualPad() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = 6;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "tap test pad";
    index_ = SDL_JoystickAttachVirtualEx(&desc);
    if (index_ >= 0) id_ = SDL_JoystickGetDeviceInstanceID(index_);
  }
  ~VirtualPad() {
    if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  bool Ready() const { return id_ >= 0; }
  SDL_Event Added() const {
    SDL_Event e{};
    e.type = SDL_CONTROLLERDEVICEADDED;
    e.cdevice.which = index_;
    return e;
  }
  SDL_Event Button(bool down) const {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = id_;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
    return e;
  }

 private:
  int index_ = -1;
  SDL_JoystickID id_ = -1;
};

}  // namespace

TEST(TapInOnePoll, CountsAsHeldForTheNextUpdateOnly) {
  VirtualPad pad;
  ASSERT_TRUE(pad.Ready()) << SDL_GetError();
  struct Case {
    std::string source;
    std::function<SDL_Event(bool)> event;
    int key;
  };
  const Case cases[] = {
      {"keyboard Right", [](bool down) { return KeyEvent(down, SDL_SCANCODE_RIGHT); }, Key::Right},
      {"keyboard Z", [](bool down) { return KeyEvent(down, SDL_SCANCODE_Z); }, 90},
      {"mouse button", MouseEvent, Key::Mouse},
      {"mouse as touch 0", MouseEvent, Key::Touch0},
      {"pad 0 D-pad right", [&](bool down) { return pad.Button(down); },
       Key::JoyKey(0, Key::Pad::Right)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    InputDevices input;
    input.HandleEvent(pad.Added(), 1.0f, 640, 480);
    auto poll = [&](std::initializer_list<bool> presses) {
      for (bool down : presses) input.HandleEvent(c.event(down), 1.0f, 640, 480);
      input.keys().BeginUpdate();
    };
    poll({true, false});  // down and up in one poll
    EXPECT_EQ(input.KeyDown(c.key), 1);
    EXPECT_EQ(input.KeyHit(c.key), 1);
    poll({});
    EXPECT_EQ(input.KeyDown(c.key), 0);
    // Two taps in one poll are still one update held (and two hits).
    poll({true, false, true, false});
    EXPECT_EQ(input.KeyDown(c.key), 1);
    EXPECT_EQ(input.KeyHit(c.key), 2);
    poll({});
    EXPECT_EQ(input.KeyDown(c.key), 0);
    // A held key stays down, and its release ends the hold at the next update.
    poll({true});
    poll({});
    EXPECT_EQ(input.KeyDown(c.key), 1);
    EXPECT_EQ(input.KeyHit(c.key), 0);
    poll({false});
    EXPECT_EQ(input.KeyDown(c.key), 0);
  }
}
