// What a copy of the game could not save while another copy held the lock: the saved string it
// would have written; a line break and the results it filed since its last save, as "filed|" and
// for each of the eight packs the number of them and the results, each followed by "|"; then a
// line break and the results of its own packs still to be written into own-results.txt, as
// "own|" and pairs of pack key and result, each followed by "|". A copy that gets the lock files
// those results once, with the badges, practice bests and record of the room of the day the kept
// string holds; the options stay those of the copy that saves.
#include <string>
#include <string_view>

#include "app/my_app.h"
#include "save/saved_number.h"
#include "save/score_lists.h"
#include "save/score_table.h"
#include "save/stored_blocks.h"

namespace {

constexpr std::string_view kFiledMark = "filed|";
constexpr std::string_view kOwnMark = "own|";

std::string_view TakeKeptLine(std::string_view& text) {
  const std::size_t end = text.find('\n');
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  return line;
}

// The next "|"-ended field of `line`, taken off its front; false when there is none.
bool NextField(std::string_view& line, std::string_view& field) {
  const std::size_t bar = line.find('|');
  if (bar == std::string_view::npos) return false;
  field = line.substr(0, bar);
  line.remove_prefix(bar + 1);
  return true;
}

bool NextNumber(std::string_view& line, int& value) {
  std::string_view field;
  if (!NextField(line, field)) return false;
  const SavedNumber v = ReadSavedNumber(field);
  value = v.value;
  return v.sound;
}

// The results of a kept text's second line; false when it is not one, whole.
bool ReadFiledLine(std::string_view line, int (&filed)[8][10], int (&count)[8]) {
  if (line.substr(0, kFiledMark.size()) != kFiledMark) return false;
  line.remove_prefix(kFiledMark.size());
  for (int pack = 0; pack < 8; ++pack) {
    if (!NextNumber(line, count[pack]) || count[pack] < 0 || count[pack] > 10) return false;
    for (int i = 0; i < count[pack]; ++i)
      if (!NextNumber(line, filed[pack][i])) return false;
  }
  return line.empty();
}

}  // namespace

std::string MyApp::KeptStateText(const std::string& saved) const {
  std::string out = saved + "\n" + std::string(kFiledMark);
  for (int pack = 0; pack < 8; ++pack) {
    out += std::to_string(filedCount[pack]) + "|";
    for (int i = 0; i < filedCount[pack]; ++i) out += std::to_string(filedResults[pack][i]) + "|";
  }
  out += "\n" + std::string(kOwnMark);
  for (const auto& [key, result] : ownPending) out += key + "|" + std::to_string(result) + "|";
  return out;
}

void MyApp::FileKeptState(std::string_view text, StoredBlocks& disk, bool saving) {
  const std::string_view saved = TakeKeptLine(text);
  int filed[8][10], count[8];
  if (!ReadFiledLine(TakeKeptLine(text), filed, count)) return;
  StoredBlocks kept;
  ReadStoredBlocks(saved, kept);
  if (kept.badgesRead)
    for (int i = 0; i < 256; ++i) badgeFlags[i] = badgeFlags[i] || kept.badgeFlags[i];
  PracticeBests bests;
  if (ReadPracticeBlock(saved, kept.tokensRead, bests) == PracticeBlockRead::kRead)
    MergePracticeBests(bests, practice.best);
  DailyRecord day;
  if (ReadDailyBlock(saved, DailyBlockStart(saved, kept.tokensRead), day) == DailyBlockRead::kRead)
    MergeDailyRecords(day, generated.record);
  // Into the lists on disk, which the merge then takes; where the disk has none, into ours.
  for (int pack = 0; pack < 8; ++pack) {
    int* best = disk.packRead[pack] ? disk.best[pack] : scoreTable + ScoreTable::BestOf(pack + 1);
    int* recent =
        disk.packRead[pack] ? disk.recent[pack] : scoreTable + ScoreTable::RecentOf(pack + 1);
    for (int i = 0; i < count[pack]; ++i) {
      FileBestResult(best, filed[pack][i]);
      FileRecentResult(recent, filed[pack][i]);
    }
  }
  // Own packs' results: this copy writes them with its own, or keeps them if it cannot.
  std::string_view own = TakeKeptLine(text);
  if (!saving || own.substr(0, kOwnMark.size()) != kOwnMark) return;
  own.remove_prefix(kOwnMark.size());
  std::string_view key;
  int result = 0;
  while (NextField(own, key) && NextNumber(own, result))
    if (key.size() == 8 && result >= 0 && result <= 5)
      ownPending.push_back({std::string(key), result});
}
