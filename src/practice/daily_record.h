// The room of the day in the saved state: the best clear of the day last played and how many days
// in a row the player has cleared the day's room. A block of its own after every other block
// (after the practice bests and the controls), so
// an older program, which never reads past the blocks it knows, ignores it, and a save without it
// reads as no day cleared yet. The block: a mark, the day of the best (days since 1970-01-01),
// its moves and updates, the last day cleared, the days in a row up to it, then its check value.
#pragma once

#include <string>
#include <string_view>

struct DailyRecord {
  int bestDay = 0;     // the day whose best is kept; 0: none
  int bestMoves = 0;   // fewest moves of a clear of that day's room
  int bestFrames = 0;  // shortest time of one, in updates
  int lastDay = 0;     // the last day whose room was cleared on that day; 0: none
  int streak = 0;      // days in a row cleared, up to lastDay

  bool operator==(const DailyRecord&) const = default;
  // The day's room of `day` cleared on that day in `moves` and `frames`.
  void Cleared(int day, int moves, int frames);
  // Days in a row as they stand on `today`: none once a day went by uncleared.
  int StreakOn(int today) const { return lastDay > 0 && today - lastDay <= 1 ? streak : 0; }
};

// Two copies of the game on one save keep both records in `ours`: the best of the later day
// (of one day, the fewer moves and the shorter time), and the days in a row up to the later last
// day, counted on through the other's where the two runs of days meet or overlap.
void MergeDailyRecords(const DailyRecord& other, DailyRecord& ours);

enum class DailyBlockRead { kAbsent, kDamaged, kRead };

// The block's text ("" while nothing is kept, so a save of one who never played it is as before).
std::string DailySaveBlock(const DailyRecord& r);
// Reads the block that may follow the first `tokensRead` tokens of the saved string (the blocks
// before it: the score blocks, the practice bests, the controls). A damaged block reads as none.
DailyBlockRead ReadDailyBlock(std::string_view saved, int tokensRead, DailyRecord& out);
