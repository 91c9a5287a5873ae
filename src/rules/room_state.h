// The room's state, one plain value: the level map's cells, the player's record, the block
// sweeps' group counts and what an update of the room leaves for the rest of the frame (the blocks
// counted, a pop begun, the pointer's eat target and hover). MyApp is a RoomState (as it is its
// Settings); the room's step (rules/room_step.h) advances it an update. Its scalars are two
// X-lists, since a dump has the run's fields between them (dumps keep their order).
#pragma once

#include <string>

#include "app/scalar_list.h"
#include "levels/cell_queries.h"

#define ROOM_BLOCKS_SCALARS(X) X(int, blockCount, 0)

#define ROOM_UPDATE_SCALARS(X) \
  X(int, popPending, 0)        \
  X(int, eatRequest, 0)        \
  X(int, pointerHover, 0)      \
  X(int, pointerCommand, 0)    \
  X(int, eatTargetX, 0)        \
  X(int, eatTargetY, 0)

struct RoomState {
  ROOM_BLOCKS_SCALARS(SCALAR_DECLARE)
  ROOM_UPDATE_SCALARS(SCALAR_DECLARE)

  float levelMap[100000] = {};  // 66 x 66 cells of 10 floats (levels/level_map.h)
  float player[512] = {};       // the player's record (levels/player_record.h)
  int groupCount[100000] = {};  // cells counted by group label, by the block sweeps
  std::string levelString;      // the room's grid as built, 450 characters
  // The block sweeps may skip the cells outside the room once those have settled: when the
  // room's frame is all wall (roomFramed) and a whole-map sweep has run since the room was built.
  bool sweepAll = true;
  bool roomFramed = false;

  // The cell queries on the level map (levels/cell_queries.h).
  bool isEmpty(int x, int y) const { return Cell::Empty(levelMap, x, y); }
  int isAt(int x, int y) const { return Cell::At(levelMap, x, y); }
  bool isEdible(int x, int y) const { return Cell::Edible(levelMap, x, y); }

  void DumpRoomBlocks(std::string& out) const { ROOM_BLOCKS_SCALARS(SCALAR_DUMP) }
  void DumpRoomUpdate(std::string& out) const { ROOM_UPDATE_SCALARS(SCALAR_DUMP) }
};
