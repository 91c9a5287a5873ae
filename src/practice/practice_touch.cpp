// The practice room's buttons on a touch screen, one for each of its keys, in a row under the
// heads-up line: a tap asks what the key would (practice_room.cpp reads it at the next update).
#include <iterator>

#include "app/my_app.h"

namespace {

constexpr std::string_view kLabels[] = {"Undo", "Redo", "Restart", "Hint", "Solution", "Back"};
constexpr PracticeState::Tap kTaps[] = {
    PracticeState::Tap::Undo, PracticeState::Tap::Redo,     PracticeState::Tap::Restart,
    PracticeState::Tap::Hint, PracticeState::Tap::Solution, PracticeState::Tap::Back,
};
static_assert(std::size(kLabels) == std::size(kTaps));

}  // namespace

float MyApp::PracticeTouchButtons(float top) {
  PracticeState& s = practice;
  if (OnScreenControls != 1 || iCadeControls != 0 || pauseOpen != 0 || s.cleared) return 0.0f;
  const int count = static_cast<int>(std::size(kLabels));
  ResetDraw();
  const int tapped = TouchRow(kLabels, count, top);
  if (tapped >= 0) s.tapped = kTaps[tapped];
  return TouchRowHeight(kLabels, count);
}
