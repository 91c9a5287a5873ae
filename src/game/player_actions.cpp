// What the game adds to the player's rules (rules/player_rules.h) on the way: the creature's
// picture and its sounds.
#include <cmath>

#include "app/my_app.h"
#include "assets/image_frames.h"
#include "game/player_hooks.h"
#include "levels/player_record.h"

namespace {

// Mouth frames of eats and spits: two frames a step, the second set after frame 9.
float MouthFrame(float first, float t) {
  return first + std::floor(t / 2.0f) + (t > 9.0f ? 5.0f : 0.0f);
}

// The four walking frames start at first.
bool WalkFrame(float fr, float first) {
  return fr >= first && fr < first + GobboFrame::kWalkFrames;
}

}  // namespace

void PlayerHooks::Falls(int px, int py) {
  if (app.isEmpty(px, py + 2)) {
    app.PlaySFX(Sound::Fall, 1.0f, 1.0f, 0.0f);
    if (app.isEmpty(px, py + 3) && app.isEmpty(px, py + 4))
      app.PlaySFX(Sound::LongFall, 1.0f, 1.0f, 0.0f);
  }
}

void PlayerHooks::Eats() { app.PlaySFX(Sound::Eat, 1.0f, 1.0f, 0.0f); }

void PlayerHooks::Spits() { app.PlaySFX(Sound::Spit, 1.0f, 1.0f, 0.0f); }

// One of two samples at a slightly random pitch (rate drawn first, then the sample).
void PlayerHooks::Jumps() {
  const float rate = 0.9f + 0.3f * app.p().Rnd();
  const int slot = Sound::Jump + static_cast<int>(1.99f * app.p().Rnd());
  app.PlaySFX(slot, rate, 1.0f, 0.0f);
}

void PlayerHooks::Climbs() {
  if (app.p().Rnd() * 5.0f < 1.0f) {
    const float rate = 0.8f + 0.4f * app.p().Rnd();
    app.PlaySFX(Sound::Climb, rate, 1.0f, 0.0f);
  }
}

void PlayerHooks::Pose(int action, float t, bool holding, float step) {
  float& fr = app.player[PlayerSlot::frame];
  switch (action) {
    case Action::Settle:
      fr = holding ? GobboFrame::Holding : GobboFrame::Standing;
      break;
    case Action::Walk:
      fr += step;
      if (!holding && !WalkFrame(fr, GobboFrame::Standing)) fr = GobboFrame::Standing;
      if (holding && !WalkFrame(fr, GobboFrame::Holding)) fr = GobboFrame::Holding;
      break;
    case Action::EatSide:
    case Action::SpitSide:
      fr = MouthFrame(GobboFrame::MouthSide, t);
      break;
    case Action::EatDown:
    case Action::SpitDown:
      fr = MouthFrame(GobboFrame::MouthDown, t);
      break;
    case Action::ClimbTwo: {
      float climb = GobboFrame::Climb + std::floor(t / 2.0f);
      if (climb > 8.0f) climb = static_cast<float>(app.Rand(6, 8));
      fr = climb;
      break;
    }
    case Action::ClimbOne: {
      float climb = GobboFrame::Climb + std::floor(t / 2.0f);
      if (holding) {
        if (climb > 8.0f) climb = static_cast<float>(app.Rand(7, 8));
        climb += GobboFrame::ClimbHolding;
      } else if (climb > 8.0f) {
        climb = static_cast<float>(app.Rand(6, 8));
      }
      fr = climb;
      break;
    }
    case Action::HopClimb:
    case Action::Leap:
      fr = GobboFrame::Airborne;
      break;
    case Action::Fall:
      fr = holding ? GobboFrame::FallHolding : GobboFrame::Airborne;
      break;
    default:
      break;
  }
}
