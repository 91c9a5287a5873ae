// The sound slots: slot n plays sfx/NNN.wav. The numbers are the file names, so they never change.
// One list, X(name, number): the names, and kSlots, every slot, which tools/artgen makes a sound
// for (its kEffects names each) and the loader loads (those its steps do not name, at its last).
#pragma once

#define SOUND_SLOTS(X)                                                                         \
  X(Fall, 1)     /* the creature starts a fall of two or more cells */                         \
  X(Unused2, 2)  /* loaded, never played */                                                    \
  X(LongFall, 3) /* a fall of four or more cells, over Fall */                                 \
  X(Jump, 4)     /* the jump: Jump or JumpHigh, picked at random */                            \
  X(JumpHigh, 5)                                                                               \
  X(RoomCleared, 6) /* a room other than the pack's last */                                    \
  X(RoomBuilt, 7)   /* a room has been built */                                                \
  X(Spit, 8)                                                                                   \
  X(Eat, 9)                                                                                    \
  X(Pop, 10)         /* blocks start popping, at most once an update */                        \
  X(Climb, 11)       /* now and then while climbing */                                         \
  X(PackCleared, 12) /* the pack's last room */                                                \
  X(Unused95, 95)    /* loaded, never played */                                                \
  X(Jingle, 96)      /* the logo jingle, and every return to the main menu */                  \
  X(Confirm, 98)     /* a choice: start a pack, an options or pause entry, the pause button */ \
  X(MenuMove, 99)    /* cursor movement, opening the credits */

namespace Sound {
#define SOUND_SLOT_NAME(name, number) name = (number),
enum Slot : int { SOUND_SLOTS(SOUND_SLOT_NAME) };
#undef SOUND_SLOT_NAME

#define SOUND_SLOT_ENTRY(name, number) name,
constexpr Slot kSlots[] = {SOUND_SLOTS(SOUND_SLOT_ENTRY)};
#undef SOUND_SLOT_ENTRY
}  // namespace Sound
