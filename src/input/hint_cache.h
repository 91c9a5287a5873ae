// Key hints kept once written: the text of a hint with the player's keys is worked out again only
// when the keys change, so that a screen that shows its keys every update builds no string then.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "input/key_bindings.h"

class HintCache {
 public:
  // HintText(keys, hint), kept. The text stays as it is until a later call with other keys, or
  // with more hints than the cache keeps, writes over it.
  const std::string& Text(const KeyBindings& keys, std::string_view hint) {
    if (!(keys == keys_)) {
      keys_ = keys;
      count_ = 0;
    }
    for (int i = 0; i < count_; ++i)
      if (made_[i].hint == hint) return made_[i].text;
    Made& m = made_[count_ < kHints ? count_++ : next_++ % kHints];
    m.hint.assign(hint);
    m.text = HintText(keys, hint);
    return m.text;
  }

 private:
  static constexpr int kHints = 16;  // more than any screen shows at once
  struct Made {
    std::string hint, text;
  };
  KeyBindings keys_;  // the keys the texts were written with
  std::array<Made, kHints> made_{};
  int count_ = 0;
  int next_ = 0;  // the entry written over when all are taken
};
