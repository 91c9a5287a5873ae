// The standing player's choice of the next action: what every device asks for this update (keys,
// the pointer's commands and drags), handed to the player's rules.
#include "app/my_app.h"
#include "assets/image_frames.h"
#include "game/player_hooks.h"
#include "game/pointer_codes.h"
#include "levels/cell_queries.h"
#include "levels/player_record.h"
#include "rules/player_rules.h"
#include "rules/room_geometry.h"

void MyApp::StandingChecks(const PlayerKeys& k, float sx, float sy) {
  using namespace PlayerSlot;
  float* pl = player;
  if (pauseOpen != 0 || gameOver != 0) {
    pl[actionTimer] = 0.0f;
    return;
  }

  using namespace PointerCommand;
  const int cmd = pointerCommand;
  const bool drag = pl[dragged] == 1.0f && pointerDown > 0;
  const float mx = static_cast<float>(mouseX), my = static_cast<float>(mouseY);
  rules::Intent in;
  in.turnLeft = k.left || cmd == WalkLeft || cmd == JumpLeft;
  in.turnRight = k.right || cmd == WalkRight || cmd == JumpRight;
  in.walkLeft = (k.left && !k.a && !k.b) || cmd == WalkLeft;
  in.walkRight = (k.right && !k.a && !k.b) || cmd == WalkRight;
  in.eat = eatRequest == PointerOn::Block || k.a;
  in.eatX = eatTargetX;
  in.eatY = eatTargetY;
  in.spit = k.a || pl[dragged] == 1.0f;
  in.spitRight = k.right || (drag && mx > sx + rules::kCellSize);
  in.spitLeft = k.left || (drag && mx < sx - rules::kCellSize);
  in.spitDown = k.down || (drag && my > sy + rules::kCellSize);
  in.jump =
      k.b || (k.up && inputMethod == InputMethod::Keyboard) || cmd == JumpLeft || cmd == JumpRight;

  PlayerHooks hooks{*this};
  rules::Stand(pl, Cell::MapRoom{levelMap}, in, hooks);

  if (ActionIs(pl, Action::Standing))
    pl[frame] = pl[held] > 0.0f ? GobboFrame::Holding : GobboFrame::Standing;
}
