// Up to four gamepads through SDL_GameController, with hot-plug.
#include <algorithm>
#include <cstdio>

#include "platform/platform.h"
#include "platform/sdl/input/input_devices.h"

namespace {

// Gives -1 for a button without a number here, and HandlePadEvent then ignores it.
int ButtonNumber(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return Key::Pad::A;
    case SDL_CONTROLLER_BUTTON_B:
      return Key::Pad::B;
    case SDL_CONTROLLER_BUTTON_X:
      return Key::Pad::X;
    case SDL_CONTROLLER_BUTTON_Y:
      return Key::Pad::Y;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return Key::Pad::LB;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return Key::Pad::RB;
    case SDL_CONTROLLER_BUTTON_BACK:
      return Key::Pad::Back;
    case SDL_CONTROLLER_BUTTON_START:
      return Key::Pad::Start;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return Key::Pad::Left;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return Key::Pad::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return Key::Pad::Right;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return Key::Pad::Down;
    case SDL_CONTROLLER_BUTTON_GUIDE:
      return Key::Pad::Menu;
    default:
      return -1;
  }
}

// Sint16 reaches -32768, which divided by 32767 falls just below -1, hence the clamp.
float AxisValue(Sint16 v) { return std::clamp(v / 32767.0f, -1.0f, 1.0f); }

}  // namespace

InputDevices::~InputDevices() {
  for (Pad& p : pads_)
    if (p.controller) SDL_GameControllerClose(p.controller);
}

void InputDevices::OpenPads(const std::string& mappingFile) {
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "gobblox: no gamepad support (%s); playing without pads\n",
                 SDL_GetError());
    return;
  }
  // SDL reads SDL_GAMECONTROLLERCONFIG itself; the data folder may add more mappings.
  if (!mappingFile.empty()) SDL_GameControllerAddMappingsFromFile(mappingFile.c_str());
  int found = 0;
  // Counted after the mappings are added, since SDL calls a joystick a game controller only when
  // it has a mapping for it. The count decides nothing but the message.
  for (int i = 0; i < SDL_NumJoysticks(); ++i) found += SDL_IsGameController(i) ? 1 : 0;
  if (found == 0) std::fprintf(stderr, "gobblox: no gamepad found; plug one in at any time\n");
  // The pads present at start arrive as SDL_CONTROLLERDEVICEADDED events.
}

InputDevices::Pad* InputDevices::PadFor(SDL_JoystickID id) {
  for (Pad& p : pads_)
    if (p.controller && p.id == id) return &p;
  return nullptr;
}

// SDL's added event carries a device index, while its other pad events carry an instance id. The
// id is therefore looked up to skip a pad that is already open, and stored for PadFor to match
// later.
void InputDevices::AddPad(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  if (PadFor(SDL_JoystickGetDeviceInstanceID(deviceIndex))) return;
  // The lowest free slot becomes the pad's port, so a pad plugged in after another left may take
  // over its port. With all four in use the new pad is ignored, and a failed open leaves the slot
  // free.
  for (Pad& p : pads_) {
    if (p.controller) continue;
    p.controller = SDL_GameControllerOpen(deviceIndex);
    if (p.controller) p.id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(p.controller));
    return;
  }
}

void InputDevices::RemovePad(SDL_JoystickID id) {
  Pad* p = PadFor(id);
  if (!p) return;
  // An unplugged pad sends no more events, so its held buttons are let go and its axes centred
  // here; otherwise the game would see them held for good.
  p->buttons.ReleaseAll(keys_);
  std::fill(std::begin(p->axes), std::end(p->axes), 0.0f);
  SDL_GameControllerClose(p->controller);
  p->controller = nullptr;
  p->id = -1;
}

// Axes are stored with down positive, as SDL reports them, so a yUp of 0.5 is kept as -0.5 and
// JoyY turns it back to 0.5. A real pad on the same port writes the same two values, and the
// latest write wins.
void InputDevices::SetStick(int port, float x, float yUp) {
  if (port < 0 || port >= kPorts) return;
  pads_[port].axes[0] = x;
  pads_[port].axes[1] = -yUp;
}

float InputDevices::JoyX(int stick, int port) const {
  if (port < 0 || port >= kPorts || stick < 0 || stick > 1) return 0;
  // Stick 0 reads axes 0 and 1, stick 1 reads axes 2 and 3.
  return pads_[port].axes[2 * stick];
}

float InputDevices::JoyY(int stick, int port) const {
  if (port < 0 || port >= kPorts || stick < 0 || stick > 1) return 0;
  return -pads_[port].axes[2 * stick + 1];
}

bool InputDevices::HandlePadEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
      AddPad(e.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      RemovePad(e.cdevice.which);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      Pad* p = PadFor(e.cbutton.which);
      const int b = ButtonNumber(e.cbutton.button);
      // The place of the pad in pads_ is its port, and it selects which set of key codes the
      // button sets.
      if (p && b >= 0)
        p->buttons.Set(keys_, Key::JoyKey(static_cast<int>(p - pads_), b),
                       e.type == SDL_CONTROLLERBUTTONDOWN);
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      Pad* p = PadFor(e.caxis.which);
      // The axes after the right stick are the triggers; they would index past the four floats of
      // axes.
      if (p && e.caxis.axis <= SDL_CONTROLLER_AXIS_RIGHTY)
        p->axes[e.caxis.axis] = AxisValue(e.caxis.value);
      return true;
    }
    default:
      return false;
  }
}
