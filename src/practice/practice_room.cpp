// A room in practice: the same rules and pictures as a run, with its own heads-up line. Every
// position at rest is kept, so undo and redo walk back and forth exactly; restart is free and can
// be undone; a search in slices between frames looks for a way on from where the player stands,
// which gives the hint and tells as soon as the room can no longer be cleared.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "app/my_app.h"
#include "input/bindings.h"
#include "levels/level_map.h"
#include "levels/level_table.h"
#include "levels/player_record.h"
#include "levels/solutions.h"

namespace {

using practice::Known;
using practice::Snapshot;

practice::Snapshot SnapshotOf(const MyApp& app, const solver::Position& pos) {
  Snapshot s;
  s.position = pos;
  for (int i = 0; i < practice::kSlots; ++i) s.slots[i] = app.player[kPlayerSlots[i].slot];
  return s;
}

// A move began in the frame: the player stood before it and now does something other than stand
// or fall (a fall follows from the room, not from the player's bidding). One frame begins at most
// one action, and an eat or a spit that turns the creature is one.
bool MoveBegun(bool stoodBefore, const float* pl) {
  return stoodBefore && !ActionIs(pl, Action::Standing) && !ActionIs(pl, Action::Fall);
}

bool ProofOf(const SolutionTable& table, int pack, int level) {
  for (const SolutionTable::Note& n : table.Notes())
    if (n.word == "proof" && n.pack == pack && n.level == level) return true;
  return false;
}

}  // namespace

void MyApp::OpenPractice(int pack, int level) {
  if (pack < 1 || pack > kPacks || level < 1 || level > kLevelsPerPack) return;
  practiceAsked = PracticeState::RoomIndex(pack, level) + 1;
}

void MyApp::PracticeStep() {
  GeneratedStep();
  if (practiceAsked == 0 || loadStep != 0 || screenMode != ScreenMode::MainMenu) return;
  const int room = practiceAsked - 1;
  practiceAsked = 0;
  inputMethod = InputMethod::Keyboard;
  StartPractice(room / kLevelsPerPack + 1, room % kLevelsPerPack + 1);
}

void MyApp::StartPractice(int pack, int level) {
  const SolutionTable::Room* room = solutions.Find(pack, level);
  const int par = room != nullptr ? MoveCount(room->moves) : 0;
  BeginPractice(RoomGrid::OfTable(pack, level), par, pack, level);
  PracticeState& s = practice;
  if (room != nullptr) s.startSolution = room->moves;
  s.startKnown = room != nullptr                   ? Known::Clearable
                 : ProofOf(solutions, pack, level) ? Known::Dead
                                                   : Known::Unknown;
}

void MyApp::StartPractice(const RoomGrid& room, int par) { BeginPractice(room, par, 0, 0); }

void MyApp::BeginPractice(const RoomGrid& room, int par, int pack, int level) {
  PracticeState& s = practice;
  s.entered = true;
  s.grid = room;
  s.pack = pack;
  s.level = level;
  s.par = par;
  s.startSolution.clear();
  s.startKnown = Known::Unknown;
  s.started = false;
  generated.playing = false;  // PlayMadeRoom says so again for a generated room
  ResetPracticeRoom();

  screenMode = ScreenMode::PracticeRoom;
  PauseClose();
  demoActive = demoMove = demoMoves = demoHold = 0;  // no demonstration carries over
  demoList = nullptr;
  demoKeys = PlayerKeys{};
  gameOver = 0;
  gameOverTimer = 0;
  retries = 3;  // the pause panel's retry is free here
  packNumber = pack;
  levelNumber = level;
  cameraX = cameraY = cameraTargetX = cameraTargetY = 0.0f;
  PlayTune("heroic", 1);
  ResetStars(100);
  ResetParticles(250);
  BuildLevel(std::string_view(room.cells.data(), room.cells.size()));
  player[PlayerSlot::starDrift] = 4.0f;
  TakeInput();
}

// What belongs to the play of the room, not to the room: cleared at the start and by a restart.
void MyApp::ResetPracticeRoom() {
  PracticeState& s = practice;
  s.frames = 0;
  s.made = 0;
  s.cleared = false;
  s.hintShown = s.wholeAsked = false;
  s.searchIndex = -1;
  s.solutionFor = -1;
  s.hintCellFor = -1;
  s.demo = PracticeState::Demo::None;
  s.keysOff = false;
}

