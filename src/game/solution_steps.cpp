/*
 * Paces one recorded move by the state of the room, not by a fixed count of frames. The caller
 * begins a move, then asks Next before each frame, which presses a part, lets the frame run or
 * ends the move. PlayerReady decides when a later part may follow and, together with
 * BlocksResting, when the room has settled.
 */
#include "game/solution_steps.h"

#include "app/my_app.h"
#include "levels/level_map.h"
#include "levels/player_record.h"
#include "rules/move_words.h"
#include "rules/room_geometry.h"
#include "rules/rule_numbers.h"

bool MyApp::PlayerReady() const {
  using namespace PlayerSlot;
  return ActionIs(player, Action::Standing) &&
         !isEmpty(static_cast<int>(player[x]), static_cast<int>(player[y]) + 1);
}

bool MyApp::BlocksResting() const {
  for (int y = rules::kRoomTop; y <= rules::kRoomBottom; ++y)
    for (int x = rules::kRoomLeft; x <= rules::kRoomRight; ++x) {
      const float* c = levelMap + Cell::Index(x, y);
      if (c[Cell::slideX] != 0.0f || c[Cell::slideY] != 0.0f || c[Cell::popTimer] != 0.0f ||
          c[Cell::holdTimer] != 0.0f)
        return false;
    }
  return true;
}

void MoveSteps::Begin(std::string_view move, int cap) {
  cap_ = cap;
  // Only a view is kept, so the caller's text must outlive the move.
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
  part_ = rules::TakePart(rest_, more_);
  // For "X+Y", X leads to kWait and Y to kRest, each with a fresh count towards the cap.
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
      if (frames_ >= cap_) return Step::kCapHit;
      ++frames_;
      return Step::kRun;
    case Phase::kRest: {
      if (frames_ >= cap_) return Step::kCapHit;
      const bool resting = app.PlayerReady() && app.BlocksResting();
      if (resting && ++still_ >= rules::kRestUpdates) return Step::kDone;
      // One unsettled frame starts the count over.
      if (!resting) still_ = 0;
      ++frames_;
      return Step::kRun;
    }
  }
  return Step::kCapHit;
}
