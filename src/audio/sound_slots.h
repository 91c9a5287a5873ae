// The sound slots: slot n plays sfx/NNN.wav. The numbers are the file names, so they never change.
#pragma once

namespace Sound {
enum Slot : int {
  Fall = 1,      // the creature starts a fall of two or more cells
  Unused2 = 2,   // loaded, never played
  LongFall = 3,  // a fall of four or more cells, over Fall
  Jump = 4,      // the jump: Jump or JumpHigh, picked at random
  JumpHigh = 5,
  RoomCleared = 6,  // a room other than the pack's last
  RoomBuilt = 7,    // a room has been built
  Spit = 8,
  Eat = 9,
  Pop = 10,          // blocks start popping, at most once an update
  Climb = 11,        // now and then while climbing
  PackCleared = 12,  // the pack's last room
  Unused95 = 95,     // loaded, never played
  Jingle = 96,       // the logo jingle, and every return to the main menu
  Confirm = 98,      // a choice: start a pack, an options or pause entry, the pause button
  MenuMove = 99,     // cursor movement, opening the credits
};
}  // namespace Sound
