/*
 * Turns a level table entry into a room grid.
 */
#include "practice/room_grid.h"

#include "levels/level_table.h"
#include "practice/practice.h"

// Pack and level both count from 1.
RoomGrid RoomGrid::OfTable(int pack, int level) { return FromText(LevelDat(pack, level)); }
