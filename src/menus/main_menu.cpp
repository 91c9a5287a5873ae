// The main menu: a scrolling row of eight pack buttons and the options cog over a sliding
// backdrop and title. Keys, pads, taps and drags move the highlight; confirming a pack starts a
// run. LoadMenu files a finished run's result into the pack's tables.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/my_app.h"
#include "assets/image_frames.h"
#include "save/score_lists.h"
#include "save/score_table.h"

namespace {

constexpr int kMenuButtons = 9;  // eight packs and the options cog
constexpr int kCog = 9;
constexpr float kButtonSpacing = 88.0f;
// However hard and often the row is flung, it stays within this many pixels, from where the edge
// pull brings it back; unbounded, it would leave the int range the row's positions are cut to.
constexpr float kScrollReach = 100000.0f;

}  // namespace

bool MyApp::PackUnlocked(int pack) const {
  return pack == 1 || (pack >= 2 && pack <= 8 && scoreTable[ScoreTable::BestOf(pack - 1)] > 2);
}

void MyApp::StartPack(int pack, bool byPointer) {
  selectedPack = pack;
  screenMode = ScreenMode::StartingRun;
  TakeInput();
  PlaySFX(Sound::Confirm);
  if (byPointer) {
    inputMethod = InputMethod::Pointer;
  } else {
    ChooseInputMethod();
  }
}

void MyApp::OpenOptionsFromMenu() {
  TakeInput();
  PlaySFX(Sound::Confirm);
  optionsOpen = 1;
  optionsCursor = 0;
}

void MyApp::MenuCursorTo(int button) {
  menuCursor = button;
  scrollTarget = float(1 - button) * kButtonSpacing;
  scrollMomentum = 0;
  dragVelocity = 0;
  scrollSettle = button;
}

void MyApp::DrawMenuFace(int button, float x, float y, float r) {
  if (button == kCog) {
    DrawCog(x, y);
    return;
  }
  const int best = scoreTable[ScoreTable::BestOf(button)];
  int frame = ButtonFrame::PackOpen;
  if (!PackUnlocked(button)) {
    // The lock shakes, unless motion is reduced.
    frame = ButtonFrame::PackLocked + (options[Option::ReduceMotion] != 0 ? 0 : int(3.999f * r));
  } else if (best == 5) {
    frame = ButtonFrame::PackGold;
  } else if (best > 2) {
    frame = ButtonFrame::PackSilver;
  }
  DrawImg(Image::Buttons, x, y, float(frame));
}

// Draws and handles the row (steps that only run while no box is open). Returns whether the
// highlighted button is selectable.
bool MyApp::MenuRow() {
  const bool across = landscape == 1;
  const float centreX = float(int(jscrw / 2));
  const float centreY = float(across ? int(jscrh - 96) : int(0.6f * jscrh));
  const float firstX = float(across ? int(jscrw / 2 + scrollPos) : int(jscrw / 2));
  const float firstY = float(across ? int(jscrh - 96) : int(0.6f * jscrh + scrollPos));

  SetCol(255, 255, 255, 1);
  int nearest = 0;
  float nearestDistance = 1024;
  bool startDrawn = false;
  bool highlightedSelectable = false;
  for (int i = 1; i <= kMenuButtons; ++i) {
    const float step = float(i - 1) * kButtonSpacing;
    const float x = across ? firstX + step : firstX;
    const float y = across ? firstY : firstY + step;

    // Edge pull: dragged past either end, the row springs back.
    if (i == 1 && (across ? x > 0.75f * jscrw : y > 0.75f * jscrh)) {
      menuCursor = 1;
      scrollTarget -= 8;
    }
    if (i == kCog && (across ? x < 0.25f * jscrw : y < 0.45f * jscrh)) {
      menuCursor = kCog;
      scrollTarget += 8;
    }

    SetSize(i == menuCursor ? 1.75f : 1.0f);
    SetRot(0);
    const float d = std::hypot(x - centreX, y - centreY);
    if (d < nearestDistance) {
      nearestDistance = float(int(d));
      nearest = i;
    }
    Alpha(i == menuCursor ? 1.0f : std::max(1.0f - d / 480.0f, 0.5f));
    const float r = p().Rnd();  // every button draws one, so the flicker does not depend on locks
    DrawMenuFace(i, x, y, r);
    const bool selectable = i == kCog || PackUnlocked(i);
    int hit = ButtonHitOnly(Image::Buttons, x, y);
    if (i != kCog) Text(x, y, std::to_string(scoreTable[ScoreTable::BestOf(i)]), 1, 1);

    if (hit && keyLatch == 0 && pointerLatch == 0 && i != menuCursor) {
      MenuCursorTo(i);
      TakeInput();
      PlaySFX(Sound::MenuMove);
    }

    if (i == menuCursor) {
      if (i != kCog && !startDrawn) {
        SetSize(3, 2.5f);
        SetCol(100, 255, 100, 0.3f);
        if (Button(Image::Icons, jscrw - 70, jscrh - 48 - 4.0f * float(menuSlide), IconFrame::Play))
          hit = 1;
        SetSize(1);
        SetCol(255, 255, 255, 1);
        startDrawn = true;
      }
      highlightedSelectable = selectable;
      if (hit && keyLatch == 0 && pointerLatch == 0 && selectable) {
        if (i == kCog) {
          OpenOptionsFromMenu();
        } else {
          StartPack(i, true);
        }
      }
    }
  }

  if (nearest != 0 && nearest != menuCursor && scrollSettle == 0) {
    menuCursor = nearest;
    PlaySFX(Sound::MenuMove);
  }
  if (std::fabs(scrollPos - scrollTarget) < 32 && scrollSettle > 0) scrollSettle = 0;
  return highlightedSelectable;
}

