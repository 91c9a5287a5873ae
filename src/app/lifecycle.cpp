// Start-up, and what losing and regaining the window's focus does.
#include "app/my_app.h"

// Every field starts from its initialiser: scalars at their listed start values, arrays zeroed.
// The object is about a megabyte, so it is always made on the heap.
MyApp::MyApp(Platform& platform) : App(platform) {}

int MyApp::OnCreate() {
  fullscreen = 0;
  logoJinglePlayed = 0;
  screenMode = ScreenMode::MainMenu;
  p().SetUpdateRate(60);
  lastDevWidth = p().DeviceWidth();
  lastDevHeight = p().DeviceHeight();
  Reload();

  selectedPack = 2;
  menuSlide = -32;
  pauseOpen = 0;
  pauseDir = -1;
  pauseY = -64;

  for (int i = 0; i < 15; ++i) badgeQueueId[i] = badgeQueueTimer[i] = 0;
  for (int i = 0; i < 128; ++i) badgeFlags[i] = false;
  ClearVirtualButtons();
  for (int& o : options) o = 0;
  options[Option::SoundMode] = SoundMode::All;
  for (int i = 0; i <= 80; ++i) scoreTable[i] = 0;
  Load();
  for (int i = 0; i < 33; ++i) sfxChannels[i] = i;
  LoadSolutions();
  return 0;
}

namespace {

// A game in progress comes back paused with its panel fully shown; elsewhere nothing pauses.
void PauseForFocusChange(MyApp& app) {
  if (app.screenMode < ScreenMode::Playing) {
    app.pauseOpen = 0;
    app.pauseDir = 0;
    app.pauseY = 0;
  } else {
    app.pauseOpen = 1;
    app.pauseDir = 1;
    app.pauseY = static_cast<int>(app.jscrh * 0.5f);
  }
}

// iCade mode must be switched on again after any focus change.
void DropKeyboardInput(MyApp& app) {
  app.p().SetKeyboardEnabled(false);
  app.iCadeControls = 0;
  app.ClearVirtualButtons();
}

}  // namespace

int MyApp::OnSuspend() {
  EditorKeepDraft();  // a page hidden or closed may never come back
  DropKeyboardInput(*this);
  PauseForFocusChange(*this);
  p().SetUpdateRate(5);
  Save();
  return 0;
}

int MyApp::OnResume() {
  PauseForFocusChange(*this);
  p().SetUpdateRate(60);
  DropKeyboardInput(*this);
  return 0;
}
