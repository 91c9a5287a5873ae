/*
 * Counts how many sources hold each key and gathers new presses apart, so they become visible
 * together when BeginUpdate runs.
 */
#include "platform/shared/key_state.h"

void KeyState::Press(int key) {
  if (!Valid(key)) return;
  if (holds_[key]++ == 0) ++pending_[key];
}

void KeyState::Release(int key) {
  if (Valid(key) && holds_[key] > 0) --holds_[key];
}

void KeyState::BeginUpdate() {
  // Replaces rather than adds, so a hit lasts one update.
  hits_ = pending_;
  pending_.fill(0);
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
