/*
 * Ties each slot number to its renderer and target peak, and exposes the table as a view of static
 * data. Slots jump from 12 to 95, so a table index is not a slot number.
 */
#include "sound/effects.h"

namespace synth {

namespace {

constexpr Effect kEffects[] = {
    {1, FallWhistle, 0.4f},
    {2, SoftThud, 0.7f},
    {3, FallWhoosh, 0.5f},
    {4, JumpBoing, 0.45f},
    {5, JumpBoingHigh, 0.38f},
    {6, LevelFanfare, 0.75f},
    {7, LevelChime, 0.6f},
    {8, Spit, 0.6f},
    {9, Gulp, 0.5f},
    {10, BubblePop, 0.48f},
    {11, ClimbScrabble, 0.48f},
    {12, PackFanfare, 0.8f},
    {95, SoftClick, 0.3f},
    {96, StudioJingle, 0.7f},
    {98, ConfirmBlip, 0.35f},
    {99, CursorTick, 0.25f},
};

}  // namespace

std::span<const Effect> Effects() { return kEffects; }

}  // namespace synth
