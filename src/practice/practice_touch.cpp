// The practice room's buttons on a touch screen, one for each of its keys, in a row under the
// heads-up line: a tap asks what the key would (practice_room.cpp reads it at the next update).
#include <algorithm>
#include <iterator>

#include "app/my_app.h"

namespace {

struct TouchButton {
  const char* label;
  PracticeState::Tap tap;
};

constexpr TouchButton kButtons[] = {
    {"Undo", PracticeState::Tap::Undo},         {"Redo", PracticeState::Tap::Redo},
    {"Restart", PracticeState::Tap::Restart},   {"Hint", PracticeState::Tap::Hint},
    {"Solution", PracticeState::Tap::Solution}, {"Back", PracticeState::Tap::Back},
};

}  // namespace

void MyApp::PracticeTouchButtons() {
  PracticeState& s = practice;
  if (OnScreenControls != 1 || iCadeControls != 0 || pauseOpen != 0 || s.cleared) return;
  const int count = static_cast<int>(std::size(kButtons));
  // One row where the labels fit, else two.
  const int across = jscrw >= 64.0f * static_cast<float>(count) ? count : (count + 1) / 2;
  const float w = std::min(72.0f, (jscrw - 8.0f) / static_cast<float>(across)), h = 18.0f;
  const float left = (jscrw - w * static_cast<float>(across)) * 0.5f;
  ResetDraw();
  for (int i = 0; i < count; ++i) {
    const float x = left + w * static_cast<float>(i % across);
    const int row = i / across;
    const float top = 48.0f + (h + 4.0f) * static_cast<float>(row);
    SetCol(20.0f, 40.0f, 110.0f, 0.75f);
    const bool held = Touch(x + 2.0f, top, w - 4.0f, h) != 0;
    SetCol(230.0f, 240.0f, 255.0f, 1.0f);
    Text(x + w * 0.5f, top + h * 0.5f, kButtons[i].label, 1.0f, 1.0f);
    if (held && pointerLatch == 0) {
      s.tapped = kButtons[i].tap;
      TakePointer();
    }
  }
}
