// Keyboard, mouse, finger touches and typed characters.
#include "platform/sdl/input/input_devices.h"

#include "platform/platform.h"
#include "platform/sdl/input/keyboard_map.h"

namespace {

// Characters the text queue also reports for editing keys.
int CharForKey(SDL_Scancode s) {
  switch (s) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return 13;
    case SDL_SCANCODE_BACKSPACE:
      return 8;
    case SDL_SCANCODE_TAB:
      return 9;
    case SDL_SCANCODE_ESCAPE:
      return 27;
    case SDL_SCANCODE_DELETE:
      return 127;
    default:
      return 0;
  }
}

}  // namespace

// True means the event was of an input kind, even if it changed nothing, such as a repeat or a
// finger without a slot. Kinds not listed here go on to HandlePadEvent, whose answer is returned.
bool InputDevices::HandleEvent(const SDL_Event& e, float pixelsPerPoint, int deviceWidth,
                               int deviceHeight) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const SDL_Scancode s = e.key.keysym.scancode;
      if (s < 0 || s >= SDL_NUM_SCANCODES) return true;
      const bool down = e.type == SDL_KEYDOWN;
      // SDL sends no text event for these editing keys, so their characters are queued from the
      // key press itself, once per press and not on repeats.
      if (down && e.key.repeat == 0 && keyboardEnabled_) PushChar(CharForKey(s));
      if (scancodeDown_[s] == down) return true;  // key repeat, or an up we never saw go down
      scancodeDown_[s] = down;
      const int code = KeyCodeForScancode(s);
      if (code == 0) return true;
      // Two physical keys may share a code (both Shifts): count holds per scancode.
      if (down) {
        keys_.Press(code);
      } else {
        keys_.Release(code);
      }
      return true;
    }
    case SDL_TEXTINPUT:
      if (keyboardEnabled_) TypeText(e.text.text);
      return true;
    case SDL_MOUSEMOTION:
      // SDL can also report touches as mouse events; those are dropped, since slot 0 belongs to
      // the real mouse.
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
      touchX_[0] = e.motion.x * pixelsPerPoint;
      touchY_[0] = e.motion.y * pixelsPerPoint;
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
      touchX_[0] = e.button.x * pixelsPerPoint;
      touchY_[0] = e.button.y * pixelsPerPoint;
      // The left button holds two keys at once, so code that asks for the mouse and code that asks
      // for touch 0 both see it.
      mouse_.Set(keys_, Key::Mouse, e.type == SDL_MOUSEBUTTONDOWN);
      mouse_.Set(keys_, Key::Touch0, e.type == SDL_MOUSEBUTTONDOWN);
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // A finger keeps its slot from down to up, so lifting one finger does not renumber the
      // others. A new finger takes the lowest free slot from 1 up.
      auto found = fingerSlots_.find(e.tfinger.fingerId);
      int slot = found == fingerSlots_.end() ? -1 : found->second;
      if (slot < 0 && e.type == SDL_FINGERDOWN) {
        for (int i = 1; i < kTouches && slot < 0; ++i)
          if (!fingers_.IsDown(Key::Touch0 + i)) slot = i;
        if (slot < 0) return true;  // more fingers than slots
        fingerSlots_[e.tfinger.fingerId] = slot;
      }
      if (slot < 0) return true;
      // SDL gives finger positions as fractions of the window: 0.5 on a device 1280 wide is 640.
      touchX_[slot] = e.tfinger.x * deviceWidth;
      touchY_[slot] = e.tfinger.y * deviceHeight;
      if (e.type == SDL_FINGERUP) {
        fingers_.Set(keys_, Key::Touch0 + slot, false);
        fingerSlots_.erase(e.tfinger.fingerId);
      } else {
        fingers_.Set(keys_, Key::Touch0 + slot, true);
      }
      return true;
    }
    default:
      return HandlePadEvent(e);
  }
}

// Clearing scancodeDown_ as well makes HandleEvent ignore a key up that still arrives later, so no
// key is released twice. A code held by two physical keys is released once for each, matching its
// presses.
void InputDevices::ReleaseKeyboard() {
  for (int s = 0; s < SDL_NUM_SCANCODES; ++s) {
    if (!scancodeDown_[s]) continue;
    scancodeDown_[s] = false;
    const int code = KeyCodeForScancode(s);
    if (code != 0) keys_.Release(code);
  }
}

void InputDevices::MoveTouch(int i, float x, float y) {
  if (i < 0 || i >= kTouches) return;
  touchX_[i] = x;
  touchY_[i] = y;
}

// Typed text and editing keys both pass through here, so the queue and the log hold the same
// characters in the same order. The 0 that CharForKey gives for other keys is dropped.
void InputDevices::PushChar(int c) {
  if (c <= 0 || !keyboardEnabled_) return;
  chars_.push_back(c);
  if (typedLog_ == nullptr) return;
  // Back to UTF-8, which TypeText decodes to the same code point.
  if (c < 0x80) {
    typedLog_->push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    // Code point 0xe9 becomes the bytes 0xc3 0xa9: its upper bits go in the first byte, its low
    // six in the second.
    typedLog_->push_back(static_cast<char>(0xc0 | (c >> 6)));
    typedLog_->push_back(static_cast<char>(0x80 | (c & 0x3f)));
  } else if (c < 0x10000) {
    typedLog_->push_back(static_cast<char>(0xe0 | (c >> 12)));
    typedLog_->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3f)));
    typedLog_->push_back(static_cast<char>(0x80 | (c & 0x3f)));
  } else {
    typedLog_->push_back(static_cast<char>(0xf0 | (c >> 18)));
    typedLog_->push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3f)));
    typedLog_->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3f)));
    typedLog_->push_back(static_cast<char>(0x80 | (c & 0x3f)));
  }
}

void InputDevices::TypeText(const std::string& utf8) {
  // Decode UTF-8 to code points; a malformed byte stands for itself.
  for (size_t i = 0; i < utf8.size();) {
    const unsigned char b = static_cast<unsigned char>(utf8[i]);
    // The high bits of the first byte give the length: 110 means two bytes, 1110 three, 11110
    // four. Anything else is taken as one byte.
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    // A sequence cut off by the end of the string is read byte by byte, so the loop below never
    // reads past it.
    if (i + len > utf8.size()) len = 1;
    // The mask drops the length bits: 0xc3 with length 2 leaves 3, and a following 0xa9 makes 3 *
    // 64 + 0x29 = 0xe9.
    int c = len == 1 ? b : b & (0x7f >> len);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      const unsigned char n = static_cast<unsigned char>(utf8[i + k]);
      ok = ok && (n >> 6) == 2;
      c = (c << 6) | (n & 0x3f);
    }
    // Only the first byte is used up, so a good character right after a broken sequence is still
    // decoded.
    if (!ok) {
      c = b;
      len = 1;
    }
    PushChar(c);
    i += len;
  }
}

int InputDevices::GetChar() {
  // 0 can only mean an empty queue, because PushChar refuses it.
  if (chars_.empty()) return 0;
  const int c = chars_.front();
  chars_.pop_front();
  return c;
}

void InputDevices::SetKeyboardEnabled(bool enabled) {
  keyboardEnabled_ = enabled;
  // Characters not yet read are dropped, so they cannot turn up when typing is enabled again.
  if (!enabled) chars_.clear();
  // Before SDL's video is up only the flag changes, and TypeText still works by it.
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    if (enabled) {
      SDL_StartTextInput();
    } else {
      SDL_StopTextInput();
    }
  }
}
