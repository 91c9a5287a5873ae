// Values of MyApp::screenMode: the screen OnUpdate runs this update.
#pragma once

namespace ScreenMode {
enum Mode : int {
  MainMenu = 1,        // with the credits box and badge list over it
  ReturnToMenu = 2,    // files the run's result, saves, then MainMenu
  QuitConfirm = 4,     // the console build's quit box: not in this build, nothing runs in it
  PracticeSelect = 5,  // the practice room select
  Playing = 10,
  StartingRun = 11,   // LoadGame, which then sets Playing
  PracticeRoom = 12,  // a room in practice; paused by a focus change as a run is
  Editor = 30,        // the room editor
  OwnPacks = 31,      // the packs of one's own, from the room select
};
}  // namespace ScreenMode
