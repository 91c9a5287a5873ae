// The save merge: whatever another copy left on disk, or kept beside it, this copy's badges and
// its new results stay after the merge, and what it then saves loads back to the state it merged.
#include <algorithm>

#include "app/my_app.h"
#include "app/settings.h"
#include "fake_platform.h"
#include "fuzz_input.h"
#include "save/score_lists.h"
#include "save/score_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FakePlatform fake;
  MyApp app(fake);
  app.Load();
  // This copy's own progress: a badge and two new results of pack 2.
  app.badgeFlags[7] = true;
  int* best = app.scoreTable + ScoreTable::BestOf(2);
  for (int result : {4, 2}) {
    FileBestResult(best, result);
    FileRecentResult(app.scoreTable + ScoreTable::RecentOf(2), result);
    app.NoteFiledResult(2, result);
  }
  // The bytes as the save on disk, and as a text a copy kept beside it.
  const std::string bytes(FuzzText(data, size));
  app.MergeStoredState(bytes, {bytes, fake.savedState + "\n" + bytes});
  FUZZ_CHECK(app.badgeFlags[7]);
  FUZZ_CHECK(std::is_sorted(best, best + 10, [](int a, int b) { return a > b; }));
  // A result of ours is out of the list only when ten better ones are in it.
  for (int result : {4, 2})
    FUZZ_CHECK(std::find(best, best + 10, result) != best + 10 || best[9] >= result);
  fake.savedState.clear();
  app.Save();
  const std::string saved = fake.savedState;
  MyApp again(fake);
  again.Load();
  FUZZ_CHECK(std::equal(best, best + 10, again.scoreTable + ScoreTable::BestOf(2)));
  FUZZ_CHECK(std::equal(app.badgeFlags, app.badgeFlags + 256, again.badgeFlags));
  return 0;
}
