// The solution demonstration: H during play builds the room again and lets the creature play the
// room's recorded solution by itself, at the solver's pace; H or Back stops it. Once the room is
// cleared (or the demonstration stops) the room is built again as it starts and play goes on, as
// if nothing had happened: no completion, no retry spent, nothing saved.
#include <cstdio>

#include "app/my_app.h"
#include "input/bindings.h"
#include "levels/player_record.h"

namespace {

constexpr int kClearedHold = 90;  // frames the cleared room stays in view

bool TutorialRoom(const MyApp& app) { return app.packNumber == 1 && app.levelNumber == 1; }

}  // namespace

void MyApp::LoadSolutions() {
  const std::string text = p().LoadText("solutions.txt");
  if (text.empty()) return;
  std::string error;
  solutions.Read(text, "solutions.txt", error);
  if (!error.empty()) p().Print(error);
}

void MyApp::DemoKey() {
  if (!ActionHit(Bind::Watch, 0)) return;
  if (demoActive != 0) {
    DemoEnd();
    return;
  }
  DemoStart();
}

void MyApp::DemoStart() {
  if (pauseOpen != 0 || gameOver != 0 || player[PlayerSlot::clearTimer] != 0.0f) return;
  const SolutionTable::Room* room = solutions.Find(packNumber, levelNumber);
  // A room of one's own has the solution the editor's check found, if any.
  const std::vector<std::string>* moves = packNumber == kOwnPack ? &ownMoves
                                          : room != nullptr      ? &room->moves
                                                                 : nullptr;
  if (moves == nullptr || moves->empty()) return;
  GetLevel(packNumber, levelNumber);
  if (TutorialRoom(*this)) tutorialStep = 0;
  demoList = moves;
  demoActive = 1;
  demoMove = 0;
  demoMoves = static_cast<int>(moves->size());
  demoHold = 0;
  demoSteps.Begin({});  // the player lands first
}

void MyApp::DemoStep() {
  demoKeys = PlayerKeys{};
  // The panel opened as the window lost focus: the demonstration is over.
  if (pauseOpen != 0) {
    DemoEnd();
    return;
  }
  pointerDown = 0;  // the pointer neither taps blocks nor steers while the creature plays
  if (demoHold > 0) {
    if (--demoHold == 0) DemoEnd();
    return;
  }
  for (;;) {
    switch (demoSteps.Next(*this)) {
      case MoveSteps::Step::kPress:
        demoKeys = rules::KeysOfPart(demoSteps.part());
        return;
      case MoveSteps::Step::kRun:
        return;
      case MoveSteps::Step::kDone:
        if (demoMove < demoMoves) {
          demoSteps.Begin((*demoList)[demoMove]);
          demoMove += 1;
          continue;
        }
        DemoEnd();  // every move played and blocks left: the recording no longer fits the room
        return;
      case MoveSteps::Step::kCapHit:
        DemoEnd();
        return;
    }
  }
}

void MyApp::DemoCleared() {
  if (demoHold == 0) demoHold = kClearedHold;
}

void MyApp::DemoEnd() {
  demoActive = demoMove = demoMoves = demoHold = 0;
  demoList = nullptr;
  demoKeys = PlayerKeys{};
  if (PracticeDemoOver()) return;  // practice hands its room back itself
  GetLevel(packNumber, levelNumber);
  if (TutorialRoom(*this)) tutorialStep = 0;
}

void MyApp::DemoLine() {
  if (demoActive == 0) return;
  const bool practiceRoom = screenMode == ScreenMode::PracticeRoom;
  // In practice the hint key (or its button) stops it, in a run the watch key (or the pause
  // button, which ends it as the panel opens).
  const std::string stop = OnScreenControls == 1
                               ? std::string(practiceRoom ? "tap Solution" : "tap pause")
                               : bindings.KeyName(practiceRoom ? Bind::Hint : Bind::Watch);
  char line[80];
  std::snprintf(line, sizeof line, "Solution: move %d of %d - %s to stop",
                demoMove > 0 ? demoMove : 1, demoMoves, stop.c_str());
  ResetDraw();
  if (practiceRoom) {  // where the hint goes, under practice's lines and buttons
    PracticeHintLine(line, 255.0f, 240.0f, 150.0f);
    return;
  }
  SetCol(255.0f, 240.0f, 150.0f, 1.0f);
  const float width = jscrw - 8.0f;  // wrapped, centred, where the window is narrower than it
  TextWrapped(4.0f, 36.0f, line, width, 12.0f, WrappedLines(line, width), 1.0f);
}
