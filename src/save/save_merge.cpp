// Two copies of the game on one save: before writing, each takes what the other left on disk and
// files its own new results into it, so no result, badge, practice best or record of the room of
// the day of either copy is lost, whatever the order of their saves. The options are this copy's.
#include <algorithm>
#include <functional>

#include "app/my_app.h"
#include "save/score_lists.h"
#include "save/score_table.h"
#include "save/stored_blocks.h"

void MyApp::NoteFiledResult(int pack, int result) {
  if (pack < 1 || pack > 8) return;
  int* filed = filedResults[pack - 1];
  int& count = filedCount[pack - 1];
  if (count == 10) {  // only the ten newest can show in the recent list
    std::copy(filed + 1, filed + 10, filed);
    --count;
  }
  filed[count++] = result;
}

void MyApp::ForgetFiledResults() { std::fill(filedCount, filedCount + 8, 0); }

void MyApp::MergeStoredState(const std::string& stored, const std::vector<std::string>& kept) {
  if (stored.empty() && kept.empty()) return;
  StoredBlocks disk;
  ReadStoredBlocks(stored, disk);
  // Best first, as every list this program writes is: a list put together by hand is put right.
  for (auto& best : disk.best) std::sort(best, best + 10, std::greater<>());
  for (const std::string& text : kept) FileKeptState(text, disk, true);
  if (disk.badgesRead)
    for (int i = 0; i < 256; ++i) badgeFlags[i] = badgeFlags[i] || disk.badgeFlags[i];
  for (int pack = 0; pack < 8; ++pack) {
    if (!disk.packRead[pack]) continue;  // nothing sound there: ours stand
    int* best = disk.best[pack];
    int* recent = disk.recent[pack];
    for (int i = 0; i < filedCount[pack]; ++i) {
      FileBestResult(best, filedResults[pack][i]);
      FileRecentResult(recent, filedResults[pack][i]);
    }
    // A best result of ours the disk lacks (a save put back from elsewhere) is filed as well.
    int* ours = scoreTable + ScoreTable::BestOf(pack + 1);
    bool matched[10] = {};
    int missing[10];
    int missingCount = 0;
    for (int k = 0; k < 10; ++k) {
      int j = 0;
      while (j < 10 && (matched[j] || best[j] != ours[k])) ++j;
      if (j < 10) {
        matched[j] = true;
      } else {
        missing[missingCount++] = ours[k];
      }
    }
    for (int i = 0; i < missingCount; ++i) FileBestResult(best, missing[i]);
    std::copy(best, best + 10, ours);
    std::copy(recent, recent + 10, scoreTable + ScoreTable::RecentOf(pack + 1));
  }
  PracticeBests diskBests;
  if (ReadPracticeBlock(stored, disk.tokensRead, diskBests) == PracticeBlockRead::kRead)
    MergePracticeBests(diskBests, practice.best);
  DailyRecord diskDay;
  if (ReadDailyBlock(stored, DailyBlockStart(stored, disk.tokensRead), diskDay) ==
      DailyBlockRead::kRead)
    MergeDailyRecords(diskDay, generated.record);
}