void MyApp::ApplySnapshot(const Snapshot& snap) {
  using namespace Cell;
  const solver::Position& pos = snap.position;
  for (int y = solver::kModelTop; y < solver::kModelTop + solver::kModelH; ++y)
    for (int x = solver::kModelLeft; x < solver::kModelLeft + solver::kModelW; ++x) {
      float* c = levelMap + Index(x, y);
      for (int i = 0; i < kSize; ++i) c[i] = 0.0f;
      c[tile] = static_cast<float>(pos.tiles[solver::ModelIndex(x, y)]);
    }
  const float drift = player[PlayerSlot::starDrift];  // the stars' speed is no part of a position
  ResetPlayers();
  for (int i = 0; i < practice::kSlots; ++i) player[kPlayerSlots[i].slot] = snap.slots[i];
  player[PlayerSlot::starDrift] = drift;
  sweepAll = true;  // labels are worked out afresh from the cells
  PracticeState& s = practice;
  s.cleared = false;
  s.made = 0;
  s.hintShown = s.wholeAsked = false;
  s.keysOff = true;  // the keys that asked for this move nothing until let go
}

// The keys of practice, read before the frame. Letters are the cabinet's while iCade mode is on.
void MyApp::PracticeKeys() {
  PracticeState& s = practice;
  Platform& pf = p();
  const bool letters = iCadeControls == 0;
  // A chord is read with the modifier held when its key went down, so Shift+H typed fast is
  // still Shift+H when Shift is let go before the update comes.
  auto with = [&](int key, int modifier) { return letters && pf.KeyHitWith(key, modifier); };
  auto hit = [&](char c) { return letters && pf.KeyHit(Key::Letter(c)) != 0; };
  const bool padUndo = ActionPadHit(Bind::Undo, 1), padRedo = ActionPadHit(Bind::Redo, 1);
  // A touch screen's buttons (practice_touch.cpp) stand for the keys.
  using Tap = PracticeState::Tap;
  const Tap tap = std::exchange(s.tapped, Tap::None);
  const bool u = ActionHit(Bind::Undo, 0, letters), z = hit('Z'), y = hit('Y'),
             r = ActionHit(Bind::Restart, 1, letters) || tap == Tap::Restart,
             h = ActionHit(Bind::Hint, 1, letters) || tap == Tap::Hint || tap == Tap::Solution;

  if (pauseOpen != 0) return;
  if (tap == Tap::Back) {
    virtualButtons[VirtualSlot::BackKey] = 1;  // as the Back key does
    return;
  }
  const bool shiftU = ActionHitWith(Bind::Undo, Key::Shift, letters);
  const bool undo =
      tap == Tap::Undo || padUndo || (u && !shiftU) || (z && with(Key::Letter('Z'), Key::Control));
  const bool redo = tap == Tap::Redo || padRedo || ActionHit(Bind::Redo, 0, letters) ||
                    (u && shiftU) || (y && with(Key::Letter('Y'), Key::Control));
  if (undo || redo || r) {
    s.keysOff = true;  // Control is also a jump: the keys that asked for this do nothing else
    if (s.demo != PracticeState::Demo::None) DemoEnd();
    if (undo) PracticeUndo();
    if (redo) PracticeRedo();
    if (r) PracticeRestart();
    return;
  }
  if (!h || s.cleared) return;
  if (s.demo != PracticeState::Demo::None) {
    DemoEnd();
    return;
  }
  if (tap == Tap::Solution || ActionHitWith(Bind::Hint, Key::Shift, letters)) {
    s.wholeAsked = true;
  } else if (s.hintShown && s.solutionFor == s.history.Index() && s.started) {
    PlayPracticeMoves(PracticeState::Demo::HintMove);
  } else {
    s.hintShown = true;
  }
}

