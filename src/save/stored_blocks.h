// A saved-state string read block by block without touching the game, so that the save another
// copy of the game left on disk can be merged with this run's before it is written over.
#pragma once

#include <string_view>

struct StoredBlocks {
  bool badgesRead = false;  // the badge block was there and passed its check
  bool badgeFlags[256] = {};
  bool packRead[8] = {};  // the same for each pack's results
  int best[8][10] = {};
  int recent[8][10] = {};
  int tokensRead = 0;  // where the blocks above end: the practice bests follow
};

// The blocks are found the way loading finds them; a block that is missing or fails its check
// is left unread.
void ReadStoredBlocks(std::string_view saved, StoredBlocks& out);
