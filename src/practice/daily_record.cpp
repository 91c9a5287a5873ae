/*
 * Updates the record of daily clears, merges two copies of it, and turns it into a block of
 * numbers ended by '|' and back. The block opens with kMark and closes with Sum over the mark and
 * the five values, so writer and reader must agree on order and weights.
 */
#include "practice/daily_record.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "save/saved_number.h"

namespace {

constexpr int kMark = 8102;  // says the block is the room of the day's, in this form
constexpr int kValues = 5;

constexpr std::uint32_t Weight(int i) { return std::uint32_t(7 * i + 17); }

// Added up unsigned, so large values wrap instead of overflowing; weights that differ by place
// (17, 24, 31...) make the order count.
int Sum(const int (&v)[kValues + 1]) {
  std::uint32_t sum = 0;
  for (int i = 0; i <= kValues; ++i) sum += std::uint32_t(v[i]) * Weight(i);
  return std::int32_t(sum);
}

}  // namespace

void DailyRecord::Cleared(int day, int moves, int frames) {
  if (bestDay != day) {
    bestDay = day;
    bestMoves = bestFrames = 0;
  }
  if (bestMoves <= 0 || moves < bestMoves) bestMoves = moves;
  if (bestFrames <= 0 || frames < bestFrames) bestFrames = frames;
  if (lastDay == day) return;
  // Reached once per new day: with lastDay 100, day 101 adds one and day 103 starts again at 1.
  streak = lastDay > 0 && day - lastDay == 1 ? streak + 1 : 1;
  lastDay = day;
}

void MergeDailyRecords(const DailyRecord& other, DailyRecord& ours) {
  if (other.bestDay > ours.bestDay) {
    ours.bestDay = other.bestDay;
    ours.bestMoves = other.bestMoves;
    ours.bestFrames = other.bestFrames;
  } else if (other.bestDay == ours.bestDay) {
    // Zero or less means no value yet, so it must not win as the smaller number.
    auto fewer = [](int a, int b) { return a <= 0 ? b : (b <= 0 ? a : std::min(a, b)); };
    ours.bestMoves = fewer(ours.bestMoves, other.bestMoves);
    ours.bestFrames = fewer(ours.bestFrames, other.bestFrames);
  }
  if (other.lastDay <= 0 || other.streak <= 0) return;
  if (ours.lastDay <= 0 || ours.streak <= 0) {
    ours.lastDay = other.lastDay;
    ours.streak = other.streak;
    return;
  }
  const DailyRecord later = other.lastDay > ours.lastDay ? other : ours;
  const DailyRecord earlier = other.lastDay > ours.lastDay ? ours : other;
  // Each run is days cleared one after another up to its last day: where the earlier run reaches
  // the day before the later's first, the two are one run.
  const long long laterFirst = static_cast<long long>(later.lastDay) - later.streak + 1,
                  earlierFirst = static_cast<long long>(earlier.lastDay) - earlier.streak + 1;
  // Say the later run is days 108 to 110: an earlier run of 103 to 107 joins it for a streak of 8,
  // while one ending on 106 leaves it at 3.
  const long long first =
      earlier.lastDay >= laterFirst - 1 ? std::min(laterFirst, earlierFirst) : laterFirst;
  ours.lastDay = later.lastDay;
  ours.streak = static_cast<int>(std::min<long long>(later.lastDay - first + 1, INT_MAX));
}

std::string DailySaveBlock(const DailyRecord& r) {
  if (r == DailyRecord{}) return {};
  const int v[kValues + 1] = {kMark, r.bestDay, r.bestMoves, r.bestFrames, r.lastDay, r.streak};
  std::string out;
  for (int x : v) out += std::to_string(x) + "|";
  return out + std::to_string(Sum(v)) + "|";
}

DailyBlockRead ReadDailyBlock(std::string_view saved, int tokensRead, DailyRecord& out) {
  out = DailyRecord{};
  const std::vector<std::string_view> t = TokensAfter(saved, tokensRead, kValues + 2);
  // The first token alone tells absent from damaged: after the mark, anything that does not fit is
  // damage.
  if (t.empty() || ReadSavedNumber(t[0]).value != kMark) return DailyBlockRead::kAbsent;
  if (t.size() < kValues + 2) return DailyBlockRead::kDamaged;
  int v[kValues + 1];
  for (int i = 0; i <= kValues; ++i) {
    const SavedNumber n = ReadSavedNumber(t[static_cast<size_t>(i)]);
    if (!n.sound || n.value < 0) return DailyBlockRead::kDamaged;
    v[i] = n.value;
  }
  // Read apart from the values, since a wrapped sum may rightly be negative.
  const SavedNumber check = ReadSavedNumber(t[kValues + 1]);
  if (!check.sound || check.value != Sum(v)) return DailyBlockRead::kDamaged;
  out = DailyRecord{v[1], v[2], v[3], v[4], v[5]};
  return DailyBlockRead::kRead;
}
