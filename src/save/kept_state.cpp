// What a copy of the game could not save while another copy held the lock: the saved string it
// would have written, a line break, then the results it filed since its last save, as
// "filed|" and for each of the eight packs the number of them and the results, each followed by
// "|". A copy that gets the lock files those results into the save once, with the badges and
// practice bests the kept string holds; the options stay those of the copy that saves.
#include <string>
#include <string_view>

#include "app/my_app.h"
#include "save/saved_number.h"
#include "save/score_lists.h"
#include "save/score_table.h"
#include "save/stored_blocks.h"

namespace {

constexpr std::string_view kFiledMark = "filed|";

// The results of a kept text's second line; false when it is not one, whole.
bool ReadFiledLine(std::string_view line, int (&filed)[8][10], int (&count)[8]) {
  if (line.substr(0, kFiledMark.size()) != kFiledMark) return false;
  line.remove_prefix(kFiledMark.size());
  auto next = [&line](int& value) {
    const std::size_t bar = line.find('|');
    if (bar == std::string_view::npos) return false;
    const SavedNumber v = ReadSavedNumber(line.substr(0, bar));
    line.remove_prefix(bar + 1);
    value = v.value;
    return v.sound;
  };
  for (int pack = 0; pack < 8; ++pack) {
    if (!next(count[pack]) || count[pack] < 0 || count[pack] > 10) return false;
    for (int i = 0; i < count[pack]; ++i)
      if (!next(filed[pack][i])) return false;
  }
  return line.empty() || line == "\n";
}

}  // namespace

std::string MyApp::KeptStateText(const std::string& saved) const {
  std::string out = saved + "\n" + std::string(kFiledMark);
  for (int pack = 0; pack < 8; ++pack) {
    out += std::to_string(filedCount[pack]) + "|";
    for (int i = 0; i < filedCount[pack]; ++i) out += std::to_string(filedResults[pack][i]) + "|";
  }
  return out;
}

void MyApp::FileKeptState(std::string_view text, StoredBlocks& disk) {
  const std::size_t lineEnd = text.find('\n');
  if (lineEnd == std::string_view::npos) return;
  int filed[8][10], count[8];
  if (!ReadFiledLine(text.substr(lineEnd + 1), filed, count)) return;
  const std::string_view saved = text.substr(0, lineEnd);
  StoredBlocks kept;
  ReadStoredBlocks(saved, kept);
  if (kept.badgesRead)
    for (int i = 0; i < 256; ++i) badgeFlags[i] = badgeFlags[i] || kept.badgeFlags[i];
  PracticeBests bests;
  if (ReadPracticeBlock(saved, kept.tokensRead, bests) == PracticeBlockRead::kRead)
    MergePracticeBests(bests, practice.best);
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
}
