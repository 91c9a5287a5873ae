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

 private:
  static bool Valid(int key) { return key >= 0 && key < kKeys; }
  std::array<int, kKeys> holds_{};
  std::array<int, kKeys> pending_{};
  std::array<int, kKeys> hits_{};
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
