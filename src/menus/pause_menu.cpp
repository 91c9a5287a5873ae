// The pause panel: slides down over a darkening veil with quit, retry, resume and the options cog
// in a row. Keys move a highlight ring between the entries; taps act directly.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/my_app.h"
#include "app/screen_mode.h"
#include "assets/image_frames.h"
#include "levels/player_record.h"

namespace {

enum PauseEntry { kQuit = -2, kRetry = -1, kResume = 0, kOptions = 1 };

// The panel: a yellow rim, the orange middle and a blue rim, placed about (W/2, pauseY); wide
// on a landscape screen, taller on a portrait one.
struct PanelBar {
  float r, g, b, a, dx, dy, w, h;
};
constexpr PanelBar kPanel[2][3] = {
    {{255, 255, 10, 0.6f, -128, -64, 256, 8},
     {255, 150, 10, 0.7f, -140, -52, 280, 104},
     {10, 150, 255, 0.6f, -128, 56, 256, 8}},
    {{255, 255, 10, 0.6f, -96, -92, 192, 8},
     {255, 150, 10, 0.7f, -128, -80, 256, 160},
     {10, 150, 255, 0.6f, -96, 84, 192, 8}},
};

}  // namespace

void MyApp::PauseClose() {
  pauseOpen = 0;
  pauseDir = -1;
  pauseY = -64;
}

bool MyApp::PausePressed(int code, int other) {
  return keyLatch == 0 && (PlayKeyAll(code, 1) || (other >= 0 && PlayKeyAll(other, 1)));
}

void MyApp::PauseCursorTo(int entry, float rate) {
  pauseCursor = entry;
  TakeKeys();
  PlaySFX(Sound::Confirm, rate, 0.5f);
}

void MyApp::PauseRing(float x, float y) {
  SetSize(2.5f);
  SetCol(255, 255, 100, 1);
  DrawImg(Image::Icons, x, y, IconFrame::Ring);
}

