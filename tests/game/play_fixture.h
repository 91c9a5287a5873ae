// A run of the game on the fake platform, with sounds that can be heard and a room that tests
// can build cell by cell.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app_on_fake.h"
#include "levels/level_map.h"
#include "levels/player_record.h"

class PlayTest : public AppOnFake {
 protected:
  PlayTest() {
    app->options[5] = 1;  // effects and music
    for (int i = 0; i < 33; ++i) app->sfxChannels[i] = i;
    for (int slot = 1; slot < 100; ++slot) {
      char path[16];
      std::snprintf(path, sizeof path, "sfx/%03d.wav", slot);
      app->sounds[slot] = fake.LoadSound(path);
    }
    app->fontSlot = 5;
    app->imageDims[15] = 7;
    app->imageDims[16] = 10;
    fake.ClearCalls();
  }

 public:  // case tables set rooms up through plain functions
  void Start(int pack, int level = 1) {
    app->selectedPack = pack;
    app->LoadGame();
    if (level > 1) {
      app->levelNumber = level;
      app->GetLevel(pack, level);
    }
  }

  // A walled room with a floor on row 36, the player standing on (25, 35), and one fixed block
  // parked in the far corner (43, 35) so that the room is not cleared.
  void EmptyRoom() {
    Start(1);
    for (int x = 21; x <= 43; ++x)
      for (int y = 21; y <= 36; ++y) Put(x, y, y == 36 ? 10 : 0);
    Put(43, 35, kParked);
    PlacePlayer(25, 35);
  }
  static constexpr int kParked = 49;

  void PlacePlayer(int x, int y, int facing = 1) {
    app->player[PlayerSlot::x] = static_cast<float>(x);
    app->player[PlayerSlot::y] = static_cast<float>(y);
    app->player[PlayerSlot::facing] = static_cast<float>(facing);
  }

  void Put(int x, int y, int tile) {
    float* c = Cell(x, y);
    for (int s = 0; s < ::Cell::kSize; ++s) c[s] = 0.0f;
    c[::Cell::tile] = static_cast<float>(tile);
  }

  float* Cell(int x, int y) { return app->levelMap + ::Cell::Index(x, y); }
  float Tile(int x, int y) { return Cell(x, y)[::Cell::tile]; }
  float& P(int slot) { return app->player[slot]; }
  int Action() const { return static_cast<int>(app->player[PlayerSlot::action]); }

  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) app->Game();
  }

  void Hold(int key) { fake.keysDown.insert(key); }
  void Release(int key) { fake.keysDown.erase(key); }
  void ReleaseAll() { fake.keysDown.clear(); }

  // Holds the keys for one frame, in which the standing player chooses, then lets go.
  void Press(std::initializer_list<int> keys) {
    for (int k : keys) Hold(k);
    Frame();
    ReleaseAll();
  }

  // The actions run frame by frame until the player stands again, as (action, frames) runs.
  std::vector<std::pair<int, int>> ActionRuns(int limit = 200) {
    std::vector<std::pair<int, int>> runs;
    for (int f = 0; f < limit && Action() != 0; ++f) {
      const int a = Action();
      if (runs.empty() || runs.back().first != a) runs.push_back({a, 0});
      runs.back().second += 1;
      Frame();
    }
    return runs;
  }

  // Sound slots played since the last ClearCalls, in order.
  std::vector<int> Sounds() const {
    std::vector<int> out;
    for (const auto& c : fake.calls)
      if (c.name == "PlaySound") out.push_back(std::stoi(c.text.substr(4, 3)));
    return out;
  }

  // Texts drawn in the font, one string per run of glyphs on a line (spaces are not drawn).
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    float lastX = 0, lastY = -1e9f;
    for (const Glyph& g : ImagesOf(app->fontSlot)) {
      if (g.y != lastY || g.x < lastX || out.empty()) out.emplace_back();
      out.back().push_back(static_cast<char>(static_cast<int>(g.frame) + 32));
      lastX = g.x;
      lastY = g.y;
    }
    return out;
  }

  bool Drew(const std::string& text) const {
    for (const std::string& t : Texts())
      if (t == text) return true;
    return false;
  }
};
