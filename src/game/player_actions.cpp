// One frame of the action under way. t is the action's frame counter; eats and spits work on the
// target cell, whose hold timer keeps the block in place while the mouth works on it.
#include <cmath>

#include "app/my_app.h"
#include "assets/image_frames.h"
#include "levels/cell_queries.h"
#include "levels/level_map.h"
#include "levels/player_record.h"

namespace {

using namespace PlayerSlot;

// Mouth frames of eats and spits: two frames a step, the second set after frame 9.
float MouthFrame(float first, float t) {
  return first + std::floor(t / 2.0f) + (t > 9.0f ? 5.0f : 0.0f);
}

// The four walking frames start at first.
bool WalkFrame(float fr, float first) {
  return fr >= first && fr < first + GobboFrame::kWalkFrames;
}

void Settle(float* pl) {
  SetAction(pl, Action::Settle);
  pl[actionTimer] = 2.0f;
}

void ClimbSound(MyApp& app) {
  if (app.p().Rnd() * 5.0f < 1.0f) {
    const float rate = 0.8f + 0.4f * app.p().Rnd();
    app.PlaySFX(Sound::Climb, rate, 1.0f, 0.0f);
  }
}

// Moves the player a cell along its facing when a sideways move of `cells` has gone far enough.
bool Arrived(float* pl, float cells) {
  if (pl[offsetX] >= cells) {
    pl[x] += cells;
  } else if (pl[offsetX] <= -cells) {
    pl[x] -= cells;
  } else {
    return false;
  }
  pl[offsetX] = 0.0f;
  return true;
}

}  // namespace

