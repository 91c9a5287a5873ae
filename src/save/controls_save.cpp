// The player's own controls in the saved state: a block of their own after the practice bests
// (or after the score blocks when there are none), written only while some action differs from
// its default, so a save with the first controls is the same as before. An older program reads
// the blocks it knows and never looks past them; this one reads a save without the block as the
// default controls. The block: a mark, the number of actions n, n times (action, four keys, three
// pad buttons), then its check value. A damaged block gives the default controls and loses
// nothing else.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/my_app.h"
#include "save/saved_number.h"
#include "save/stored_blocks.h"

namespace {

constexpr int kControlsMark = 8202;  // says the block is the player's controls, in this form
constexpr std::size_t kMaxControlTokens = 3 + KeyBindings::kEntryNumbers * Bind::kCount;

constexpr std::uint32_t ControlsWeight(int i) { return std::uint32_t(5 * i + 13); }

}  // namespace

std::string MyApp::ControlsSaveBlock() const {
  std::vector<int> values = bindings.Changed();
  if (values.empty()) return {};
  values.insert(values.begin(),
                {kControlsMark, static_cast<int>(values.size()) / KeyBindings::kEntryNumbers});
  return CheckedBlock(values, ControlsWeight);
}

int ControlsBlockEnd(std::string_view saved, int tokensRead) {
  const std::vector<std::string_view> t = TokensAfter(saved, tokensRead, 2);
  if (t.size() < 2 || ReadSavedNumber(t[0]).value != kControlsMark) return tokensRead;
  const SavedNumber count = ReadSavedNumber(t[1]);
  if (!count.sound || count.value < 1 || count.value > Bind::kCount) return tokensRead;
  return tokensRead + 3 + count.value * KeyBindings::kEntryNumbers;
}

void MyApp::LoadControlsBlock(std::string_view saved, int tokensRead) {
  bindings = KeyBindings::Defaults();
  const std::vector<std::string_view> tokens =
      TokensAfter(saved, tokensRead, kMaxControlTokens + 1);
  if (tokens.empty() || ReadSavedNumber(tokens[0]).value != kControlsMark) return;  // older

  auto damaged = [this] {
    bindings = KeyBindings::Defaults();
    p().Print("Controls Checksum Invalid");
  };
  const SavedNumber count = tokens.size() >= 2 ? ReadSavedNumber(tokens[1]) : SavedNumber{0, false};
  const std::size_t numbers = std::size_t(count.value) * KeyBindings::kEntryNumbers;
  if (!count.sound || count.value < 1 || count.value > Bind::kCount || tokens.size() < 3 + numbers)
    return damaged();
  std::uint32_t sum = std::uint32_t(kControlsMark) * ControlsWeight(0) +
                      std::uint32_t(count.value) * ControlsWeight(1);
  std::vector<int> values;
  for (std::size_t i = 0; i < numbers; ++i) {
    const SavedNumber n = ReadSavedNumber(tokens[2 + i]);
    if (!n.sound) return damaged();
    values.push_back(n.value);
    sum += std::uint32_t(n.value) * ControlsWeight(static_cast<int>(2 + i));
  }
  const SavedNumber check = ReadSavedNumber(tokens[2 + numbers]);
  if (!check.sound || check.value != std::int32_t(sum) || !bindings.ReadChanged(values))
    return damaged();
  p().Print("Controls Loaded");
}
