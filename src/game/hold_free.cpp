// Eating and spitting without holding two keys at once: button A makes the creature ready, and the
// next direction pressed eats or spits that way. A again, or a second with no direction, and it is
// no longer ready. A direction already held when A was pressed counts only once let go.
#include "app/my_app.h"
#include "levels/player_record.h"

namespace {

constexpr int kReadyUpdates = 60;  // a second
constexpr int kLeftBit = 1, kRightBit = 2, kDownBit = 4;

int Directions(const MyApp::PlayerKeys& k) {
  return (k.left ? kLeftBit : 0) | (k.right ? kRightBit : 0) | (k.down ? kDownBit : 0);
}

}  // namespace

MyApp::PlayerKeys MyApp::HoldFreeKeys(PlayerKeys held) {
  const bool aPressed = held.a && holdFreeAHeld == 0;
  holdFreeAHeld = held.a ? 1 : 0;
  const int directions = Directions(held);
  PlayerKeys k = held;
  k.a = false;
  if (holdFreeReady == 0) {
    if (aPressed) {
      holdFreeReady = kReadyUpdates;
      holdFreeBlocked = directions;
      k.left = k.right = k.down = false;
    }
    return k;
  }
  // Ready: the directions wait for the eat or the spit.
  k.left = k.right = k.down = false;
  holdFreeBlocked &= directions;  // one let go may be pressed again
  if (aPressed) {
    holdFreeReady = 0;
    return k;
  }
  const int fresh = directions & ~holdFreeBlocked;
  if (fresh != 0 && ActionIs(player, Action::Standing)) {
    k.a = true;
    k.left = (fresh & kLeftBit) != 0;
    k.right = (fresh & kRightBit) != 0;
    k.down = (fresh & kDownBit) != 0;
    holdFreeReady = 0;
    return k;
  }
  holdFreeReady -= 1;
  return k;
}

// Above the creature while it is ready: the three ways it can eat or spit.
void MyApp::ReadySign(float sx, float sy) {
  SetCol(255.0f, 240.0f, 120.0f, 1.0f);
  SetSize(1.5f);
  Text(sx, sy - 30.0f, "< v >", 1.0f, 1.0f);
  ResetDraw();
}