void MyApp::RunAction(float step) {
  float* pl = player;
  float& t = pl[actionTimer];
  const float f = pl[facing];
  const bool holding = pl[held] > 0.0f;
  // Eats and spits act on the target cell; a target off the map (never set so) touches a spare.
  float spare[Cell::kSize] = {};
  const int tx = static_cast<int>(pl[targetX]), ty = static_cast<int>(pl[targetY]);
  float* tc = Cell::InRange(tx, ty) ? levelMap + Cell::Index(tx, ty) : spare;

  switch (static_cast<int>(pl[action])) {
    case Action::Settle:
      t += 1.0f;
      pl[frame] = holding ? GobboFrame::Holding : GobboFrame::Standing;
      if (t > 8.0f) {
        t = 0.0f;
        SetAction(pl, Action::Standing);
      }
      break;

    case Action::Walk:
      pl[frame] += step;
      if (!holding && !WalkFrame(pl[frame], GobboFrame::Standing)) pl[frame] = GobboFrame::Standing;
      if (holding && !WalkFrame(pl[frame], GobboFrame::Holding)) pl[frame] = GobboFrame::Holding;
      pl[offsetX] += step * 0.5f * f;
      if (Arrived(pl, 1.0f)) SetAction(pl, Action::Standing);
      break;

    case Action::EatSide:  // the block slides up a little, then into the mouth
      t += 1.0f;
      pl[frame] = MouthFrame(GobboFrame::MouthSide, t);
      tc[Cell::holdTimer] = 3.0f;
      if (t < 4.0f) tc[Cell::slideY] -= 0.05f;
      if (t > 3.0f) tc[Cell::slideX] -= 0.07f * f;
      if (t > 18.0f) {
        pl[held] = tc[Cell::tile];
        tc[Cell::tile] = tc[Cell::slideX] = tc[Cell::slideY] = 0.0f;
        Settle(pl);
      }
      break;

    case Action::EatDown:
      t += 1.0f;
      pl[frame] = MouthFrame(GobboFrame::MouthDown, t);
      tc[Cell::holdTimer] = 3.0f;
      if (t == 12.0f && !holding) {
        pl[held] = tc[Cell::tile];
        tc[Cell::tile] = tc[Cell::slideX] = tc[Cell::slideY] = 0.0f;
      }
      if (t > 5.0f && t < 12.0f) pl[offsetY] += 0.16f;
      if (t > 11.0f) pl[offsetY] = 1.0f;
      if (t > 18.0f) {
        pl[y] += 1.0f;
        pl[offsetX] = pl[offsetY] = 0.0f;
        Settle(pl);
      }
      break;

    case Action::SpitSide:  // the block comes out of the mouth and slides into its cell
      t -= 1.0f;
      pl[frame] = MouthFrame(GobboFrame::MouthSide, t);
      tc[Cell::holdTimer] = 3.0f;
      if (t > 18.0f && holding) {
        tc[Cell::tile] = pl[held];
        tc[Cell::slideX] = -f;
        tc[Cell::slideY] = -0.15f;
        pl[held] = 0.0f;
      }
      if (t < 4.0f) tc[Cell::slideY] += 0.05f;
      if (t > 3.0f) tc[Cell::slideX] += 0.05f * f;
      if (t < 1.0f) {
        Settle(pl);
        tc[Cell::slideX] = tc[Cell::slideY] = 0.0f;
      }
      break;

    case Action::SpitDown:
      t -= 1.0f;
      pl[frame] = MouthFrame(GobboFrame::MouthDown, t);
      tc[Cell::holdTimer] = 3.0f;
      if (t == 12.0f && holding) {
        tc[Cell::tile] = pl[held];
        tc[Cell::slideX] = tc[Cell::slideY] = 0.0f;
        pl[held] = 0.0f;
      }
      if (t > 5.0f && t < 12.0f) pl[offsetY] -= 0.16f;
      if (t < 6.0f) pl[offsetY] = -1.0f;
      if (t < 1.0f) {
        pl[offsetX] = pl[offsetY] = 0.0f;
        pl[y] -= 1.0f;
        Settle(pl);
      }
      break;

    case Action::ClimbTwo: {
      t += 1.0f;
      float fr = GobboFrame::Climb + std::floor(t / 2.0f);
      if (fr > 8.0f) fr = static_cast<float>(Rand(6, 8));
      pl[frame] = fr;
      if (t < 4.0f) pl[offsetX] += 0.05f * f;
      pl[offsetY] -= 0.15f;
      if (pl[offsetY] <= -1.0f) ClimbSound(*this);
      if (pl[offsetY] <= -2.0f) {
        pl[offsetX] = pl[offsetY] = 0.0f;
        t = 0.0f;
        pl[y] -= 2.0f;
        SetAction(pl, Action::Walk);
      }
      break;
    }

    case Action::ClimbOne: {
      t += 1.0f;
      float fr = GobboFrame::Climb + std::floor(t / 2.0f);
      if (holding) {
        if (fr > 8.0f) fr = static_cast<float>(Rand(7, 8));
        fr += GobboFrame::ClimbHolding;
      } else if (fr > 8.0f) {
        fr = static_cast<float>(Rand(6, 8));
      }
      pl[frame] = fr;
      ClimbSound(*this);
      if (t < 4.0f) pl[offsetX] += 0.05f * f;
      pl[offsetY] -= 0.15f;
      if (pl[offsetY] <= -1.0f) {
        pl[y] -= 1.0f;
        pl[offsetX] = pl[offsetY] = 0.0f;
        SetAction(pl, Action::Walk);
        t = 0.0f;
      }
      break;
    }

    case Action::HopClimb:
      pl[frame] = GobboFrame::Airborne;
      t += 1.0f;
      pl[offsetX] += 0.15f * f;
      if (Arrived(pl, 1.0f)) {
        SetAction(pl, Action::ClimbOne);
        t = 0.0f;
      }
      break;

    case Action::Leap:
      t += 1.0f;
      pl[frame] = GobboFrame::Airborne;
      pl[offsetX] += 0.15f * f;
      if (Arrived(pl, 2.0f)) SetAction(pl, Action::Standing);
      break;

    case Action::Fall:
      pl[frame] = holding ? GobboFrame::FallHolding : GobboFrame::Airborne;
      pl[offsetY] += holding ? 0.2f : 0.15f;
      if (pl[offsetY] >= 1.0f) {
        pl[y] += 1.0f;
        pl[offsetY] = 0.0f;
        SetAction(pl, Action::Standing);
        if (isEmpty(static_cast<int>(pl[x]), static_cast<int>(pl[y]) + 1))
          SetAction(pl, Action::Fall);
      }
      break;

    default:
      break;
  }
}
