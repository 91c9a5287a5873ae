// Practice on the fake platform: rooms of the table with their recorded solutions, moves played
// at the solver's pace through the real keys, and the fields a position restores, as dump lines.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "../game/play_fixture.h"
#include "game/solution_steps.h"
#include "recorded_solutions.h"
#include "solver/position.h"

constexpr int Letter(char c) { return Key::LetterA + (c - 'A'); }

class PracticeTest : public PlayTest {
 protected:
  PracticeTest() {
    fake.texts["solutions.txt"] = RecordedSolutions();
    app->LoadSolutions();
  }

  // One update of the screen in use, with the key lock before it.
  void Update(int n = 1) {
    for (int i = 0; i < n; ++i) {
      app->CapturePointer();
      app->UpdateLatches();
      if (app->screenMode == ScreenMode::PracticeRoom) {
        app->PracticeFrame();
        app->InGame();
      } else if (app->screenMode == ScreenMode::PracticeSelect) {
        app->RoomSelect();
      } else if (app->screenMode == ScreenMode::MainMenu) {
        app->Menu();
      }
      fake.ClearHits();
      if (fake.calls.size() > 20000) fake.ClearCalls();
    }
  }

  // A key pressed for one update, with the keys of `held` down too.
  void Tap(int key, std::vector<int> held = {}) {
    for (int k : held) fake.Press(k);
    fake.Press(key);
    Update();
    fake.Release(key);
    for (int k : held) fake.Release(k);
    Update();
  }

  void Open(int pack, int level) {
    app->StartPractice(pack, level);
    for (int i = 0; i < 300 && !app->practice.started; ++i) Update();
    ASSERT_TRUE(app->practice.started);
  }

  // One move of the solutions' words, played as the demonstration plays it, by the keys.
  void Play(const std::string& move) {
    MoveSteps steps;
    steps.Begin(move);
    for (int f = 0; f < 3000; ++f) {
      const MoveSteps::Step s = steps.Next(*app);
      if (s == MoveSteps::Step::kDone || s == MoveSteps::Step::kCapHit) break;
      const MyApp::PlayerKeys k =
          s == MoveSteps::Step::kPress ? rules::KeysOfPart(steps.part()) : MyApp::PlayerKeys{};
      auto hold = [this](bool on, int key) {
        if (on)
          fake.Press(key);
        else
          fake.Release(key);
      };
      hold(k.left, Key::Left);
      hold(k.right, Key::Right);
      hold(k.down, Key::Down);
      hold(k.a, Key::Space);
      hold(k.b, Letter('K'));
      Update();
    }
    for (int key : {Key::Left, Key::Right, Key::Down, Key::Space, Letter('K')}) fake.Release(key);
    Update();
  }

  // What a position holds, as the dump writes it: the room's tiles (and the wall round it; the rest
  // of the map never changes), the block count and the player record (but the stars' speed,
  // which is no part of a position).
  std::string Fields() const {
    std::istringstream in(app->DumpState());
    std::string line, out;
    while (std::getline(in, line)) {
      const bool player = line.rfind("player.", 0) == 0 && line.rfind("player.starDrift", 0) != 0;
      const bool room = line.rfind("tiles.", 0) == 0 && std::stoi(line.substr(6)) >= 19 &&
                        std::stoi(line.substr(6)) <= 38;
      if (player || room || line.rfind("blockCount=", 0) == 0) out += line + "\n";
    }
    return out;
  }

  // Some text drawn on one line contains `part` (spaces are not drawn).
  bool DrewPart(const std::string& part) const {
    for (const std::string& t : Texts())
      if (t.find(part) != std::string::npos) return true;
    return false;
  }

  const practice::History& History() const { return app->practice.history; }
  practice::Known Known() const { return History().Current().known; }
};
