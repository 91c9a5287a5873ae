// The controls screen, reached from the options box's last line: every action of a room, the
// menus, practice and the editor with its keys and pad buttons, changed one at a time by choosing
// it and pressing the new key or button; the two ways of eating and spitting, calmer motion, and
// the way back to the default controls. Leaving it saves and shows the options box again.
#include <algorithm>
#include <string>

#include "app/my_app.h"
#include "input/key_bindings.h"

namespace {

enum HeadLine { kBackLine, kHoldFreeLine, kMotionLine, kDefaultsLine, kHeadLines };
constexpr int kWaitUpdates = 300;  // five seconds to press the new key, then nothing changes
constexpr int kPadButtons = 15;    // the pad buttons a port reports (Key::Pad::Menu is the last)
constexpr float kTop = 52.0f, kRowH = 13.0f;
constexpr float kNarrow = 560.0f;  // below this width the places and pad buttons leave the rows
constexpr int kWatchedButtons[] = {Btn::Up, Btn::Left, Btn::Right, Btn::Down, Btn::A,   Btn::B,
                                   Btn::X,  Btn::Y,    Btn::L1,    Btn::R1,   Btn::Back};

int LineCount() { return kHeadLines + static_cast<int>(ActionList().size()); }

bool AnyWatchedHeld(MyApp& app) {
  for (const int code : kWatchedButtons)
    if (app.PlayKeyAll(code, 1) != 0) return true;
  return false;
}

std::string KeysText(const ActionKeys& k) {
  std::string out;
  for (const int key : k.keys) {
    if (key == 0) break;
    out += (out.empty() ? "" : ", ") + KeyLabel(key);
  }
  return out.empty() ? "-" : out;
}

std::string PadsText(const ActionKeys& k) {
  std::string out;
  for (const int button : k.pads) {
    if (button < 0) break;
    out += (out.empty() ? "" : ", ") + PadLabel(button);
  }
  return out.empty() ? "-" : out;
}

// The first key or pad button held now, as a key code (pad buttons as Key::JoyKey), or 0.
int HeldInput(Platform& p) {
  for (const int key : BindableKeys())
    if (p.KeyDown(key) != 0) return key;
  for (int port = 0; port < 4; ++port)
    for (int b = 0; b < kPadButtons; ++b)
      if (p.KeyDown(Key::JoyKey(port, b)) != 0) return Key::JoyKey(port, b);
  return 0;
}

}  // namespace

bool MyApp::ControlsUsed() const {
  return controlsShown || options[Option::HoldFree] != 0 || options[Option::ReduceMotion] != 0 ||
         !(bindings == KeyBindings::Defaults());
}

void MyApp::OpenControls() {
  controlsShown = true;
  controlsOpen = 1;
  controlsCursor = kBackLine;
  controlsTop = 0;
  controlsWaiting = 0;
  // The press that opened the screen acts on nothing here.
  controlsKeyLatch = 1;
  controlsPointerLatch = 1;
  controlsSaid.clear();
}

void MyApp::CloseControls() {
  controlsOpen = 0;
  controlsWaiting = 0;
  PlaySFX(Sound::MenuMove, 1, 1, 0);
  Save();
  optionsOpen = 1;  // back to the options box, its cursor still on the way here
}

// A key or pad button pressed for the action being changed.
void MyApp::ControlsTake(int input) {
  const int action = ActionList()[std::size_t(controlsCursor - kHeadLines)].action;
  const ActionInfo& info = InfoOf(action);
  const bool pad = input >= Key::Joy0;
  const int oldKey = bindings.Key(action), oldPad = bindings.Of(action).pads[0];
  bool ok = false;
  const int button = pad ? (input - Key::Joy0) % Key::JoyStride : -1;
  const int swapped =
      pad ? bindings.BindPad(action, button, &ok) : bindings.BindKey(action, input, &ok);
  if (!ok) {
    controlsSaid = KeyLabel(input) + " keeps its own job";
    return;
  }
  const std::string name = pad ? "pad " + PadLabel(button) : KeyLabel(input);
  controlsSaid = std::string(info.name) + ": " + name;
  if (swapped >= 0) {
    const std::string gave =
        pad ? (oldPad >= 0 ? "pad " + PadLabel(oldPad) : "nothing") : KeyLabel(oldKey);
    controlsSaid += "; swapped: " + std::string(InfoOf(swapped).name) + " takes " +
                    (pad ? gave : (oldKey != 0 ? gave : "nothing"));
  }
  controlsWaiting = 0;
  controlsKeyLatch = 1;  // the new key, held, chooses nothing here
  PlaySFX(Sound::Confirm, 1, 1, 0);
}

