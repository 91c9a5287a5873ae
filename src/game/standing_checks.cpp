// The standing player's choice of the next action. Each test sees the effect of the ones before;
// an eat or a spit chosen late in the list replaces a fall, turn or walk chosen earlier.
#include "app/my_app.h"
#include "assets/image_frames.h"
#include "game/pointer_codes.h"
#include "levels/player_record.h"

namespace {

// Jump sound: one of two samples at a slightly random pitch (rate drawn first, then the sample).
void JumpSound(MyApp& app) {
  const float rate = 0.9f + 0.3f * app.p().Rnd();
  // Even a draw of 1.0 gives 1.99, cut down to 1, so the slot stays within the two samples.
  const int slot = Sound::Jump + static_cast<int>(1.99f * app.p().Rnd());
  app.PlaySFX(slot, rate, 1.0f, 0.0f);
}

}  // namespace

void MyApp::StandingChecks(const PlayerKeys& k, float sx, float sy) {
  using namespace PlayerSlot;
  float* pl = player;
  pl[actionTimer] = 0.0f;
  if (pauseOpen != 0 || gameOver != 0) return;

  const int px = static_cast<int>(pl[x]), py = static_cast<int>(pl[y]);
  const int cmd = pointerCommand;
  using namespace PointerCommand;

  if (isEmpty(px, py + 1)) {
    SetAction(pl, Action::Fall);
    // A drop of one cell is silent; two empty cells give the fall sound and four add the long one.
    if (isEmpty(px, py + 2)) {
      PlaySFX(Sound::Fall, 1.0f, 1.0f, 0.0f);
      if (isEmpty(px, py + 3) && isEmpty(px, py + 4)) PlaySFX(Sound::LongFall, 1.0f, 1.0f, 0.0f);
    }
  }

  // A turn leaves Standing, so the walk and jump tests below fail this frame and a press against
  // the facing only turns. Facing right with both keys held, left wins.
  if ((k.left || cmd == WalkLeft || cmd == JumpLeft) && ActionIs(pl, Action::Standing) &&
      pl[facing] == 1.0f) {
    SetAction(pl, Action::Settle);
    pl[facing] = -1.0f;
    pl[actionTimer] = 1.0f;
  }
  if ((k.right || cmd == WalkRight || cmd == JumpRight) && ActionIs(pl, Action::Standing) &&
      pl[facing] == -1.0f) {
    SetAction(pl, Action::Settle);
    pl[facing] = 1.0f;
    pl[actionTimer] = 1.0f;
  }
  // With A held a direction aims an eat or a spit, and with B it goes with a jump, so the keys
  // walk only without them.
  if (((k.left && !k.a && !k.b) || cmd == WalkLeft) && ActionIs(pl, Action::Standing) &&
      pl[facing] == -1.0f && isEmpty(px - 1, py))
    SetAction(pl, Action::Walk);
  if (((k.right && !k.a && !k.b) || cmd == WalkRight) && ActionIs(pl, Action::Standing) &&
      pl[facing] == 1.0f && isEmpty(px + 1, py))
    SetAction(pl, Action::Walk);

  auto target = [pl](int tx, int ty, float tile) {
    pl[targetX] = static_cast<float>(tx);
    pl[targetY] = static_cast<float>(ty);
    pl[targetTile] = tile;
  };

  if (eatRequest == PointerOn::Block || k.a) {
    const int tx = eatTargetX, ty = eatTargetY;
    // A column of 0 or less is no target. The distance along the row is not tested, so the target
    // must already be set next to the player.
    if (tx > 0 && pl[held] == 0.0f && isEdible(tx, ty)) {
      int eat = Action::Standing;
      if (ty == py) {
        if (tx < px) pl[facing] = -1.0f;
        if (tx > px) pl[facing] = 1.0f;
        eat = Action::EatSide;
      } else if (ty == py + 1 && tx == px) {
        // From (5, 7) this is cell (5, 8); a target at (6, 8) starts nothing.
        eat = Action::EatDown;
      }
      if (eat != Action::Standing) {
        target(tx, ty, static_cast<float>(isAt(tx, ty)));
        SetAction(pl, eat);
        pl[actionTimer] = 0.0f;
        PlaySFX(Sound::Eat, 1.0f, 1.0f, 0.0f);
      }
    }
  }

  if ((k.a || pl[dragged] == 1.0f) && pl[held] > 0.0f) {
    const bool drag = pl[dragged] == 1.0f && pointerDown > 0;
    const float mx = static_cast<float>(mouseX), my = static_cast<float>(mouseY);
    auto spit = [&](int tx, int ty, int act) {
      target(tx, ty, pl[held]);
      SetAction(pl, act);
      pl[actionTimer] = 20.0f;
      PlaySFX(Sound::Spit, 1.0f, 1.0f, 0.0f);
    };
    // A cell is 32 pixels, so with sx at 200 the pointer must pass 232. A later test replaces an
    // earlier choice: right and down together spit down if both ways are free.
    if ((k.right || (drag && mx > sx + 32.0f)) && isEmpty(px + 1, py)) {
      pl[facing] = 1.0f;
      spit(px + 1, py, Action::SpitSide);
    }
    if ((k.left || (drag && mx < sx - 32.0f)) && isEmpty(px - 1, py)) {
      pl[facing] = -1.0f;
      spit(px - 1, py, Action::SpitSide);
    }
    // The block is put into the player's own cell, so the cell above must be free as well.
    if ((k.down || (drag && my > sy + 32.0f)) && isEmpty(px, py - 1) && isEmpty(px, py))
      spit(px, py, Action::SpitDown);
  }

  if ((k.b || (k.up && inputMethod == InputMethod::Keyboard) || cmd == JumpLeft ||
       cmd == JumpRight) &&
      ActionIs(pl, Action::Standing)) {
    const int f = static_cast<int>(pl[facing]);
    // Facing right at (5, 7): a block at (6, 7), with (5, 6) and (6, 6) empty.
    const bool climbOne = isEmpty(px, py - 1) && isEmpty(px + f, py - 1) && !isEmpty(px + f, py);
    int jump = Action::Standing;
    if (pl[held] > 0.0f) {
      if (climbOne) jump = Action::ClimbOne;
    } else if (isEmpty(px, py - 1) && isEmpty(px, py - 2) && isEmpty(px + f, py - 2) &&
               !isEmpty(px + f, py - 1)) {
      // From (5, 7) again: a block at (6, 6), with (5, 6), (5, 5) and (6, 5) empty.
      jump = Action::ClimbTwo;
    } else if (climbOne) {
      jump = Action::ClimbOne;
    } else if (isEmpty(px + f, py + 1) && isEmpty(px + f, py) && !isEmpty(px + 2 * f, py) &&
               isEmpty(px + 2 * f, py - 1) && isEmpty(px + f, py - 1)) {
      // A gap at (6, 7) and (6, 8), then a block at (7, 7), with (6, 6) and (7, 6) empty.
      jump = Action::HopClimb;
    } else if (isEmpty(px + f, py + 1) && isEmpty(px + f, py) && isEmpty(px + 2 * f, py) &&
               !isEmpty(px + 2 * f, py + 1)) {
      // The same gap, but (7, 7) is empty too and there is ground at (7, 8).
      jump = Action::Leap;
    }
    if (jump != Action::Standing) {
      SetAction(pl, jump);
      pl[actionTimer] = 0.0f;
      JumpSound(*this);
    }
  }

  if (ActionIs(pl, Action::Standing))
    pl[frame] = pl[held] > 0.0f ? GobboFrame::Holding : GobboFrame::Standing;
}
