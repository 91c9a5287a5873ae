#pragma once
// The game's sound effects, one function each, and the table of slots they fill.
#include <span>

#include "sound/clip.h"

namespace synth {

struct Effect {
  int slot;  // the game's Sound:: slot (src/audio/sound_slots.h), written as sfx/NNN.wav
  Clip (*make)();
  float peak;         // level after normalising: effects heard often sit lower
  double maxSeconds;  // the longest it may run (tests/sound checks the written file)
};

std::span<const Effect> Effects();

// Creature and world sounds.
Clip FallWhistle();
Clip SoftThud();
Clip FallWhoosh();
Clip JumpBoing();
Clip JumpBoingHigh();
Clip Spit();
Clip Gulp();
Clip BubblePop();
Clip ClimbScrabble();
// Tunes and chimes.
Clip LevelFanfare();
Clip LevelChime();
Clip PackFanfare();
Clip StudioJingle();
// Menu sounds.
Clip SoftClick();
Clip ConfirmBlip();
Clip CursorTick();

}  // namespace synth
