// A saved-state string read block by block without touching the game, so that the save another
// copy of the game left on disk can be merged with this run's before it is written over.
#pragma once

#include <string>
#include <string_view>

struct StoredBlocks {
  bool badgesFound = false;  // the badge block was there
  bool badgesRead = false;   // and passed its check (else no badge is set)
  bool badgeFlags[256] = {};
  int packsFound = 0;     // the pack blocks there, from the first: a save may be cut short
  bool packRead[8] = {};  // whether each pack's results passed their check
  int best[8][10] = {};
  int recent[8][10] = {};
  int tokensRead = 0;  // where the blocks above end: the practice bests follow
};

// Loading reads its blocks through the same reader; a block that is missing or fails its check
// is left unread.
void ReadStoredBlocks(std::string_view saved, StoredBlocks& out);

// Where the controls block that may follow the first tokensRead tokens ends (tokensRead when there
// is none): the blocks added after it start there.
int ControlsBlockEnd(std::string_view saved, int tokensRead);

// Where the block of the room of the day may start, after the blocks that end at tokensRead
// (ReadStoredBlocks' tokensRead), the practice bests and the controls.
int DailyBlockStart(std::string_view saved, int tokensRead);

// Why a saved string would not load whole, as a line for the player (a file offered to replace
// the save); empty when every block is there and passes its check.
std::string SavedStateProblem(std::string_view saved);