void MyApp::PracticeUndo() {
  PracticeState& s = practice;
  if (!s.started) return;
  solver::Position now;
  // In the middle of a move, undo goes back to where the move began.
  const bool resting = solver::PositionOf(*this, now) &&
                       practice::SamePosition(now, s.history.Current().snap.position);
  if (resting && !s.history.CanUndo()) return;
  s.undos += 1;
  ApplySnapshot(resting ? s.history.Undo().snap : s.history.Current().snap);
}

void MyApp::PracticeRedo() {
  PracticeState& s = practice;
  if (!s.started || !s.history.CanRedo()) return;
  ApplySnapshot(s.history.Redo().snap);
}

bool MyApp::PracticeRestart() {
  if (screenMode != ScreenMode::PracticeRoom) return false;
  PracticeState& s = practice;
  if (!s.started) return true;
  const Snapshot start = s.history.At(0).snap;
  ResetPracticeRoom();
  ApplySnapshot(start);
  if (s.history.Push(start, true)) s.history.Learn(s.history.Index(), s.startKnown);
  s.hintCellFor = -1;
  PlaySFX(Sound::RoomBuilt, 1.0f, 1.0f, 0.0f);
  return true;
}

bool MyApp::PracticeQuit() {
  if (screenMode != ScreenMode::PracticeRoom) return false;
  if (practice.demo != PracticeState::Demo::None) DemoEnd();
  OpenRoomSelect();
  return true;
}

void MyApp::PlayPracticeMoves(PracticeState::Demo kind) {
  PracticeState& s = practice;
  s.demo = kind;
  s.demoFrom = s.history.Index();
  if (kind == PracticeState::Demo::HintMove) {
    s.playing.assign(s.solution.begin(), s.solution.begin() + 1);
    s.rest.assign(s.solution.begin() + 1, s.solution.end());
  } else {
    s.playing = s.solution;
    s.rest.clear();
  }
  s.hintShown = s.wholeAsked = false;
  demoList = &s.playing;
  demoActive = 1;
  demoMove = 0;
  demoMoves = static_cast<int>(s.playing.size());
  demoHold = 0;
  demoSteps.Begin({});
}

bool MyApp::PracticeDemoOver() {
  PracticeState& s = practice;
  if (screenMode != ScreenMode::PracticeRoom || s.demo == PracticeState::Demo::None) return false;
  const PracticeState::Demo kind = s.demo;
  s.demo = PracticeState::Demo::None;
  if (kind == PracticeState::Demo::Whole) {
    ApplySnapshot(s.history.At(s.demoFrom).snap);
    return true;
  }
  // The hint's move: where it led is the next position, and the rest of the way on from there.
  solver::Position pos;
  if (solver::PositionOf(*this, pos) && PushPosition(SnapshotOf(*this, pos)) && !s.rest.empty()) {
    s.solution = s.rest;
    s.solutionFor = s.history.Index();
    s.hintCellFor = -1;
    s.history.Learn(s.solutionFor, Known::Clearable);
  }
  return true;
}

// A new position reached by play. What was known of the entries it replaces is forgotten.
bool MyApp::PushPosition(const Snapshot& snap) {
  PracticeState& s = practice;
  if (!s.history.Push(snap, false, s.made)) return false;
  s.made = 0;
  const int i = s.history.Index();
  if (s.solutionFor >= i) s.solutionFor = -1;
  if (s.searchIndex >= i) s.searchIndex = -1;
  s.hintCellFor = -1;
  s.hintShown = false;  // a hint is for the position it was asked at
  return true;
}

// After the frame: a position at rest is kept; the first one is the room's start.
void MyApp::PracticeRest() {
  PracticeState& s = practice;
  if (s.demo != PracticeState::Demo::None) return;
  solver::Position pos;
  if (!solver::PositionOf(*this, pos)) return;
  if (!s.started) {
    s.history.Reset(SnapshotOf(*this, pos), s.startKnown);
    s.started = true;
    s.made = 0;
    // The room's recorded clear guides every search of this room: a hint near it is found at once.
    s.search.Unfollow();
    if (!s.startSolution.empty()) s.search.Follow(pos, s.startSolution);
  } else {
    PushPosition(SnapshotOf(*this, pos));
  }
  const practice::Entry& now = s.history.Current();
  if (s.solutionFor != s.history.Index() && !s.startSolution.empty() &&
      practice::SamePosition(now.snap.position, s.history.At(0).snap.position)) {
    s.solution = s.startSolution;
    s.solutionFor = s.history.Index();
    s.hintCellFor = -1;
  }
  if (blockCount == 0 && !s.cleared) PracticeCleared();
}

