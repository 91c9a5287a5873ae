// The block sweeps, written once for the game's play frame and the solver's room model: three
// sweeps over the room each update. The first starts the pops of the groups counted last update,
// lets blocks with nothing under them fall and runs the cells' timers; labels spread from the left
// and from above. The second, backwards, spreads them from the right and from below; the third
// spreads them once more and counts each label's cells. Labels only spread along the sweep
// directions, so group sizes are counted in one update and acted on in the next.
//
// They work on any room that offers, beside the cell queries of the player's rules
// (room.Empty(x, y), room.At(x, y)):
//   room.Forward(f), room.Backward(f)   f(x, y, cell) for each cell the sweeps visit, in sweep
//                                       order and back (column by column, top to bottom)
//   room.CellAt(x, y)                   the cell, read through its slots (cell[Cell::tile] ...)
//   room.Work(cell), room.Group(cell)   its two labels (the one spreading, the one counted)
//   room.LabelOf(x, y), Room::kNoGroup  a cell's own label; the label of cells in no group
//   room.Count(label)                   the cells counted with that label
//   room.Inner(x, y)                    labels may be read from the four neighbours
//   room.FallsFrom(y)                   a block in row y may drop into the row below
//   room.Drop(x, y)                     moves the cell a row down (its ease then set to -1)
//   room.Clear(cell)                    empties the cell, every slot
//   room.BackSwept()                    after the second sweep, before the counting one
// and a hook, swept(x, y, cell), called in the first sweep once the cell's timers have run and
// before a finished pop empties it: where the game draws the cell and throws a pop's sparks.
#pragma once

#include "levels/level_map.h"
#include "rules/block_rules.h"
#include "rules/rule_numbers.h"

namespace rules {

// What one update's sweeps did, for the game's sounds and counts and the solver's shortcuts.
struct SweepOutcome {
  int blocks = 0;      // blocks met by the first sweep
  int popsBegun = 0;   // cells whose pop began
  bool moved = false;  // a cell changed what the labels read: a pop began or ended, a block
                       // dropped or came to rest
};

// Whether a neighbour reading n (0 for a busy cell) is a block of this colour: touching blocks
// of one colour, fixed or edible, make a group.
constexpr bool SameColour(int n, int colour) { return n > 20 && n % 10 == colour; }

// A cell moving, or with nothing under it, takes part in no group.
template <class Room, class CellT>
bool Loose(const Room& room, const CellT& c, int x, int y) {
  return c[Cell::slideX] != 0.0f || c[Cell::slideY] != 0.0f || room.Empty(x, y + 1);
}

// A block takes the label of a neighbour of its colour.
template <class Room, class CellT>
void TakeLabel(Room& room, CellT& c, int nx, int ny, int colour) {
  if (SameColour(room.At(nx, ny), colour)) room.Work(c) = room.Work(room.CellAt(nx, ny));
}

// A cell at rest in a group counted as large enough to pop.
template <class Room, class CellT>
bool PopsNext(Room& room, const CellT& c) {
  const auto g = room.Group(c);
  return g > 0 && g < Room::kNoGroup && c[Cell::popTimer] == 0.0f && c[Cell::tile] > 0.0f &&
         room.Count(static_cast<int>(g)) >= kPopGroup;
}

template <class Room, class Swept>
SweepOutcome BlockSweeps(Room& room, Swept&& swept) {
  using Label = typename Room::Label;
  SweepOutcome out;
  room.Forward([&](int x, int y, auto&& c) {
    room.Work(c) = room.LabelOf(x, y);
    if (PopsNext(room, c)) {
      c[Cell::popTimer] = 1.0f;
      ++out.popsBegun;
      out.moved = true;
    }
    if (Cell::IsBlockTile(c[Cell::tile])) {
      ++out.blocks;
      if (c[Cell::popTimer] == 0.0f && room.Inner(x, y)) {
        const int colour = static_cast<int>(c[Cell::tile]) % 10;
        TakeLabel(room, c, x - 1, y, colour);
        TakeLabel(room, c, x, y - 1, colour);
      }
    }
    if (Loose(room, c, x, y)) room.Work(c) = Room::kNoGroup;
    if (EaseFall(c)) out.moved = true;
    // Fall: the block moves down a whole cell and eases in from one cell above; it is visited
    // again below, in this same sweep.
    if (room.FallsFrom(y) && Drops(room, c, x, y)) {
      room.Drop(x, y);
      out.moved = true;
    }
    if (c[Cell::popTimer] > 0.0f) c[Cell::popTimer] += 1.0f;
    swept(x, y, c);
    if (c[Cell::popTimer] > kPopLast) {
      room.Clear(c);
      out.moved = true;
    }
  });
  room.Count(static_cast<int>(Room::kNoGroup)) = 0;
  room.Backward([&](int x, int y, auto&& c) {
    room.Count(static_cast<int>(room.LabelOf(x, y))) = 0;
    room.Group(c) = Label{0};
    if (Cell::IsBlockTile(c[Cell::tile]) && room.Inner(x, y)) {
      const int colour = static_cast<int>(c[Cell::tile]) % 10;
      TakeLabel(room, c, x + 1, y, colour);
      TakeLabel(room, c, x, y + 1, colour);
      if (Loose(room, c, x, y)) room.Work(c) = Room::kNoGroup;
    }
  });
  room.BackSwept();
  room.Forward([&](int x, int y, auto&& c) {
    if (Cell::IsBlockTile(c[Cell::tile]) && room.Inner(x, y)) {
      const int colour = static_cast<int>(c[Cell::tile]) % 10;
      TakeLabel(room, c, x - 1, y, colour);
      TakeLabel(room, c, x, y - 1, colour);
    }
    if (Loose(room, c, x, y)) {
      room.Work(c) = Room::kNoGroup;
      room.Group(c) = Room::kNoGroup;
    } else {
      room.Group(c) = room.Work(c);
    }
    room.Count(static_cast<int>(room.Group(c))) += 1;
  });
  return out;
}

// Whether the block at (x, y) of a room at rest (every block on something, none moving) is
// joined to enough blocks of its colour to pop: what the sweeps would count, asked of one block.
template <class Room>
bool InPoppingGroup(const Room& room, int x, int y) {
  int gx[kPopGroup] = {x}, gy[kPopGroup] = {y}, n = 1;
  const int colour = room.At(x, y) % 10;
  for (int k = 0; k < n; ++k) {
    const int next[4][2] = {
        {gx[k] - 1, gy[k]}, {gx[k] + 1, gy[k]}, {gx[k], gy[k] - 1}, {gx[k], gy[k] + 1}};
    for (const auto& nb : next) {
      if (!SameColour(room.At(nb[0], nb[1]), colour)) continue;
      bool seen = false;
      for (int j = 0; j < n; ++j) seen = seen || (gx[j] == nb[0] && gy[j] == nb[1]);
      if (seen) continue;
      if (n + 1 >= kPopGroup) return true;
      gx[n] = nb[0];
      gy[n++] = nb[1];
    }
  }
  return false;
}

}  // namespace rules
