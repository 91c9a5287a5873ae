// The player's part of a play frame, around the room's step (rules/room_step.h): before the player
// moves, the pointer's commands and the keys read; after, the creature and the pointer cursor
// drawn.
#include <cmath>

#include "app/my_app.h"
#include "assets/image_frames.h"
#include "game/pointer_codes.h"
#include "levels/player_record.h"
#include "rules/room_geometry.h"

// Sets sx, sy to the creature's place on the screen before this frame's step; StandingIntent and
// DrawPlayer then work from that same point. RoomFrame clears the pointer's fields and runs
// BlockSweeps first, so an eatRequest already at Block keeps a new press from starting a drag,
// walk or jump.
MyApp::PlayerKeys MyApp::PlayerInput(float& sx, float& sy) {
  using namespace PlayerSlot;
  float* pl = player;
  sx = pl[offsetX] * rules::kCellSize + (pl[x] * rules::kCellSize - cameraX);
  sy = (pl[y] * rules::kCellSize - 8.0f - cameraY) + pl[offsetY] * rules::kCellSize;
  const float mx = static_cast<float>(mouseX), my = static_cast<float>(mouseY);

  pointerCommand = PointerCommand::None;
  const bool onPlayer = std::fabs(mx - sx) < 24.0f && std::fabs(my - sy) < 24.0f;
  if (onPlayer) pointerHover = PointerOn::Player;
  if (pointerDown == 0) {
    pl[dragged] = 0.0f;
  } else if (onPlayer && eatRequest == PointerOn::Nothing) {
    eatRequest = PointerOn::Player;
    pl[dragged] = 1.0f;
  } else if (!onPlayer && eatRequest == PointerOn::Nothing && mouseY > 32) {
    // Tapping beside the player walks, tapping above it jumps; the exact middle does nothing.
    const float half = jscrw / 2.0f;
    // With sy at 200, a press at 184 or higher up the screen jumps, and one at 185 walks.
    const bool jump = my <= sy - 16.0f;
    using namespace PointerCommand;
    if (mx < half) pointerCommand = jump ? JumpLeft : WalkLeft;
    if (mx > half) pointerCommand = jump ? JumpRight : WalkRight;
  }

  const bool ownKeys = demoActive == 0 && !practiceKeysOff;
  PlayerKeys keys = !ownKeys
                        ? demoKeys
                        : PlayerKeys{PlayKey(Btn::Up, 1, 0) != 0,    PlayKey(Btn::Left, 1, 0) != 0,
                                     PlayKey(Btn::Right, 1, 0) != 0, PlayKey(Btn::Down, 1, 0) != 0,
                                     PlayKey(Btn::A, 1, 0) != 0,     PlayKey(Btn::B, 1, 0) != 0};
  // A demonstration's keys skip this and reach the rules as they are.
  if (ownKeys && options[Option::HoldFree] != 0) keys = HoldFreeKeys(keys);
  if (keys.a) {
    // With the player at (29, 26), Left aims at (28, 26); if Down is held too, the last test wins
    // and aims at (29, 27).
    const int px = static_cast<int>(pl[x]), py = static_cast<int>(pl[y]);
    if (keys.left) eatTargetX = px - 1, eatTargetY = py;
    if (keys.right) eatTargetX = px + 1, eatTargetY = py;
    if (keys.down) eatTargetX = px, eatTargetY = py + 1;
  }
  // A drag lasts until release, even off the creature, where the branch above may just have set a
  // walk or jump; that command is dropped here.
  if (pl[dragged] == 1.0f) {
    eatRequest = PointerOn::Player;
    pointerCommand = PointerCommand::None;
  }
  return keys;
}

void MyApp::DrawPlayer(float sx, float sy) {
  using namespace PlayerSlot;
  const float* pl = player;
  const float mx = static_cast<float>(mouseX), my = static_cast<float>(mouseY);
  SetSize(pl[dragged] == 1.0f ? 1.2f : 1.0f);
  // Walking adds a step to the frame, so any fraction is cut off before the offset to the mirrored
  // pictures is added.
  const float frameDrawn =
      std::trunc(pl[frame]) + (pl[facing] == -1.0f ? GobboFrame::Mirrored : 0.0f);
  DrawImg(Image::Gobbo, sx, sy, frameDrawn);
  ResetDraw();
  if (holdFreeReady > 0) ReadySign(sx, sy);

  if (inputMethod == InputMethod::Pointer) {
    SetSize(pointerDown > 0 ? 1.5f : 1.0f);
    int cursor = CursorFrame::Beside;
    if (my < sy - 16.0f) cursor = CursorFrame::Above;
    // Tested last, so hovering wins over the choice between above and beside.
    if (pointerHover > PointerOn::Nothing) cursor = CursorFrame::OverSomething;
    DrawImg(Image::Gfx, mx, my, static_cast<float>(cursor));
  }
}