void MyApp::PracticeCleared() {
  PracticeState& s = practice;
  s.cleared = true;
  s.clearMoves = s.history.Current().moves;
  s.clearFrames = s.frames;
  s.newBestMoves = s.newBestTime = false;
  MadeRoomCleared();
  if (s.pack < 1) return;  // a room from outside the table keeps no best
  PracticeBest& b = s.best[PracticeState::RoomIndex(s.pack, s.level)];
  if (b.moves == 0 || s.clearMoves < b.moves) {
    b.moves = s.clearMoves;
    s.newBestMoves = true;
  }
  if (b.frames == 0 || s.clearFrames < b.frames) {
    b.frames = s.clearFrames;
    s.newBestTime = true;
  }
  if (s.newBestMoves || s.newBestTime) Save();
}

// A few slices of search each frame: first the way on from the current position; once that is
// dead, the way back (the nearest earlier position not yet known to be dead).
void MyApp::PracticeSearch() {
  PracticeState& s = practice;
  if (!s.started || s.cleared) return;
  practice::History& h = s.history;
  int target = -1;
  for (int tries = 0; tries < 8; ++tries) {
    const Known now = h.Current().known;
    if (now == Known::Dead) {
      target = h.NextToSearch();
    } else if (s.solutionFor != h.Index() && now != Known::Undecided) {
      target = h.Index();
    } else {
      target = -1;
    }
    if (target < 0 || !solver::LonelyColour(h.At(target).snap.position)) break;
    h.Learn(target, Known::Dead);  // plainly dead: no search needed
    target = -1;
  }
  if (target != s.searchIndex) {
    s.searchIndex = target;
    if (target >= 0) s.search.Start(h.At(target).snap.position, s.searchBudget);
  }
  if (s.searchIndex < 0) return;
  solver::Search::Verdict v = solver::Search::Verdict::Searching;
  for (int i = 0; i < s.slicesPerFrame && v == solver::Search::Verdict::Searching; ++i)
    v = s.search.Step(s.searchSlice);
  switch (v) {
    case solver::Search::Verdict::Searching:
      return;
    case solver::Search::Verdict::Clearable:
      h.Learn(s.searchIndex, Known::Clearable);
      if (s.searchIndex == h.Index()) {
        s.solution = s.search.moves();
        s.solutionFor = h.Index();
        s.hintCellFor = -1;
      }
      break;
    case solver::Search::Verdict::Dead:
      h.Learn(s.searchIndex, Known::Dead);
      break;
    case solver::Search::Verdict::Undecided:
      h.Learn(s.searchIndex, Known::Undecided);
      break;
  }
  s.searchIndex = -1;
}

void MyApp::PracticeFrame() {
  PracticeState& s = practice;
  PracticeKeys();
  if (s.wholeAsked && s.started && s.solutionFor == s.history.Index() && !s.solution.empty() &&
      s.demo == PracticeState::Demo::None)
    PlayPracticeMoves(PracticeState::Demo::Whole);
  if (s.keysOff && !PlayerKeysHeld()) s.keysOff = false;
  if (s.cleared) s.keysOff = true;
  if (demoActive != 0) DemoStep();
  practiceKeysOff = s.keysOff && demoActive == 0;
  const bool stood = ActionIs(player, Action::Standing);
  RoomFrame();
  if (MoveBegun(stood, player)) s.made += 1;
  practiceKeysOff = false;
  if (blockCount == 0 && demoActive != 0) DemoCleared();
  if (pauseOpen == 0 && !s.cleared && s.demo != PracticeState::Demo::Whole) s.frames += 1;
  PracticeRest();
  PracticeSearch();
  DoParticles();
  PracticeHud();
}

bool MyApp::PlayerKeysHeld() {
  for (int code : {Btn::Up, Btn::Left, Btn::Right, Btn::Down, Btn::A, Btn::B})
    if (PlayKey(code, 1, 0) != 0) return true;
  return false;
}