int MyApp::PauseMenu() {
  const bool across = landscape == 1;
  const float half = jscrw / 2;
  const float py = float(pauseY);

  SetSize(1);
  SetRot(0);
  drawBlend = 1;
  SetCol(0, 0, 0, std::fabs(py) / (0.8f * jscrh));
  Rect(0, 0, jscrw, jscrh);

  if (pauseDir == 1 && float(pauseY) < jscrh / 2) pauseY += 24;
  if (pauseDir == -1) {
    if (pauseY < -63) {
      pauseOpen = 0;
    } else {
      pauseY -= 24;
      if (pauseY < -32) pauseOpen = 0;
    }
  }
  const float y = float(pauseY);

  SetSize(1);
  SetCol(255, 255, 255, 1);
  for (const PanelBar& bar : kPanel[across ? 0 : 1]) {
    SetCol(bar.r, bar.g, bar.b, bar.a);
    // Centred, and no wider than the window allows (a phone held upright is narrower).
    const float w = std::min(bar.w, jscrw - 8.0f);
    Rect(half + bar.dx + (bar.w - w) * 0.5f, y + bar.dy, w, bar.h);
  }

  PauseSolutionHint(half, across ? y + 88 : y + 116, across);

  // Entry centres: the three small buttons sit above the panel's middle, resume on it.
  const float rowY = across ? y - 64 : y - 96;
  const float resumeX = float(int(half));
  // A portrait screen too narrow for quit's place draws them closer together, retry over resume,
  // so that quit and the cog keep clear of its edges.
  constexpr float kEdge = 36.0f;
  const bool narrow = !across && half - 166.0f < kEdge;
  const float reach = across ? 240.0f : narrow ? half - kEdge : 166.0f;
  const float quitX = float(int(half - reach));
  const float retryX = float(int(across ? half - 140 : narrow ? half : half - 96));
  const float optionsX = float(int(across ? half + 140 : half + std::min(96.0f, reach)));

  SetSize(2);
  SetCol(50, 50, 250, 1);
  if (Button(Image::Icons, resumeX, y, IconFrame::Play) && pointerLatch == 0) {
    pauseDir = -1;
    TakePointer();
    PlaySFX(Sound::Confirm, 1, 0.5f);
  }
  if (pauseCursor == kResume) {
    PauseRing(resumeX, y);
    if (PausePressed(Btn::A)) {
      pauseDir = -1;
      TakeKeys();
      PlaySFX(Sound::Confirm, 1, 0.5f);
    }
    if (PausePressed(Btn::Left, Btn::Up)) PauseCursorTo(kRetry, 0.8f);
    if (PausePressed(Btn::Right)) PauseCursorTo(kOptions, 1.2f);
  }

  SetSize(2);
  SetCol(255, 50, 50, 1);
  if (Button(Image::Icons, quitX, rowY, IconFrame::Quit) && pointerLatch == 0) {
    PauseQuit();
    TakePointer();
    PlaySFX(Sound::Confirm, 0.5f, 0.5f);
  }
  if (pauseCursor == kQuit) {
    PauseRing(quitX, rowY);
    if (PausePressed(Btn::A)) {
      PauseQuit();
      TakeInput();
      PlaySFX(Sound::Confirm, 0.5f, 0.5f);
    }
    if (PausePressed(Btn::Right, Btn::Down)) PauseCursorTo(kRetry, 0.8f);
  }

  SetSize(2);
  if (retries < 1) {
    SetCol(255, 100, 100, 0.5f);
  } else {
    SetCol(100, 255, 100, 1);
  }
  if (Button(Image::Icons, retryX, rowY, IconFrame::Retry) && pointerLatch == 0 && retries >= 1) {
    PauseRetry();
    TakePointer();
    PlaySFX(Sound::Confirm, 0.5f, 0.5f);
  }
  if (pauseCursor == kRetry) {
    PauseRing(retryX, rowY);
    if (PausePressed(Btn::A) && retries >= 1) {
      PauseRetry();
      TakeInput();
      PlaySFX(Sound::Confirm, 0.5f, 0.5f);
    }
    if (PausePressed(Btn::Right, Btn::Down)) PauseCursorTo(kResume, 0.8f);
    if (PausePressed(Btn::Left, Btn::Up)) PauseCursorTo(kQuit, 0.8f);
  }
  // In the button's or the ring's state; practice's restarts are free, and no count shows.
  if (screenMode != ScreenMode::PracticeRoom)
    Text(retryX, rowY + 48, std::to_string(retries), 1, 1);

  SetSize(1);
  SetCol(255, 255, 255, 1);
  if (optionsOpen == 0) buttonSpin += 0.2f;
  DrawCog(optionsX, rowY);
  if (ButtonHitOnly(Image::Buttons, optionsX, rowY) && pointerLatch == 0) {
    optionsOpen = 1;
    TakePointer();
    PlaySFX(Sound::MenuMove, 1, 1);
  }
  if (pauseCursor == kOptions) {
    PauseRing(optionsX, rowY);
    if (PausePressed(Btn::A)) {
      optionsOpen = 1;
      TakeKeys();
      PlaySFX(Sound::Confirm, 1, 0.5f);
    }
    if (PausePressed(Btn::Left, Btn::Down)) PauseCursorTo(kResume, 0.8f);
  }

  if (PausePressed(Btn::Back)) {
    TakeKeys();
    pauseDir = -1;
    PlaySFX(Sound::Confirm, 1, 0.5f);
  }
  return 0;
}

// Below the panel, on the veil: where a stuck player learns of H (the demonstration starts in
// play, not over the panel). Only for a room that has a recorded solution. On a touch screen, in a
// run, a button there closes the panel and starts it.
void MyApp::PauseSolutionHint(float x, float y, bool oneLine) {
  const SolutionTable::Room* room = solutions.Find(packNumber, levelNumber);
  if (room == nullptr || room->moves.empty()) return;
  SetSize(1);
  SetCol(255, 240, 150, 1);
  const bool practice = screenMode == ScreenMode::PracticeRoom;  // there H gives the next move
  const bool touch = OnScreenControls == 1 && iCadeControls == 0;
  if (touch) {
    if (!oneLine) y -= 12;  // clear of the pad's drag ring on a portrait screen
    if (practice) {
      Text(x, y, "Stuck? Resume and tap Hint", 1, 1);
      return;
    }
    constexpr std::string_view kWatch[] = {"Stuck? See it solved"};
    if (TouchRow(kWatch, 1, y - 9) == 0) {
      PauseClose();
      DemoStart();
    }
    return;
  }
  const std::string then =
      Keys(practice ? "press {Hint} for a hint" : "press {Watch} to see it solved");
  if (oneLine) {
    Text(x, y, std::string("Stuck? Resume and ").append(then), 1, 1);
  } else {  // a portrait screen may be narrower than the line
    Text(x, y, "Stuck? Resume and", 1, 1);
    Text(x, y + 16, then, 1, 1);
  }
}

void MyApp::PauseQuit() {
  PauseClose();
  if (PracticeQuit()) return;
  gameOver = 1;
}

void MyApp::PauseRetry() {
  PauseClose();
  if (PracticeRestart()) return;  // free in practice
  player[PlayerSlot::restartRequest] = 1;
  retries -= 1;
}
