/*
 * Plays one recorded move against the live room, a frame at a time. Begin loads the move, and each
 * Next call looks at the room and answers what the coming frame needs; Press cuts the next part
 * off at a '+' and picks the phase that follows. A move "L+J" thus presses L, waits until the
 * player can act, presses J, then waits for rest.
 */
#include "game/solution_steps.h"

#include "app/my_app.h"
#include "levels/level_map.h"
#include "levels/player_record.h"

bool MyApp::PlayerReady() const {
  using namespace PlayerSlot;
  return ActionIs(player, Action::Standing) &&
         !isEmpty(static_cast<int>(player[x]), static_cast<int>(player[y]) + 1);
}

bool MyApp::BlocksResting() const {
  for (int y = Cell::kLevelTop; y <= Cell::kLevelBottom; ++y)
    for (int x = Cell::kLevelLeft; x <= Cell::kLevelRight; ++x) {
      const float* c = levelMap + Cell::Index(x, y);
      if (c[Cell::slideX] != 0.0f || c[Cell::slideY] != 0.0f || c[Cell::popTimer] != 0.0f ||
          c[Cell::holdTimer] != 0.0f)
        return false;
    }
  return true;
}

MyApp::PlayerKeys MyApp::PartKeys(std::string_view part) {
  PlayerKeys k{};
  for (char c : part) {
    if (c == 'L') k.left = true;
    if (c == 'R') k.right = true;
    if (c == 'D') k.down = true;
    if (c == 'A') k.a = true;
    if (c == 'J') k.b = true;
  }
  return k;
}

void MoveSteps::Begin(std::string_view move, int cap) {
  cap_ = cap;
  // Only a view is kept, so the move's text must outlive its playing.
  rest_ = move;
  more_ = !move.empty();
  phase_ = more_ ? Phase::kPress : Phase::kRest;
  still_ = frames_ = 0;
}

void MoveSteps::BeginWait(int cap) {
  Begin({}, cap);
  phase_ = Phase::kWait;
}

MoveSteps::Step MoveSteps::Press() {
  const size_t plus = rest_.find('+');
  part_ = rest_.substr(0, plus);
  more_ = plus != std::string_view::npos;
  rest_ = more_ ? rest_.substr(plus + 1) : std::string_view{};
  phase_ = more_ ? Phase::kWait : Phase::kRest;
  still_ = frames_ = 0;
  return Step::kPress;
}

MoveSteps::Step MoveSteps::Next(const MyApp& app) {
  switch (phase_) {
    case Phase::kPress:
      return Press();
    case Phase::kWait:
      if (app.PlayerReady()) return more_ ? Press() : Step::kDone;
      // Readiness is tested before the cap, so a player ready on the very last check still goes
      // on.
      if (frames_ >= cap_) return Step::kCapHit;
      ++frames_;
      return Step::kRun;
    case Phase::kRest: {
      if (frames_ >= cap_) return Step::kCapHit;
      const bool resting = app.PlayerReady() && app.BlocksResting();
      // The third calm check in a row ends the move; unrest in between starts the count again.
      if (resting && ++still_ >= kRestFrames) return Step::kDone;
      if (!resting) still_ = 0;
      ++frames_;
      return Step::kRun;
    }
  }
  return Step::kCapHit;
}
