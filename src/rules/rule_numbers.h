// The numbers of the room's rules that more than one part reads: the game's play frame, the
// solver's model, the demonstration's pace and practice's hints.
#pragma once

namespace rules {

// Blocks of one colour touching in a group of this many or more pop.
constexpr int kPopGroup = 3;
// A pop lasts this many updates: its timer counts from 1 and the cell empties once past 29.
constexpr float kPopLength = 30.0f;
constexpr float kPopLast = kPopLength - 1.0f;
// A falling block eases in from one cell above by this much an update (five updates a cell).
constexpr float kBlockFallStep = 0.2f;
// 0.2 has no exact binary form: five steps from -1 end a hair below 0 (-3e-8), which must count as
// arrived, or a fall would take five updates a cell instead of four.
constexpr float kEaseSnap = 1e-4f;
// A move is over once the room has rested this many updates in a row (a group that has just
// landed pops one update after it is counted).
constexpr int kRestUpdates = 3;
// Updates one phase of a move may take before the move is given up.
constexpr int kMoveCap = 600;

}  // namespace rules