int MyApp::Menu() {
  CLS2D(0, 0, 80, 1);
  if (menuSlide < 0) menuSlide = int(float(menuSlide) + 0.25f);

  if (keyLatch == 0 && pointerLatch == 0 && PlayKeyAll(Btn::Back, 1)) {
    p().Error("");  // quits at once, unsaved
    return 0;
  }

  SetSize(3);
  DrawImg(Image::Menu, jscrw / 2, jscrh / 2 + 16.0f * float(menuSlide), 0);
  SetSize(2);
  DrawImg(Image::Logo, jscrw / 2, 128 + 12.0f * float(menuSlide), 0);

  if (menuCursor < 1 || menuCursor > kMenuButtons) menuCursor = 1;
  if (menuCursor <= 8) selectedPack = menuCursor;
  if (menuCursor == kCog) buttonSpin += 0.5f;

  if (pointerDown == 0) dragVelocity = 0;
  scrollTarget = std::clamp(scrollTarget + scrollMomentum, -kScrollReach, kScrollReach);
  scrollPos -= (scrollPos - scrollTarget) * 0.125f;
  if (scrollMomentum != 0) {
    scrollMomentum *= 0.2f;
    if (std::fabs(scrollMomentum) < 3) scrollMomentum = 0;
  }

  const bool boxesClosed = creditsOpen == 0 && optionsOpen == 0 && badgesOpen == 0;
  const bool highlightedSelectable = boxesClosed && MenuRow();

  if (keyLatch == 0 && boxesClosed) {
    if ((PlayKeyAll(Btn::Up, 1) || PlayKeyAll(Btn::Left, 1)) && menuCursor >= 2) {
      MenuCursorTo(menuCursor - 1);
      TakeKeys();
      PlaySFX(Sound::MenuMove);
    }
  }
  if (keyLatch == 0 && boxesClosed) {
    if ((PlayKeyAll(Btn::Down, 1) || PlayKeyAll(Btn::Right, 1)) && menuCursor <= 8) {
      MenuCursorTo(menuCursor + 1);
      TakeKeys();
      PlaySFX(Sound::MenuMove);
    }
  }
  if (keyLatch == 0 && boxesClosed && highlightedSelectable) {
    const bool confirm = PlayKeyAll(Btn::A, 1) || PlayKeyAll(Btn::B, 1) || PlayKeyAll(Btn::X, 1) ||
                         PlayKeyAll(Btn::Y, 1);
    if (confirm) {
      if (menuCursor == kCog) {
        OpenOptionsFromMenu();
      } else {
        StartPack(menuCursor, false);
      }
    }
  }
  if (keyLatch == 0 && boxesClosed && PlayKeyAll(Btn::R1, 1)) {
    TakeKeys();
    PlaySFX(Sound::MenuMove);
    creditsOpen = 1;
  }

  SetSize(0.35f);
  SetRot(0);
  SetCol(255, 255, 255, 1);
  drawBlend = 1;
  if (Button(Image::StudioLogo, jscrw - 70, 32 + 4.0f * float(menuSlide), 0) && pointerLatch == 0 &&
      boxesClosed) {
    TakePointer();
    PlaySFX(Sound::MenuMove);
    creditsOpen = 1;
  }

  if (pointerLatch != 1 && boxesClosed && pointerDown > 0) {
    dragVelocity = 1.5f * float(landscape == 1 ? mouseX - prevMouseX : mouseY - prevMouseY);
    if (dragVelocity < -2 || dragVelocity > 2) {
      PointerDrags();
      scrollMomentum += dragVelocity;
    }
  }
  MenuPracticeButton();
  return 0;
}

int MyApp::LoadMenu() {
  const int pack = selectedPack;
  const int result = levelReached;
  if (pack >= 1 && pack <= 8) {  // pack 9 (reached only by warping) has no tables to file into
    FileBestResult(scoreTable + ScoreTable::BestOf(pack), result);
    FileRecentResult(scoreTable + ScoreTable::RecentOf(pack), result);
    NoteFiledResult(pack, result);
  }
  if (pack == kOwnPack) FileOwnResult();
  Save();
  return 0;
}
