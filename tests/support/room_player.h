// Plays a room on the fake platform one macro move at a time: the move's keys are held for one
// frame, then frames run until the player stands and every block rests. The solver searches with
// it and the solution test replays with it, so both see the same frames.
#pragma once

#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/my_app.h"
#include "app/settings.h"
#include "fake_platform.h"
#include "game/solution_steps.h"
#include "levels/level_map.h"
#include "levels/player_record.h"
#include "levels/solutions.h"
#include "platform/platform.h"
#include "rules/move_words.h"
#include "solver/position.h"
#include "solver/room_model.h"
#include "solver/stand_moves.h"

namespace solver {

constexpr int kButtonA = Key::LetterA + ('Z' - 'A');
constexpr int kButtonB = Key::LetterA + ('X' - 'A');

// Keys of one move, as platform key codes and as the headless script names them.
inline std::vector<std::pair<int, const char*>> MoveKeys(const std::string& move) {
  std::vector<std::pair<int, const char*>> keys;
  for (char c : move) {
    switch (rules::KeyOfLetter(c)) {
      case rules::PartKey::kLeft:
        keys.push_back({Key::Left, "Left"});
        break;
      case rules::PartKey::kRight:
        keys.push_back({Key::Right, "Right"});
        break;
      case rules::PartKey::kDown:
        keys.push_back({Key::Down, "Down"});
        break;
      case rules::PartKey::kA:
        keys.push_back({kButtonA, "Z"});
        break;
      case rules::PartKey::kB:
        keys.push_back({kButtonB, "X"});
        break;
      case rules::PartKey::kNone:
        break;
    }
  }
  return keys;
}

inline std::vector<std::string> SplitMoves(const std::string& line) { return MoveWords(line); }

// A random move that does something: walk to a stand where an eat or spit changes the room, and
// do it. False when there is none.
inline bool RandomMove(const solver::Position& p, std::mt19937& rng,
                       std::vector<std::string>& moves) {
  Reach reach;
  reach.From(p.tiles.data(), p.held > 0, StandId(p.x, p.y, p.facing));
  std::vector<std::pair<int, int>> options;
  for (int s : reach.stands)
    for (int a = 0; a < 3; ++a)
      if (ActsFrom(p.tiles.data(), p.held, s, a)) options.push_back({s, a});
  if (options.empty()) return false;
  const auto [to, a] = options[rng() % options.size()];
  moves.clear();
  for (int mv : reach.PathTo(to)) moves.push_back(kWalkMoves[mv]);
  moves.push_back(rules::kActParts[a]);
  return true;
}

// The recorded solutions as the game reads them, from a file; `error` names a damaged line.
inline SolutionTable ReadSolutions(const std::string& path, std::string& error) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  SolutionTable table;
  table.Read(text.str(), "solutions.txt", error);
  return table;
}

enum class Outcome { kRest, kCleared, kCapHit };

class RoomPlayer {
 public:
  FakePlatform fake;
  std::unique_ptr<MyApp> app;  // about a megabyte: on the heap
  int frames = 0;              // play frames run since the room was built
  // The key each letter of a move presses (L R D A J), when the player has keys of their own;
  // empty: the default keys of MoveKeys.
  std::map<char, int> ownKeys;

  // Builds the room as a run reaching it would, and lets the player land. Once per player.
  void Start(int pack, int level) {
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
  bool Ready() const { return app->PlayerReady(); }

  // No block slides, falls, pops or is held by the mouth.
  bool BlocksResting() const { return app->BlocksResting(); }

  bool AtRest() const { return Ready() && BlocksResting(); }

  // Runs frames until the room has rested for a few frames in a row (a group that has just
  // landed pops one frame after it is counted), the room is cleared, or the cap.
  Outcome Settle(int cap) {
    MoveSteps steps;
    steps.Begin({}, cap);
    return Run(steps, nullptr);
  }

  // Holds keys for one frame. taps, when given, gets the frame number (counted from 1) and the
  // script name of every key.
  void Press(const std::string& part, std::vector<std::pair<int, std::string>>* taps) {
    for (const auto& k : MoveKeys(part)) {
      fake.keysDown.insert(k.first);
      if (taps) taps->push_back({frames + 1, k.second});
    }
    if (!ownKeys.empty()) {
      fake.keysDown.clear();
      for (const char c : part) fake.keysDown.insert(ownKeys.at(c));
    }
    Frame();
    fake.keysDown.clear();
  }

  // Runs frames until the player can act again, blocks moving or not.
  Outcome UntilReady(int cap) {
    MoveSteps steps;
    steps.BeginWait(cap);
    return Run(steps, nullptr);
  }

  // Plays one move and settles. "X+Y" presses Y on the first frame the player can act after X,
  // while blocks may still fall or pop (a popping block still bears the player).
  Outcome Play(const std::string& move, std::vector<std::pair<int, std::string>>* taps = nullptr) {
    MoveSteps steps;
    steps.Begin(move, kCap);
    return Run(steps, taps);
  }

  // Frames at the pace the game's demonstration keeps, until the steps end or the room is clear.
  Outcome Run(MoveSteps& steps, std::vector<std::pair<int, std::string>>* taps) {
    for (;;) {
      switch (steps.Next(*app)) {
        case MoveSteps::Step::kPress:
          Press(std::string(steps.part()), taps);
          break;
        case MoveSteps::Step::kRun:
          Frame();
          break;
        case MoveSteps::Step::kDone:
          return Outcome::kRest;
        case MoveSteps::Step::kCapHit:
          return Outcome::kCapHit;
      }
      if (Cleared()) return Outcome::kCleared;
    }
  }

  // Runs the clear to its end: the next room is built, or after the last one the run is over.
  void FinishClear() {
    for (int i = 0; i < 200 && app->player[PlayerSlot::clearTimer] > 0.0f && app->gameOver == 0;
         ++i)
      Frame();
  }

  // The room as it stands, for the solver; false when it is not at rest.
  bool Position(solver::Position& out) const { return PositionOf(*app, out); }

  static constexpr int kCap = MoveSteps::kCap;
};

// A position the player can reach: part of the room's solution, then one to four random moves.
// False when a move never settles or the room is cleared on the way.
inline bool WanderOff(RoomPlayer& room, const std::vector<std::string>& solution,
                      std::mt19937& rng) {
  const size_t keep = rng() % solution.size();
  for (size_t i = 0; i < keep; ++i)
    if (room.Play(solution[i]) != Outcome::kRest) return false;
  std::vector<std::string> moves;
  for (int r = 1 + static_cast<int>(rng() % 4); r > 0; --r) {
    solver::Position p;
    if (!room.Position(p)) return false;
    if (!RandomMove(p, rng, moves)) break;
    for (const std::string& m : moves)
      if (room.Play(m) != Outcome::kRest) return false;
  }
  return true;
}

}  // namespace solver
