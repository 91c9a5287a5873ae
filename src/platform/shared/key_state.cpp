/*
 * Merges several sources into one state per key. Presses gather in pending_ and count as hits only
 * once BeginUpdate moves them over, replacing those of the update before. KeySource passes on only
 * changes, so each source's Press is followed by at most one Release.
 */
#include "platform/shared/key_state.h"

#include "platform/platform.h"

void KeyState::Press(int key) {
  if (!Valid(key)) return;
  // Another source already holds the key: the hold is counted, but it is no new press.
  if (holds_[key]++ != 0) return;
  ++pending_[key];
  if (holds_[Key::Shift] > 0) pendingWith_[key] |= kShiftHeld;
  if (holds_[Key::Control] > 0) pendingWith_[key] |= kControlHeld;
}

void KeyState::Release(int key) {
  if (Valid(key) && holds_[key] > 0) --holds_[key];
}

void KeyState::BeginUpdate() {
  hits_ = pending_;
  pending_.fill(0);
  hitWith_ = pendingWith_;
  pendingWith_.fill(0);
}

bool KeyState::HitHolding(int key, int modifier) const {
  if (Hit(key) == 0 || (modifier != Key::Shift && modifier != Key::Control)) return false;
  return (hitWith_[key] & (modifier == Key::Shift ? kShiftHeld : kControlHeld)) != 0;
}

bool KeyState::HitWith(int key, int modifier) const {
  return HitHolding(key, modifier) || (Hit(key) > 0 && Hit(modifier) > 0);
}

void KeySource::Set(KeyState& keys, int key, bool down) {
  if (key < 0 || key >= KeyState::kKeys || down_[key] == down) return;
  down_[key] = down;
  if (down) {
    keys.Press(key);
  } else {
    keys.Release(key);
  }
}

void KeySource::ReleaseAll(KeyState& keys) {
  for (int k = 0; k < KeyState::kKeys; ++k) Set(keys, k, false);
}
