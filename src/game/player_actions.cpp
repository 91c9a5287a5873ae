// One frame of the action under way. t is the action's frame counter; eats and spits work on the
// target cell, whose hold timer keeps the block in place while the mouth works on it.
#include <cmath>

#include "app/my_app.h"
#include "levels/cell_queries.h"
#include "levels/level_map.h"
#include "levels/player_record.h"

namespace {

using namespace PlayerSlot;

// Mouth frames of eats and spits: two frames a step, the second set after frame 9.
float MouthFrame(float first, float t) {
  return first + std::floor(t / 2.0f) + (t > 9.0f ? 5.0f : 0.0f);
}

void Settle(float* pl) {
  pl[action] = 1.0f;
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
    case 1:  // settle
      t += 1.0f;
      pl[frame] = holding ? 45.0f : 0.0f;
      if (t > 8.0f) {
        t = 0.0f;
        pl[action] = 0.0f;
      }
      break;

    case 2:  // walk one cell
      pl[frame] += step;
      if (!holding && (pl[frame] < 0.0f || pl[frame] >= 4.0f)) pl[frame] = 0.0f;
      if (holding && (pl[frame] < 45.0f || pl[frame] >= 49.0f)) pl[frame] = 45.0f;
      pl[offsetX] += step * 0.5f * f;
      if (Arrived(pl, 1.0f)) pl[action] = 0.0f;
      break;

    case 3:  // eat sideways: the block slides up a little, then into the mouth
      t += 1.0f;
      pl[frame] = MouthFrame(10.0f, t);
      tc[Cell::holdTimer] = 3.0f;
      if (t < 4.0f) tc[Cell::slideY] -= 0.05f;
      if (t > 3.0f) tc[Cell::slideX] -= 0.07f * f;
      if (t > 18.0f) {
        pl[held] = tc[Cell::tile];
        tc[Cell::tile] = tc[Cell::slideX] = tc[Cell::slideY] = 0.0f;
        Settle(pl);
      }
      break;

    case 4:  // eat downward and drop into the block's cell
      t += 1.0f;
      pl[frame] = MouthFrame(30.0f, t);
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

    case 5:  // spit sideways: the block comes out of the mouth and slides into its cell
      t -= 1.0f;
      pl[frame] = MouthFrame(10.0f, t);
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

    case 6:  // spit downward into the player's own cell and pop up onto the block
      t -= 1.0f;
      pl[frame] = MouthFrame(30.0f, t);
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

    case 11: {  // climb two cells, then walk onto the step
      t += 1.0f;
      float fr = 5.0f + std::floor(t / 2.0f);
      if (fr > 8.0f) fr = static_cast<float>(Rand(6, 8));
      pl[frame] = fr;
      if (t < 4.0f) pl[offsetX] += 0.05f * f;
      pl[offsetY] -= 0.15f;
      if (pl[offsetY] <= -1.0f) ClimbSound(*this);
      if (pl[offsetY] <= -2.0f) {
        pl[offsetX] = pl[offsetY] = 0.0f;
        t = 0.0f;
        pl[y] -= 2.0f;
        pl[action] = 2.0f;
      }
      break;
    }

    case 12: {  // climb one cell, then walk onto the step
      t += 1.0f;
      float fr = 5.0f + std::floor(t / 2.0f);
      if (holding) {
        if (fr > 8.0f) fr = static_cast<float>(Rand(7, 8));
        fr += 10.0f;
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
        pl[action] = 2.0f;
        t = 0.0f;
      }
      break;
    }

    case 13:  // hop over the gap, then climb one cell
      pl[frame] = 4.0f;
      t += 1.0f;
      pl[offsetX] += 0.15f * f;
      if (Arrived(pl, 1.0f)) {
        pl[action] = 12.0f;
        t = 0.0f;
      }
      break;

    case 14:  // leap two cells over a gap
      t += 1.0f;
      pl[frame] = 4.0f;
      pl[offsetX] += 0.15f * f;
      if (Arrived(pl, 2.0f)) pl[action] = 0.0f;
      break;

    case 15:  // fall one cell, and on while there is nothing below
      pl[frame] = holding ? 49.0f : 4.0f;
      pl[offsetY] += holding ? 0.2f : 0.15f;
      if (pl[offsetY] >= 1.0f) {
        pl[y] += 1.0f;
        pl[offsetY] = 0.0f;
        pl[action] = 0.0f;
        if (isEmpty(static_cast<int>(pl[x]), static_cast<int>(pl[y]) + 1)) pl[action] = 15.0f;
      }
      break;

    default:
      break;
  }
}
