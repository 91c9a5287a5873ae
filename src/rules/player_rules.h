// The player's rules, written once for the game's play frame and the solver's room model: what a
// standing player does next (a fall, a turn, a walk, an eat, a spit or a jump), and one update of
// the action under way. They work on any player record and room:
//   body[PlayerSlot::x] ...   the player's slots as floats (the game's record, the model's player)
//   cell[Cell::tile] ...      the target cell's slots (a level map cell, a model cell)
//   room.Empty(x, y), room.Edible(x, y), room.At(x, y)   the cell queries
//   hooks                     what the game draws and plays on the way (poses, sounds); the
//                             model's hooks do nothing
// The float steps are the game's own: frame counts depend on them.
#pragma once

#include "levels/level_map.h"
#include "levels/player_record.h"
#include "rules/move_words.h"

namespace rules {

// What the standing player is asked to do this update, from every device together.
struct Intent {
  bool turnLeft = false, turnRight = false;  // facing the other way, the press turns round
  bool walkLeft = false, walkRight = false;
  bool eat = false;
  int eatX = 0, eatY = 0;  // the cell to eat (x 0: none)
  bool spit = false, spitLeft = false, spitRight = false, spitDown = false;
  bool jump = false;
  bool still = false;  // the player may not move (the game is paused or over): it stays standing
};

// The intent of the buttons alone: a direction held with A names the cell to eat.
constexpr Intent IntentOfKeys(const Keys& k, int px, int py) {
  Intent in;
  in.turnLeft = k.left;
  in.turnRight = k.right;
  in.walkLeft = k.left && !k.a && !k.b;
  in.walkRight = k.right && !k.a && !k.b;
  in.eat = in.spit = k.a;
  if (k.a) {
    if (k.left) in.eatX = px - 1, in.eatY = py;
    if (k.right) in.eatX = px + 1, in.eatY = py;
    if (k.down) in.eatX = px, in.eatY = py + 1;
  }
  in.spitLeft = k.left;
  in.spitRight = k.right;
  in.spitDown = k.down;
  in.jump = k.b;
  return in;
}

// The jump from a standing place, facing f: open(dx, dy) says whether the cell that far from the
// player is free. Holding a block the player climbs one-cell steps only; otherwise a two-cell step
// first, then a one-cell step, a hop over a one-cell gap onto a step, a leap over a one-cell gap.
template <class Open>
constexpr int JumpAction(const Open& open, int f, bool holding) {
  const bool climbOne = open(0, -1) && open(f, -1) && !open(f, 0);
  if (holding) return climbOne ? Action::ClimbOne : Action::Standing;
  if (open(0, -1) && open(0, -2) && open(f, -2) && !open(f, -1)) return Action::ClimbTwo;
  if (climbOne) return Action::ClimbOne;
  if (open(f, 1) && open(f, 0) && !open(2 * f, 0) && open(2 * f, -1) && open(f, -1))
    return Action::HopClimb;
  if (open(f, 1) && open(f, 0) && open(2 * f, 0) && !open(2 * f, 1)) return Action::Leap;
  return Action::Standing;
}

// Where a jump (not Standing) ends, from the player's cell, facing f.
struct Offset {
  int dx, dy;
};
constexpr Offset JumpLanding(int jump, int f) {
  switch (jump) {
    case Action::ClimbTwo:
      return {f, -2};
    case Action::ClimbOne:
      return {f, -1};
    case Action::HopClimb:
      return {2 * f, -1};
    default:
      return {2 * f, 0};
  }
}

// Sideways steps an update: walking half of it, with a block in the mouth slower.
constexpr float WalkStep(bool holding) { return holding ? 0.15f : 0.25f; }
// A fall's step an update, faster with a block in the mouth.
constexpr float FallStep(bool holding) { return holding ? 0.2f : 0.15f; }

template <class Body>
bool Is(const Body& pl, int action) {
  return pl[PlayerSlot::action] == ActionValue(action);
}
template <class Body>
void Set(Body& pl, int action) {
  pl[PlayerSlot::action] = ActionValue(action);
}

// The standing player's choice of the next action. Each test sees the effect of the ones before;
// an eat or a spit chosen late in the list replaces a fall, turn or walk chosen earlier.
template <class Body, class Room, class Hooks>
void Stand(Body& pl, const Room& room, const Intent& in, Hooks& hooks) {
  using namespace PlayerSlot;
  pl[actionTimer] = 0.0f;
  const int px = static_cast<int>(pl[x]), py = static_cast<int>(pl[y]);

  if (room.Empty(px, py + 1)) {
    Set(pl, Action::Fall);
    hooks.Falls(px, py);
  }
  if (in.turnLeft && Is(pl, Action::Standing) && pl[facing] == 1.0f) {
    Set(pl, Action::Settle);
    pl[facing] = -1.0f;
    pl[actionTimer] = 1.0f;
  }
  if (in.turnRight && Is(pl, Action::Standing) && pl[facing] == -1.0f) {
    Set(pl, Action::Settle);
    pl[facing] = 1.0f;
    pl[actionTimer] = 1.0f;
  }
  if (in.walkLeft && Is(pl, Action::Standing) && pl[facing] == -1.0f && room.Empty(px - 1, py))
    Set(pl, Action::Walk);
  if (in.walkRight && Is(pl, Action::Standing) && pl[facing] == 1.0f && room.Empty(px + 1, py))
    Set(pl, Action::Walk);

  auto target = [&pl](int tx, int ty, float tile) {
    pl[targetX] = static_cast<float>(tx);
    pl[targetY] = static_cast<float>(ty);
    pl[targetTile] = tile;
  };

  if (in.eat) {
    const int tx = in.eatX, ty = in.eatY;
    if (tx > 0 && pl[held] == 0.0f && room.Edible(tx, ty)) {
      int eat = Action::Standing;
      if (ty == py) {
        if (tx < px) pl[facing] = -1.0f;
        if (tx > px) pl[facing] = 1.0f;
        eat = Action::EatSide;
      } else if (ty == py + 1 && tx == px) {
        eat = Action::EatDown;
      }
      if (eat != Action::Standing) {
        target(tx, ty, static_cast<float>(room.At(tx, ty)));
        Set(pl, eat);
        pl[actionTimer] = 0.0f;
        hooks.Eats();
      }
    }
  }

  if (in.spit && pl[held] > 0.0f) {
    auto spit = [&](int tx, int ty, int act) {
      target(tx, ty, pl[held]);
      Set(pl, act);
      pl[actionTimer] = 20.0f;
      hooks.Spits();
    };
    if (in.spitRight && room.Empty(px + 1, py)) {
      pl[facing] = 1.0f;
      spit(px + 1, py, Action::SpitSide);
    }
    if (in.spitLeft && room.Empty(px - 1, py)) {
      pl[facing] = -1.0f;
      spit(px - 1, py, Action::SpitSide);
    }
    if (in.spitDown && room.Empty(px, py - 1) && room.Empty(px, py)) spit(px, py, Action::SpitDown);
  }

  if (in.jump && Is(pl, Action::Standing)) {
    const int f = static_cast<int>(pl[facing]);
    const int jump =
        JumpAction([&room, px, py](int dx, int dy) { return room.Empty(px + dx, py + dy); }, f,
                   pl[held] > 0.0f);
    if (jump != Action::Standing) {
      Set(pl, jump);
      pl[actionTimer] = 0.0f;
      hooks.Jumps();
    }
  }
}

// Moves the player along its facing when a sideways move of `cells` has gone far enough.
template <class Body>
bool Arrived(Body& pl, float cells) {
  using namespace PlayerSlot;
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

template <class Body>
void Settle(Body& pl) {
  Set(pl, Action::Settle);
  pl[PlayerSlot::actionTimer] = 2.0f;
}

// One update of the action under way. t is the action's update counter; eats and spits work on
// the target cell tc, whose hold timer keeps the block in place while the mouth works on it.
// hooks.Pose(action, t, holding, step) comes once an update, where the creature's picture
// changes; hooks.Climbs() where a climb may make its sound.
template <class Body, class TargetCell, class Room, class Hooks>
void Act(Body& pl, TargetCell& tc, const Room& room, Hooks& hooks) {
  using namespace PlayerSlot;
  float& t = pl[actionTimer];
  const float f = pl[facing];
  const bool holding = pl[held] > 0.0f;
  const float step = WalkStep(holding);
  const int act = static_cast<int>(pl[action]);

  switch (act) {
    case Action::Settle:
      t += 1.0f;
      hooks.Pose(act, t, holding, step);
      if (t > 8.0f) {
        t = 0.0f;
        Set(pl, Action::Standing);
      }
      break;

    case Action::Walk:
      hooks.Pose(act, t, holding, step);
      pl[offsetX] += step * 0.5f * f;
      if (Arrived(pl, 1.0f)) Set(pl, Action::Standing);
      break;

    case Action::EatSide:  // the block slides up a little, then into the mouth
      t += 1.0f;
      hooks.Pose(act, t, holding, step);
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
      hooks.Pose(act, t, holding, step);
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
      hooks.Pose(act, t, holding, step);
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
      hooks.Pose(act, t, holding, step);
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

    case Action::ClimbTwo:  // climb two or one cells, then walk onto the step
    case Action::ClimbOne: {
      const bool two = act == Action::ClimbTwo;
      const float rise = two ? 2.0f : 1.0f;
      t += 1.0f;
      hooks.Pose(act, t, holding, step);
      if (!two) hooks.Climbs();
      if (t < 4.0f) pl[offsetX] += 0.05f * f;
      pl[offsetY] -= 0.15f;
      if (two && pl[offsetY] <= -1.0f) hooks.Climbs();
      if (pl[offsetY] <= -rise) {
        pl[y] -= rise;
        pl[offsetX] = pl[offsetY] = 0.0f;
        Set(pl, Action::Walk);
        t = 0.0f;
      }
      break;
    }

    case Action::HopClimb:  // a hop ends in a climb, a leap two cells on
    case Action::Leap: {
      const bool hop = act == Action::HopClimb;
      hooks.Pose(act, t, holding, step);
      t += 1.0f;
      pl[offsetX] += 0.15f * f;
      if (Arrived(pl, hop ? 1.0f : 2.0f)) {
        Set(pl, hop ? Action::ClimbOne : Action::Standing);
        if (hop) t = 0.0f;
      }
      break;
    }

    case Action::Fall:
      hooks.Pose(act, t, holding, step);
      pl[offsetY] += FallStep(holding);
      if (pl[offsetY] >= 1.0f) {
        pl[y] += 1.0f;
        pl[offsetY] = 0.0f;
        Set(pl, Action::Standing);
        if (room.Empty(static_cast<int>(pl[x]), static_cast<int>(pl[y]) + 1)) Set(pl, Action::Fall);
      }
      break;

    default:
      break;
  }
}

// Hooks that draw and play nothing: the solver's.
struct NoHooks {
  void Falls(int, int) {}
  void Eats() {}
  void Spits() {}
  void Jumps() {}
  void Pose(int, float, bool, float) {}
  void Climbs() {}
};

}  // namespace rules
