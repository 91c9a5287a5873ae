// The order of work of one update. The screens of each mode are reached through a Screens
// object (GameScreens in the game) so that the order itself can be followed on its own.
#pragma once

#include "app/my_app.h"
#include "app/rate_meter.h"
#include "platform/platform.h"

// The screens as the game has them.
struct GameScreens {
  MyApp& app;
  void Menu() { app.Menu(); }
  void LoadMenu() { app.LoadMenu(); }
  void Game() { app.Game(); }
  void InGame() { app.InGame(); }
  void LoadGame() { app.LoadGame(); }
  void GameOver() { app.GameOver(); }
  void CreditBox() { app.CreditBox(); }
  void BadgesBox() { app.BadgesBox(); }
  void OptionBox() { app.OptionBox(); }
  void FullscreenFlip() { app.FullscreenFlip(); }
  void Loader() { app.Loader(); }
  void iCadeTranslation() { app.iCadeTranslation(); }
  void OnScreenPad() { app.OnScreenPad(); }
  void ShowBadges() { app.ShowBadges(); }
};

// An overlay box's timer moves one step an update toward its open flag, between 0 and 30.
inline void StepBoxTimer(int open, int& timer) {
  if (open == 1 && timer < 30) timer += 1;
  if (open == 0 && timer > 0) timer -= 1;
}

// The screen of the current mode, then the boxes over it. The mode is read again after each
// screen, since a screen may switch it.
template <class Screens>
void DispatchScreens(MyApp& app, Screens& s) {
  using namespace ScreenMode;
  int m = app.screenMode;
  bool menuSteps = true;  // the game-over and credits steps of the menu modes
  switch (m) {
    case MainMenu:
      s.Menu();
      break;
    case ReturnToMenu:
      s.LoadMenu();
      app.PlaySFX(Sound::Jingle, 1.0f, 1.0f, 0.0f);
      app.screenMode = MainMenu;
      break;
    case Playing:
      s.Game();
      s.InGame();
      break;
    case StartingRun:
      s.LoadGame();
      break;
    case PracticeSelect:
      app.RoomSelect();
      break;
    case PracticeRoom:
      app.PracticeFrame();
      app.InGame();
      break;
    case Editor:
      app.Editor();
      break;
    case OwnPacks:
      app.OwnPacks();
      break;
    default:
      break;
  }
  if (m != ReturnToMenu) {
    m = app.screenMode;
    if (m == Playing) {
      if (app.gameOver > 0) {
        s.GameOver();
        m = app.screenMode;
      } else {
        menuSteps = false;
      }
    }
  }
  if (menuSteps) {
    if (m == MainMenu || m == ReturnToMenu) {
      s.GameOver();
      m = app.screenMode;
    }
    if (m == MainMenu && (app.creditsOpen == 1 || app.creditsTimer > 0)) {
      s.CreditBox();
      m = app.screenMode;
    }
  }
  StepBoxTimer(app.creditsOpen, app.creditsTimer);
  if (m == MainMenu && app.badgesOpen == 1) s.BadgesBox();
  if (app.optionsOpen == 1 || app.optionsTimer > 0) {
    s.OptionBox();
    StepBoxTimer(app.optionsOpen, app.optionsTimer);
  }
  if (app.controlsOpen == 1) app.ControlsScreen();
}

template <class Screens>
int RunUpdate(MyApp& app, Screens& s) {
  Platform& p = app.p();
  app.ReadBackKey();
  if (p.KeyHit(Key::F1)) app.DebugMode = 1 - app.DebugMode;
  if (p.KeyHit(Key::F2)) app.hudHidden = 1 - app.hudHidden;
  if (p.KeyHit(Key::F11)) s.FullscreenFlip();
  if (p.KeyHit(Key::F4) || p.KeyHit(Key::Close)) {
    app.EditorKeepDraft();  // the one thing kept: a room in the editor not yet saved
    p.Error("");            // ends the program at once; nothing else is saved here
    return 0;
  }
  p.UpdateAsyncEvents();
  app.MusicFollowsPause();
  MeasureRate(p, app.updateLastMs, app.updateRateNow, app.updateRateAvg);
  app.CapturePointer();
  app.UpdateLatches();
  if (app.loadStep == 0) app.WarpStep();
  if (app.loadStep == 0) app.PracticeStep();
  if (app.loadStep == 0) DispatchScreens(app, s);
  if (app.loadStep > 0) s.Loader();
  if (app.iCadeControls == 1) s.iCadeTranslation();
  app.ClearOneShotButtons();
  // The pad over the rooms and the editor; the lists (the room select, the own packs) are tapped.
  if (app.OnScreenControls == 1 && app.screenMode >= ScreenMode::Playing &&
      app.screenMode != ScreenMode::OwnPacks && app.iCadeControls == 0)
    s.OnScreenPad();
  if (app.DebugMode == 1) app.DrawDebugLine();
  s.ShowBadges();
  return 0;
}
