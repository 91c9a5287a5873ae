// The search's rooms at rest, kept small: the open cells' tiles packed two to a byte (an index
// into the few tile values the room has), the player's stand, the held block, and how the node
// was reached. Seen rooms are known by a 64-bit key in an open-addressing table.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/room_model.h"

namespace solver {

inline uint64_t Mix(uint64_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ull;
  return h ^ (h >> 33);
}

class StateStore {
 public:
  StateStore() = default;
  // base: the room as it starts; its walls never change. held: the block in the mouth then.
  explicit StateStore(const uint8_t* base, int held = 0) { Reset(base, held); }
  // Forgets every room and starts over from base, keeping the memory already taken.
  void Reset(const uint8_t* base, int held = 0);

  uint64_t HashTiles(const uint8_t* tiles) const;

  // Files a room unless its key is known; returns its id, or -1 (and in known the id it has).
  long Add(const uint8_t* tiles, int stand, int held, uint64_t key, long parent, int stand2,
           int act, int quick, int depth, long* known = nullptr);
  // A shorter way to a room already filed.
  void Improve(uint32_t id, long parent, int stand2, int act, int quick, int depth);
  void Get(uint32_t id, uint8_t* tiles, int& stand, int& held) const;
  long Parent(uint32_t id) const {
    return nodes_[id].parent == kNone ? -1L : static_cast<long>(nodes_[id].parent);
  }
  int Depth(uint32_t id) const { return nodes_[id].depth; }
  int Stand(uint32_t id) const { return nodes_[id].stand; }
  // How node id was reached from its parent: walk to stand q, act a, then quick move b (0: none).
  void Macro(uint32_t id, int& q, int& a, int& b) const;
  size_t Size() const { return nodes_.size(); }

 private:
  static constexpr uint32_t kNone = 0xffffffffu;
  struct Node {
    uint32_t parent;
    uint16_t stand, macroStand;
    uint16_t depth;
    uint8_t held, act;  // act: a * 8 + b
  };
  long Seen(uint64_t key, uint32_t id);  // the id filed under key, or -1 after filing id

  uint8_t base_[kModelCells] = {};
  std::vector<int> open_;        // model indices of cells that can hold a block
  std::vector<uint8_t> values_;  // tile value of each palette index
  uint8_t paletteOf_[256] = {};
  bool nibbles_ = true;
  size_t packed_ = 0;  // bytes per room
  std::vector<Node> nodes_;
  std::vector<uint8_t> tiles_;
  std::vector<uint64_t> table_;
  std::vector<uint32_t> ids_;  // beside table_: the node of each key
  size_t used_ = 0;
};

}  // namespace solver
