// Held keys and press counts, merged from every input source (keyboard, pads, pointer, script).
#pragma once

#include <array>

class KeyState {
 public:
  static constexpr int kKeys = 512;

  // A source reports one of its keys going down or up. Sources track their own state, so a
  // key held by two sources (both Control keys, a scripted and a real press) stays down until
  // both let go; a press counts only when the key was up.
  void Press(int key);
  void Release(int key);

  // Called just before each update: the presses since the previous update become KeyHit.
  void BeginUpdate();

  // Held now, or pressed since the previous update: a tap pressed and released between two
  // updates still counts as held for one update, so the game never misses it.
  int Down(int key) const { return Valid(key) && (holds_[key] > 0 || hits_[key] > 0) ? 1 : 0; }
  int Hit(int key) const { return Valid(key) ? hits_[key] : 0; }
  // Pressed since the previous update with `modifier` (Key::Shift or Key::Control) held at the
  // press, or pressed itself since then.
  bool HitWith(int key, int modifier) const;
  // Pressed since the previous update while `modifier` was held (the recorder's order of lines).
  bool HitHolding(int key, int modifier) const;

 private:
  static bool Valid(int key) { return key >= 0 && key < kKeys; }
  std::array<int, kKeys> holds_{};
  std::array<int, kKeys> pending_{};
  std::array<int, kKeys> hits_{};
  // The modifiers held at a key's presses (kShiftHeld, kControlHeld), pending and of this update.
  static constexpr unsigned char kShiftHeld = 1, kControlHeld = 2;
  std::array<unsigned char, kKeys> pendingWith_{};
  std::array<unsigned char, kKeys> hitWith_{};
};

// One source's own view of its keys, so repeated downs or stray ups never unbalance KeyState.
class KeySource {
 public:
  void Set(KeyState& keys, int key, bool down);
  void ReleaseAll(KeyState& keys);
  bool IsDown(int key) const { return key >= 0 && key < KeyState::kKeys && down_[key]; }

 private:
  std::array<bool, KeyState::kKeys> down_{};
};
