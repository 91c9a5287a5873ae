// The practice bests in the saved state: a block of their own after the score blocks, written only
// once a best is kept, so a save from a program that never practised is the same as before. An
// older program reads the blocks it knows and never looks past them; this one reads a save without
// the block as "no best yet". The block: a mark, the number of rooms n, n times (room, moves,
// updates), then its check value. A damaged block loses the bests and nothing else.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/my_app.h"
#include "levels/level_table.h"
#include "save/saved_number.h"

namespace {

constexpr int kMark = 8101;  // says the block is practice bests, in this form
constexpr std::size_t kMaxTokens = 3 + 3 * PracticeState::kTableRooms;

constexpr std::uint32_t Weight(int i) { return std::uint32_t(3 * i + 11); }

// Room numbers as a player reads them: 11 for 1-1 ... 95 for 9-5.
int RoomKey(int room) { return (room / kLevelsPerPack + 1) * 10 + room % kLevelsPerPack + 1; }

int RoomOfKey(int key) {
  const int pack = key / 10, level = key % 10;
  if (pack < 1 || pack > kPacks || level < 1 || level > kLevelsPerPack) return -1;
  return PracticeState::RoomIndex(pack, level);
}

}  // namespace

std::string MyApp::PracticeSaveBlock() const {
  std::vector<int> values;
  for (int room = 0; room < PracticeState::kTableRooms; ++room) {
    const PracticeBest& b = practice.best[room];
    if (b.moves <= 0 && b.frames <= 0) continue;
    values.insert(values.end(), {RoomKey(room), b.moves, b.frames});
  }
  if (values.empty()) return {};
  values.insert(values.begin(), {kMark, static_cast<int>(values.size() / 3)});
  return CheckedBlock(values, Weight);
}

PracticeBlockRead ReadPracticeBlock(std::string_view saved, int tokensRead, PracticeBests& out) {
  out.fill(PracticeBest{});
  // The tokens after the blocks already read, as far as the longest block goes.
  const std::vector<std::string_view> tokens = TokensAfter(saved, tokensRead, kMaxTokens + 1);
  if (tokens.empty() || ReadSavedNumber(tokens[0]).value != kMark)
    return PracticeBlockRead::kAbsent;  // an older save

  auto fail = [&out] {
    out.fill(PracticeBest{});
    return PracticeBlockRead::kDamaged;
  };
  if (tokens.size() < 3) return fail();
  const SavedNumber count = ReadSavedNumber(tokens[1]);
  if (!count.sound || count.value < 1 || count.value > PracticeState::kTableRooms ||
      tokens.size() < std::size_t(3 + 3 * count.value))
    return fail();
  std::uint32_t sum = std::uint32_t(kMark) * Weight(0) + std::uint32_t(count.value) * Weight(1);
  for (int i = 0; i < count.value; ++i) {
    int v[3];
    for (int j = 0; j < 3; ++j) {
      const int place = 2 + 3 * i + j;
      const SavedNumber n = ReadSavedNumber(tokens[place]);
      if (!n.sound || n.value < 0) return fail();
      v[j] = n.value;
      sum += std::uint32_t(n.value) * Weight(place);
    }
    const int room = RoomOfKey(v[0]);
    if (room < 0) return fail();
    out[room] = PracticeBest{v[1], v[2]};
  }
  const SavedNumber check = ReadSavedNumber(tokens[2 + 3 * count.value]);
  if (!check.sound || check.value != std::int32_t(sum)) return fail();
  return PracticeBlockRead::kRead;
}

int PracticeBlockEnd(std::string_view saved, int tokensRead) {
  const std::vector<std::string_view> t = TokensAfter(saved, tokensRead, 2);
  if (t.size() < 2 || ReadSavedNumber(t[0]).value != kMark) return tokensRead;
  const SavedNumber count = ReadSavedNumber(t[1]);
  if (!count.sound || count.value < 1 || count.value > PracticeState::kTableRooms)
    return tokensRead;
  return tokensRead + 3 + 3 * count.value;
}

void MyApp::LoadPracticeBlock(std::string_view saved, int tokensRead) {
  switch (ReadPracticeBlock(saved, tokensRead, practice.best)) {
    case PracticeBlockRead::kAbsent:
      break;
    case PracticeBlockRead::kDamaged:
      p().Print("Practice Checksum Invalid");
      break;
    case PracticeBlockRead::kRead:
      p().Print("Practice Loaded");
      break;
  }
}

void MergePracticeBests(const PracticeBests& other, PracticeBests& ours) {
  auto fewer = [](int a, int b) { return a <= 0 ? b : (b <= 0 ? a : std::min(a, b)); };
  for (std::size_t room = 0; room < ours.size(); ++room) {
    ours[room].moves = fewer(ours[room].moves, other[room].moves);
    ours[room].frames = fewer(ours[room].frames, other[room].frames);
  }
}