// Waiting for the new key: first for every key to be let go, then for the first one pressed.
void MyApp::ControlsWait() {
  if (pointerDown != 0 && controlsPointerLatch == 0) {
    controlsWaiting = 0;
    controlsPointerLatch = 1;
    controlsSaid = "Nothing changed";
    return;
  }
  if (--controlsWaitTimer <= 0) {
    controlsWaiting = 0;
    controlsSaid = "Nothing changed";
    return;
  }
  const int held = HeldInput(p());
  if (controlsWaiting == 1) {
    if (held == 0) controlsWaiting = 2;
    return;
  }
  if (held != 0) ControlsTake(held);
}

void MyApp::ControlsChoose(int line) {
  PlaySFX(Sound::MenuMove, 1, 1, 0);
  controlsKeyLatch = 1;
  controlsPointerLatch = 1;
  switch (line) {
    case kBackLine:
      CloseControls();
      return;
    case kHoldFreeLine:
      options[Option::HoldFree] = options[Option::HoldFree] != 0 ? 0 : 1;
      return;
    case kMotionLine:
      options[Option::ReduceMotion] = options[Option::ReduceMotion] != 0 ? 0 : 1;
      return;
    case kDefaultsLine:
      bindings = KeyBindings::Defaults();
      controlsSaid = "Every action has its default keys and buttons again";
      return;
    default:
      controlsWaiting = 1;
      controlsWaitTimer = kWaitUpdates;
      controlsSaid = "Press the new key or pad button for " +
                     std::string(ActionList()[std::size_t(line - kHeadLines)].name);
      return;
  }
}

std::string MyApp::ControlsLine(int line) const {
  switch (line) {
    case kBackLine:
      return "<[BACK]";
    case kHoldFreeLine:
      return Keys(options[Option::HoldFree] != 0 ? "Eat and spit : press {A}, then a direction"
                                                 : "Eat and spit : hold {A} with a direction");
    case kMotionLine:
      return options[Option::ReduceMotion] != 0 ? "Reduce motion : On" : "Reduce motion : Off";
    case kDefaultsLine:
      return "Back to the default controls";
    default:
      return {};
  }
}

