/*
 * Binds sound slots to the functions that synthesise them, with a peak level and a length limit
 * for each; the rows hold function pointers, so building the table renders nothing.
 */
#include "sound/effects.h"

#include "audio/sound_slots.h"

namespace synth {

namespace {

constexpr Effect kEffects[] = {
    {Sound::Fall, FallWhistle, 0.4f, 1.0},
    {Sound::Unused2, SoftThud, 0.7f, 0.5},
    {Sound::LongFall, FallWhoosh, 0.5f, 2.0},
    {Sound::Jump, JumpBoing, 0.45f, 0.5},
    {Sound::JumpHigh, JumpBoingHigh, 0.38f, 0.5},
    {Sound::RoomCleared, LevelFanfare, 0.75f, 1.5},
    {Sound::RoomBuilt, LevelChime, 0.6f, 1.5},
    {Sound::Spit, Spit, 0.6f, 0.5},
    {Sound::Eat, Gulp, 0.5f, 0.5},
    {Sound::Pop, BubblePop, 0.48f, 0.3},
    {Sound::Climb, ClimbScrabble, 0.48f, 0.4},
    {Sound::PackCleared, PackFanfare, 0.8f, 3.5},
    {Sound::Unused95, SoftClick, 0.3f, 0.1},
    {Sound::Jingle, StudioJingle, 0.7f, 1.99},
    {Sound::Confirm, ConfirmBlip, 0.35f, 0.3},
    {Sound::MenuMove, CursorTick, 0.25f, 0.1},
};

}  // namespace

// The span views a constant with static storage, so it stays valid throughout.
std::span<const Effect> Effects() { return kEffects; }

}  // namespace synth
