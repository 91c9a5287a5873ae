// Plays a room on the fake platform one macro move at a time: the move's keys are held for one
// frame, then frames run until the player stands and every block rests. The solver searches with
// it and the solution test replays with it, so both see the same frames.
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/my_app.h"
#include "app/settings.h"
#include "fake_platform.h"
#include "levels/level_map.h"
#include "levels/player_record.h"
#include "platform/platform.h"

namespace solver {

constexpr int kButtonA = Key::LetterA + ('Z' - 'A');
constexpr int kButtonB = Key::LetterA + ('X' - 'A');

// The macro moves: walk or turn, jump, and eat or spit (button A with a direction).
constexpr const char* kMoves[] = {"L", "R", "J", "AL", "AR", "AD"};
constexpr int kMoveCount = 6;

// Keys of one move, as platform key codes and as the headless script names them.
inline std::vector<std::pair<int, const char*>> MoveKeys(const std::string& move) {
  std::vector<std::pair<int, const char*>> keys;
  for (char c : move) {
    if (c == 'L') keys.push_back({Key::Left, "Left"});
    if (c == 'R') keys.push_back({Key::Right, "Right"});
    if (c == 'D') keys.push_back({Key::Down, "Down"});
    if (c == 'A') keys.push_back({kButtonA, "Z"});
    if (c == 'J') keys.push_back({kButtonB, "X"});
  }
  return keys;
}

inline std::vector<std::string> SplitMoves(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> moves;
  for (std::string m; in >> m;) moves.push_back(m);
  return moves;
}

enum class Outcome { kRest, kCleared, kCapHit };

class RoomPlayer {
 public:
  FakePlatform fake;
  std::unique_ptr<MyApp> app;  // about a megabyte: on the heap
  int frames = 0;              // play frames run since the room was built

  // Builds the room as a run reaching it would, and lets the player land. Once per player.
  void Start(int pack, int level) {
    ResetSettings();
    app = std::make_unique<MyApp>(fake);
    app->selectedPack = pack;
    app->LoadGame();
    if (level > 1) {
      app->levelNumber = level;
      app->GetLevel(pack, level);
    }
    frames = 0;
    Settle(kCap);
  }

  void Frame() {
    app->Game();
    app->InGame();
    ++frames;
    if (fake.calls.size() > 20000) fake.ClearCalls();
  }

  bool Cleared() const { return app->player[PlayerSlot::clearTimer] > 0.0f || app->gameOver != 0; }

  // The player can act: it stands, and the frame's standing checks will read the keys.
  bool Ready() const {
    const float* pl = app->player;
    return pl[PlayerSlot::action] == 0.0f &&
           !app->isEmpty(static_cast<int>(pl[PlayerSlot::x]), static_cast<int>(pl[PlayerSlot::y]) + 1);
  }

  // No block slides, falls, pops or is held by the mouth.
  bool BlocksResting() const {
    for (int y = Cell::kLevelTop; y <= Cell::kLevelBottom; ++y)
      for (int x = Cell::kLevelLeft; x <= Cell::kLevelRight; ++x) {
        const float* c = app->levelMap + Cell::Index(x, y);
        if (c[Cell::slideX] != 0.0f || c[Cell::slideY] != 0.0f || c[Cell::popTimer] != 0.0f ||
            c[Cell::holdTimer] != 0.0f)
          return false;
      }
    return true;
  }

  bool AtRest() const { return Ready() && BlocksResting(); }

  // Runs frames until the room has rested for a few frames in a row (a group that has just
  // landed pops one frame after it is counted), the room is cleared, or the cap.
  Outcome Settle(int cap) {
    int still = 0;
    for (int i = 0; i < cap; ++i) {
      if (AtRest() && ++still >= 3) return Outcome::kRest;
      if (!AtRest()) still = 0;
      Frame();
      if (Cleared()) return Outcome::kCleared;
    }
    return Outcome::kCapHit;
  }

  // Holds keys for one frame. taps, when given, gets the frame number (counted from 1) and the
  // script name of every key.
  void Press(const std::string& part, std::vector<std::pair<int, std::string>>* taps) {
    for (const auto& k : MoveKeys(part)) {
      fake.keysDown.insert(k.first);
      if (taps) taps->push_back({frames + 1, k.second});
    }
    Frame();
    fake.keysDown.clear();
  }

  // Runs frames until the player can act again, blocks moving or not.
  Outcome UntilReady(int cap) {
    for (int i = 0; i < cap && !Ready(); ++i) {
      Frame();
      if (Cleared()) return Outcome::kCleared;
    }
    return Ready() ? Outcome::kRest : Outcome::kCapHit;
  }

  // Plays one move and settles. "X+Y" presses Y on the first frame the player can act after X,
  // while blocks may still fall or pop (a popping block still bears the player).
  Outcome Play(const std::string& move, std::vector<std::pair<int, std::string>>* taps = nullptr) {
    size_t from = 0;
    for (size_t plus; (plus = move.find('+', from)) != std::string::npos; from = plus + 1) {
      Press(move.substr(from, plus - from), taps);
      if (Cleared()) return Outcome::kCleared;
      const Outcome o = UntilReady(kCap);
      if (o != Outcome::kRest) return o;
    }
    Press(move.substr(from), taps);
    if (Cleared()) return Outcome::kCleared;
    return Settle(kCap);
  }

  // Runs the clear to its end: the next room is built, or after the last one the run is over.
  void FinishClear() {
    for (int i = 0; i < 200 && app->player[PlayerSlot::clearTimer] > 0.0f && app->gameOver == 0; ++i)
      Frame();
  }

  static constexpr int kCap = 600;
};

}  // namespace solver
