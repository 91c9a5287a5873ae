// What every device asks of the standing player this update (keys, the pointer's commands and
// drags), as the player's rules read it.
#include "app/my_app.h"
#include "game/pointer_codes.h"
#include "levels/player_record.h"
#include "rules/player_rules.h"
#include "rules/room_geometry.h"

rules::Intent MyApp::StandingIntent(const PlayerKeys& k, float sx, float sy) const {
  using namespace PlayerSlot;
  using namespace PointerCommand;
  rules::Intent in;
  // Paused, or the run over: the player stays as it stands.
  in.still = pauseOpen != 0 || gameOver != 0;
  const float* pl = player;
  const int cmd = pointerCommand;
  const bool drag = pl[dragged] == 1.0f && pointerDown > 0;
  const float mx = static_cast<float>(mouseX), my = static_cast<float>(mouseY);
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
  return in;
}
