// A run of one pack: starting it, one play frame in its fixed order, clearing a room and moving on
// to the next, restarts, and the command line's warp into a room.
#include "app/my_app.h"
#include "assets/image_frames.h"
#include "game/player_hooks.h"
#include "game/pointer_codes.h"
#include "levels/cell_queries.h"
#include "levels/level_table.h"
#include "levels/player_record.h"
#include "rules/room_geometry.h"
#include "rules/room_step.h"

int MyApp::LoadGame() {
  pauseOpen = 0;
  levelReached = 0;
  gameOver = 0;
  gameOverTimer = 0;
  screenMode = ScreenMode::Playing;
  tutorialStep = 0;
  retries = 3;
  cameraX = cameraY = cameraTargetX = cameraTargetY = 0.0f;
  PlayTune("heroic", 1);
  ResetStars(100);
  ResetParticles(250);
  ResetPlayers();
  packNumber = selectedPack;
  levelNumber = 1;
  GetLevel(packNumber, 1);
  player[PlayerSlot::starDrift] = 4.0f;  // the stars rush as a run starts
  SetAction(player, Action::Standing);
  return 0;
}

// The room's part of a play frame, shared with practice: background, camera and stars, then the
// room's step (the block sweeps and the player, rules/room_step.h) and the creature drawn.
void MyApp::RoomFrame() {
  using namespace PlayerSlot;
  for (int c = 0; c < 3; ++c)
    backColour[c] = backColour[c] - (backColour[c] - backTarget[c]) / 60.0f;
  CLS2D(backColour[0], backColour[1], backColour[2], 1.0f);

  // The camera closes an eighth of the way each frame; the stars move against it.
  const float dx = (cameraX - cameraTargetX) * 0.125f;
  const float dy = (cameraY - cameraTargetY) * 0.125f;
  cameraX -= dx;
  cameraY -= dy;
  DoStars(dx, dy + player[starDrift]);
  if (player[starDrift] > 0.2f) player[starDrift] -= 0.025f;
  if (player[starDrift] < 0.2f) player[starDrift] = 0.2f;
  cameraTargetX = (player[x] + player[offsetX]) * rules::kCellSize - jscrw * 0.5f;
  cameraTargetY = (player[y] + player[offsetY]) * rules::kCellSize - jscrh * 0.5f;
  if (generated.playing && screenMode == ScreenMode::PracticeRoom) {
    // A generated room fits the screen: the camera stays on its middle, never travelling.
    cameraTargetX = generated.middleX * rules::kCellSize - jscrw * 0.5f;
    cameraTargetY = generated.middleY * rules::kCellSize - jscrh * 0.5f;
  }

  popPending = 0;
  eatRequest = PointerOn::Nothing;
  pointerHover = PointerOn::Nothing;
  eatTargetX = eatTargetY = 0;
  blockCount = 0;
  Cell::PlayMap room{{levelMap}, levelMap};
  PlayerHooks hooks{*this};
  float sx = 0.0f, sy = 0.0f;
  PlayerKeys keys{};
  auto before = [&] {
    const rules::SweepOutcome out = BlockSweeps();
    keys = PlayerInput(sx, sy);
    return out;
  };
  const rules::RoomEvents ev = rules::StepRoom(
      room, player, before, [&] { return StandingIntent(keys, sx, sy); }, hooks);
  blockCount = ev.sweeps.blocks;
  if (ev.stood && ActionIs(player, Action::Standing))
    player[frame] = player[held] > 0.0f ? GobboFrame::Holding : GobboFrame::Standing;
  DrawPlayer(sx, sy);
}

int MyApp::Game() {
  using namespace PlayerSlot;
  DemoKey();
  if (demoActive != 0) DemoStep();
  RoomFrame();
  if (blockCount == 0) {
    if (demoActive != 0) {
      DemoCleared();
    } else {
      LevelCleared();
    }
  }
  if (player[restartRequest] == 1.0f) GetLevel(packNumber, levelNumber);
  TutorialHints();
  DoParticles();
  PlayHud();
  DemoLine();
  return 0;
}

// "LEVEL" "COMPLETE" for 121 frames, then the next room; after the last room the run is over and
// the texts stay, cycling silently.
void MyApp::LevelCleared() {
  using namespace PlayerSlot;
  SetSize(4.0f);
  SetCol(255.0f, 255.0f, 255.0f, 1.0f);
  Text(jscrw * 0.5f - 64.0f, jscrh * 0.5f - 32.0f, "LEVEL", 1.0f, 1.0f);
  Text(jscrw * 0.5f + 64.0f, jscrh * 0.5f + 32.0f, "COMPLETE", 1.0f, 1.0f);
  player[clearTimer] += 1.0f;
  const int last = LastLevel();
  if (player[clearTimer] == 3.0f) {
    if (levelNumber < last) {
      PlaySFX(Sound::RoomCleared, 1.0f, 1.0f, 0.0f);
    } else if (levelNumber == last) {
      PlaySFX(Sound::PackCleared, 1.0f, 1.0f, 0.0f);
      StopTune();
    }
  }
  if (player[clearTimer] > 120.0f) {
    player[clearTimer] = 0.0f;
    if (levelNumber == last) {
      gameOver = 1;
      levelReached = last;
      player[clearTimer] = 60.0f;
    } else {
      levelReached = levelNumber;
      levelNumber += 1;
      GetLevel(packNumber, levelNumber);
    }
  }
}

void MyApp::Warp(int pack, int level) {
  if (pack < 1 || pack > kPacks) return;
  warpPack = pack;
  warpLevel = (level >= 1 && level <= kLevelsPerPack) ? level : 1;
}

// First the run is started as the main menu starts one from the keyboard; once it is under way,
// the room asked for replaces the first one.
void MyApp::WarpStep() {
  if (loadStep != 0) return;
  OwnStep();
  if (warpPack > 0 && screenMode == ScreenMode::MainMenu) {
    StartPack(warpPack, false);
    inputMethod = InputMethod::Keyboard;
    warpPack = 0;
    if (warpLevel <= 1) warpLevel = 0;
  } else if (warpPack == 0 && warpLevel > 1 && screenMode == ScreenMode::Playing) {
    levelNumber = warpLevel;
    warpLevel = 0;
    GetLevel(packNumber, levelNumber);
    player[PlayerSlot::starDrift] = 4.0f;
  }
}
