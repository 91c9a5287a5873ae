// A lean stand-in for a play frame, for the search: the room's cells and the player only, without
// drawing, sound, particles or the pointer, so that a frame costs a few microseconds. It follows
// the game's block sweeps and player actions step for step (the same float steps, so the same frame
// counts); every solution it finds is still replayed by RoomPlayer on the real game.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "levels/cell_queries.h"
#include "levels/level_map.h"
#include "levels/player_record.h"
#include "rules/move_words.h"
#include "rules/room_geometry.h"

namespace solver {

// The room with a ring of wall around it, so that every neighbour of a room cell is in the array.
constexpr int kModelLeft = rules::kFrameLeft, kModelTop = rules::kFrameTop;
constexpr int kModelW = rules::kFrameCols, kModelH = rules::kFrameRows;
constexpr int kModelCells = kModelW * kModelH;

constexpr int ModelIndex(int x, int y) { return (y - kModelTop) * kModelW + (x - kModelLeft); }

// The macro moves: walk or turn, jump, and eat or spit (button A with a direction).
inline constexpr const auto& kMoves = rules::kMoveParts;
constexpr int kMoveCount = rules::kMovePartCount;

using Keys = rules::Keys;

struct ModelCell {
  float tile = 0, slideX = 0, slideY = 0, popTimer = 0, holdTimer = 0;
  int groupLabel = 0, workLabel = 0;
  // A level map cell's float slots (Cell::tile ... Cell::holdTimer), for the player's rules.
  float& operator[](int slot) {
    switch (slot) {
      case Cell::tile:
        return tile;
      case Cell::slideX:
        return slideX;
      case Cell::slideY:
        return slideY;
      case Cell::holdTimer:
        return holdTimer;
      default:
        return popTimer;
    }
  }
  float operator[](int slot) const { return const_cast<ModelCell&>(*this)[slot]; }
};

class RoomModel {
 public:
  // The player's slots this frame needs, named as in the player record.
  struct Player {
    float x = 0, y = 0, offsetX = 0, offsetY = 0, facing = 1, action = 0, actionTimer = 0, held = 0;
    float targetX = 0, targetY = 0;
    float other =
        0;  // the record's slots the model keeps nothing of (the picture, the target's tile)
    // The slot of the player record (PlayerSlot::x ...), for the player's rules.
    float& operator[](int slot) {
      switch (slot) {
        case PlayerSlot::x:
          return x;
        case PlayerSlot::y:
          return y;
        case PlayerSlot::offsetX:
          return offsetX;
        case PlayerSlot::offsetY:
          return offsetY;
        case PlayerSlot::facing:
          return facing;
        case PlayerSlot::action:
          return action;
        case PlayerSlot::actionTimer:
          return actionTimer;
        case PlayerSlot::held:
          return held;
        case PlayerSlot::targetX:
          return targetX;
        case PlayerSlot::targetY:
          return targetY;
        default:
          return other;
      }
    }
    float operator[](int slot) const { return const_cast<Player&>(*this)[slot]; }
  };

  std::array<ModelCell, kModelCells> cells{};
  Player player;
  bool cleared = false;

  // A room at rest: tiles by model index (walls included), the player standing.
  void Load(const uint8_t* tiles, int x, int y, int facing, int held);

  bool Empty(int x, int y) const {
    if (!InRoom(x, y)) return false;
    const ModelCell& c = C(x, y);
    return c.tile == 0.0f && !Cell::Busy(c);  // most cells are not empty: the tile first
  }
  int At(int x, int y) const;
  bool Edible(int x, int y) const;

  void Frame(const Keys& keys);
  bool Ready() const { return player.action == 0.0f && !Empty(Px(), Py() + 1); }
  bool BlocksResting() const;
  bool AtRest() const { return Ready() && BlocksResting(); }

  // RoomPlayer's Settle, UntilReady and Play on the model; false when the cap is hit.
  bool Settle(int cap);
  bool UntilReady(int cap);
  bool Play(const std::string& move, int cap);
  int frames = 0;

  int Px() const { return static_cast<int>(player.x); }
  int Py() const { return static_cast<int>(player.y); }

 private:
  ModelCell& C(int x, int y) { return cells[ModelIndex(x, y)]; }
  const ModelCell& C(int x, int y) const { return cells[ModelIndex(x, y)]; }
  static bool InRoom(int x, int y) {
    return x >= kModelLeft && x < kModelLeft + kModelW && y >= kModelTop && y < kModelTop + kModelH;
  }
  struct SweepView;  // the cells as rules::BlockSweeps reads them
  int Sweeps();
  struct PlayView;  // the cells as the player's rules read them

  bool Calm() const;
  void RunTimers();

  std::array<int, kModelCells + 2> groupCount_{};
  bool dirty_ = true;         // the player changed a cell since the last sweeps
  bool labelsClean_ = false;  // the last sweeps changed no cell that the labels read
  bool popDue_ = false;       // they left a group to pop
  int blocks_ = 0;            // blocks they met
  std::vector<int> busy_;     // cells with a timer running or a slide easing
  struct Spot {
    int16_t x, y;
  };
  std::array<Spot, kModelCells> spots_{};  // the room's cells that are not wall, column by column
  int open_ = 0;
};

}  // namespace solver