void MyApp::ControlsScreen() {
  // Everything beneath ignores the input while the screen is up.
  TakeInput();
  if (controlsWaiting != 0) ControlsWait();

  ResetDraw();
  SetCol(20, 30, 70, 0.95f);
  Rect(16, 8, jscrw - 32, jscrh - 16);
  SetCol(255, 255, 255, 1);
  SetSize(2);
  Text(jscrw * 0.5f, 20, "CONTROLS", 1, 1);
  SetSize(1);

  // A narrow screen (a phone held upright) gives each line two rows: the action, then its keys
  // indented, with the pad buttons of the highlighted one below the list.
  const bool narrow = jscrw < kNarrow;
  const float rowH = narrow ? 2.0f * kRowH : kRowH;
  const int count = LineCount();
  const int rows = std::max(4, static_cast<int>((jscrh - kTop - (narrow ? 58.0f : 44.0f)) / rowH));
  if (controlsCursor < controlsTop) controlsTop = controlsCursor;
  if (controlsCursor >= controlsTop + rows) controlsTop = controlsCursor - rows + 1;
  const float keysX = narrow ? 48.0f : float(int(jscrw * 0.4f));
  const float padsX = float(int(jscrw * 0.76f));
  SetCol(160, 180, 255, 1);
  if (!narrow) {
    Text(keysX, kTop - 14, "Keys", 0, 1);
    Text(padsX, kTop - 14, "Pad", 0, 1);
  }

  int chosen = -1;
  for (int line = controlsTop; line < count && line < controlsTop + rows; ++line) {
    const float y = kTop + rowH * float(line - controlsTop);
    const float keysY = narrow ? y + kRowH : y;
    const bool lit = line == controlsCursor;
    if (lit)
      SetCol(0, 180, 255, controlsWaiting != 0 ? 0.8f : 0.5f);
    else
      SetCol(0, 0, 160, 0.35f);
    if (Touch(24, y - 5, jscrw - 48, rowH - 2) != 0 && controlsPointerLatch == 0 &&
        controlsWaiting == 0) {
      controlsCursor = line;
      chosen = line;
    }
    SetCol(255, 255, 255, 1);
    if (line < kHeadLines) {
      std::string text = ControlsLine(line);
      // Narrow, the long lines break after their name.
      if (const size_t colon = text.find(" : ");
          narrow && colon != std::string::npos && text.size() * 7 > jscrw - 64)
        text.replace(colon, 3, " :\\n  ");
      Text(32, y, text, 0, 1);
      continue;
    }
    const ActionInfo& info = ActionList()[std::size_t(line - kHeadLines)];
    if (!narrow) {
      SetCol(170, 190, 230, 1);
      Text(32, y, info.group, 0, 1);
      SetCol(255, 255, 255, 1);
    }
    Text(narrow ? 32.0f : 96.0f, y, info.name, 0, 1);
    if (lit && controlsWaiting != 0) {
      SetCol(255, 240, 120, 1);
      Text(keysX, keysY, "press a key or pad button", 0, 1);
      continue;
    }
    if (narrow) SetCol(200, 220, 255, 1);
    Text(keysX, keysY, KeysText(bindings.Of(info.action)), 0, 1);
    if (!narrow) Text(padsX, y, PadsText(bindings.Of(info.action)), 0, 1);
  }

  SetCol(255, 240, 150, 1);
  std::string said = controlsSaid;
  if (said.empty() && narrow && controlsCursor >= kHeadLines)
    said = "Pad: " +
           PadsText(bindings.Of(ActionList()[std::size_t(controlsCursor - kHeadLines)].action));
  if (!said.empty()) Text(jscrw * 0.5f, jscrh - (narrow ? 44 : 30), said, 1, 1);
  SetCol(200, 220, 255, 0.8f);
  const std::string move = Keys("{Up} {Down} move   {A} or click: change"),
                    back = Keys("{Back} back   F1-F12 keep their jobs");
  if (narrow) {
    Text(jscrw * 0.5f, jscrh - 28, move, 1, 1);
    Text(jscrw * 0.5f, jscrh - 16, back, 1, 1);
  } else {
    Text(jscrw * 0.5f, jscrh - 16, move + "   " + back, 1, 1);
  }

  if (chosen >= 0) {
    ControlsChoose(chosen);
  } else if (controlsWaiting == 0 && controlsKeyLatch == 0) {
    if (PlayKeyAll(Btn::Back, 1) != 0) {
      controlsKeyLatch = 1;
      CloseControls();
    } else if (PlayKeyAll(Btn::A, 1) != 0) {
      ControlsChoose(controlsCursor);
    } else if (PlayKeyAll(Btn::Up, 1) != 0 && controlsCursor > 0) {
      --controlsCursor;
      controlsKeyLatch = 1;
      PlaySFX(Sound::MenuMove, 1, 1, 0);
    } else if (PlayKeyAll(Btn::Down, 1) != 0 && controlsCursor < count - 1) {
      ++controlsCursor;
      controlsKeyLatch = 1;
      PlaySFX(Sound::MenuMove, 1, 1, 0);
    }
  }
  if (pointerDown == 0) controlsPointerLatch = 0;
  if (!AnyWatchedHeld(*this)) controlsKeyLatch = 0;
  ResetDraw();
}
