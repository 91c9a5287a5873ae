// The state of the practice mode: the room being practised with its history of positions, the
// search that looks for a way on from the current one, what the hint shows, the best results kept
// between sessions, and the room select's cursor. Nothing here is touched until practice is opened,
// so a run of a pack is exactly as it was.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "levels/level_table.h"
#include "practice/history.h"
#include "practice/room_grid.h"
#include "solver/room_model.h"
#include "solver/search.h"

struct PracticeBest {
  int moves = 0;   // fewest moves of a clear; 0: no best yet
  int frames = 0;  // shortest time of a clear, in updates; 0: no best yet
};

class PracticeState {
 public:
  static constexpr int kRoomPacks = kPacks, kRoomsPerPack = kLevelsPerPack;  // the level table's
  static constexpr int kTableRooms = kRoomPacks * kRoomsPerPack;
  static int RoomIndex(int pack, int level) { return (pack - 1) * kRoomsPerPack + (level - 1); }

  enum class Demo { None, HintMove, Whole };

  bool entered = false;  // practice was opened in this session (state dumps show it from then)

  // The room.
  RoomGrid grid;
  int pack = 0, level = 0;  // the table room; 0, 0 for any other grid (no best is kept for it)
  int par = 0;              // moves of the shortest known solution; 0 when there is none
  practice::History history;
  bool started = false;  // the first position at rest (the player has landed) is kept
  practice::Known startKnown = practice::Known::Unknown;  // what is known of the start
  std::vector<std::string> startSolution;                 // the recorded way from the start
  int made = 0;          // moves begun since the current entry's position was on the screen
  int frames = 0;        // updates since the room began or was last restarted
  int undos = 0;         // undo presses in this room, for the dump
  bool cleared = false;  // the room is empty: the clear panel shows
  int clearMoves = 0, clearFrames = 0;
  bool newBestMoves = false, newBestTime = false;

  // The search for a way on.
  solver::Search search;
  int searchIndex = -1;         // history entry being searched; -1 none
  long searchBudget = 2000000;  // positions, then Undecided
  int searchSlice = 1000;       // positions per slice: a few milliseconds of a frame
  int slicesPerFrame = 1;
  std::vector<std::string> solution;  // from the entry solutionFor, when known
  int solutionFor = -1;

  // The hint and the demonstrations.
  bool hintShown = false;   // H pressed: the next move is drawn (once known)
  bool wholeAsked = false;  // Shift+H pressed while the way on was still searched for
  bool keysOff = false;     // the player's keys do nothing until let go (they asked for an undo)
  // A tap on one of a touch screen's practice buttons, taken at the next update as its key is.
  enum class Tap { None, Undo, Redo, Restart, Hint, Solution, Back };
  Tap tapped = Tap::None;
  Demo demo = Demo::None;
  int demoFrom = -1;  // the entry the whole solution is played from, handed back afterwards
  std::vector<std::string> playing;  // what the demonstration plays
  std::vector<std::string> rest;     // the solution after a hint move played by H
  solver::RoomModel hintModel;       // plays the hint's walk or jump to find where it leads
  int hintCellFor = -1;              // the history entry the hint below was worked out for
  int hintCellX = 0, hintCellY = 0;  // the cell the hint frames
  int hintTurn = 0;                  // and the side a turn faces (0: the move is no turn)
  std::string hintLine;              // and its words

  // Kept between sessions.
  std::array<PracticeBest, kTableRooms> best{};

  // The room select.
  int cursor = 0;  // 0 to kTableRooms - 1
  float scroll = 0.0f, scrollTarget = 0.0f;
  static constexpr int kThumbWall = 22;
  struct ThumbRun {
    unsigned char col, row, len;
    signed char kind;  // 1 the start, 2 to 11 edible colours 0 to 9, 12 to 21 fixed, 22 wall
  };
  struct ThumbBox {
    int c0, r0, c1, r1;  // the room's drawn cells: columns c0 to c1 - 1, rows r0 to r1 - 1
  };
  std::string selectAbout;       // the line about the highlighted room, kept between updates
  std::vector<ThumbRun> thumbs;  // the rooms' drawings, worked out when the select first opens
  std::array<int, kTableRooms + 1> thumbStart{};
  std::array<ThumbBox, kTableRooms> thumbBox{};
};

using PracticeBests = std::array<PracticeBest, PracticeState::kTableRooms>;
enum class PracticeBlockRead { kAbsent, kDamaged, kRead };
// The practice bests of a saved-state string, after the tokensRead tokens of the other blocks.
PracticeBlockRead ReadPracticeBlock(std::string_view saved, int tokensRead, PracticeBests& out);
// Where the practice block that may follow the first tokensRead tokens ends (tokensRead when
// there is none): the blocks added after it start there.
int PracticeBlockEnd(std::string_view saved, int tokensRead);
// Keeps in `ours` the better of the two for each room (fewest moves, shortest time).
void MergePracticeBests(const PracticeBests& other, PracticeBests& ours);
