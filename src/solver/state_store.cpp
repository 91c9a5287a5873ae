/*
 * Keeps each room as one node and one fixed-size run of packed tiles, both found by the same id:
 * room 3 starts at byte 3 * packed_. Reset must come first, as it fixes which cells are stored and
 * how wide an entry is. Add files the key and packs the room, and Get lays the stored cells back
 * over the base.
 */
#include "solver/state_store.h"

#include <algorithm>
#include <cstring>

namespace solver {

void StateStore::Reset(const uint8_t* base, int held) {
  std::memcpy(base_, base, sizeof base_);
  std::memset(paletteOf_, 0, sizeof paletteOf_);
  open_.clear();
  values_.assign(1, 0);
  nodes_.clear();
  tiles_.clear();
  used_ = 0;
  // Values 1 to 29 stay in base_ and are not stored per room. Palette index 0 is the empty cell,
  // so a zero in paletteOf_ also means that no index has been given yet.
  for (int i = 0; i < kModelCells; ++i) {
    const uint8_t t = base[i];
    if (t != 0 && t < 30) continue;
    open_.push_back(i);
    if (t != 0 && paletteOf_[t] == 0) {
      paletteOf_[t] = static_cast<uint8_t>(values_.size());
      values_.push_back(t);
    }
  }
  // The held block is spat out somewhere later: its value needs a palette entry too.
  if (held > 0 && held < 256 && paletteOf_[held] == 0) {
    paletteOf_[held] = static_cast<uint8_t>(values_.size());
    values_.push_back(static_cast<uint8_t>(held));
  }
  // The empty cell counts among the 16. Five open cells take 3 bytes as nibbles, 5 as whole bytes.
  nibbles_ = values_.size() <= 16;
  packed_ = nibbles_ ? (open_.size() + 1) / 2 : open_.size();
  // A table grown large by an earlier search would cost more to clear than to take anew.
  if (table_.size() != (1u << 16)) table_.assign(1 << 16, 0);
  std::fill(table_.begin(), table_.end(), 0);
  ids_.assign(table_.size(), 0);
}

uint64_t StateStore::HashTiles(const uint8_t* tiles) const {
  uint64_t h = 0x243f6a8885a308d3ull;
  for (int i : open_) h = (h ^ tiles[i]) * 0x100000001b3ull;
  return Mix(h);
}

// Zero marks a free slot, so a zero key is filed as 1. The table doubles before it gets more than
// half full (65536 slots with 32768 used), which leaves a free slot to end every probe.
long StateStore::Seen(uint64_t key, uint32_t id) {
  if (key == 0) key = 1;
  const size_t mask = table_.size() - 1;
  if (2 * (used_ + 1) > table_.size()) {
    std::vector<uint64_t> old(table_.size() * 2, 0);
    std::vector<uint32_t> oldIds(old.size(), 0);
    old.swap(table_);
    oldIds.swap(ids_);
    for (size_t k = 0; k < old.size(); ++k)
      if (old[k] != 0)
        for (size_t s = old[k] & (table_.size() - 1);; s = (s + 1) & (table_.size() - 1))
          if (table_[s] == 0) {
            table_[s] = old[k];
            ids_[s] = oldIds[k];
            break;
          }
    // mask still has the old size, so the lookup starts over.
    return Seen(key, id);
  }
  for (size_t s = key & mask;; s = (s + 1) & mask) {
    if (table_[s] == key) return ids_[s];
    if (table_[s] == 0) {
      table_[s] = key;
      ids_[s] = id;
      ++used_;
      return -1;
    }
  }
}

// Depths of rooms already reached through this one are not changed. act and quick share a byte: 2
// and 3 give 19, so quick must stay below 8.
void StateStore::Improve(uint32_t id, long parent, int stand2, int act, int quick, int depth) {
  Node& n = nodes_[id];
  n.parent = parent < 0 ? kNone : static_cast<uint32_t>(parent);
  n.macroStand = static_cast<uint16_t>(stand2);
  n.act = static_cast<uint8_t>(act * 8 + quick);
  n.depth = static_cast<uint16_t>(depth);
}

long StateStore::Add(const uint8_t* tiles, int stand, int held, uint64_t key, long parent,
                     int stand2, int act, int quick, int depth, long* known) {
  const long id = static_cast<long>(nodes_.size());
  const long was = Seen(key, static_cast<uint32_t>(id));
  if (was >= 0) {
    if (known) *known = was;
    return -1;
  }
  nodes_.push_back(Node{parent < 0 ? kNone : static_cast<uint32_t>(parent),
                        static_cast<uint16_t>(stand), static_cast<uint16_t>(stand2),
                        static_cast<uint16_t>(depth), static_cast<uint8_t>(held),
                        static_cast<uint8_t>(act * 8 + quick)});
  const size_t at = tiles_.size();
  tiles_.resize(at + packed_, 0);
  for (size_t k = 0; k < open_.size(); ++k) {
    const uint8_t p = paletteOf_[tiles[open_[k]]];
    // Even cells take the low half, odd ones the high; the |= relies on the bytes having been
    // zeroed by resize.
    if (nibbles_)
      tiles_[at + k / 2] |= static_cast<uint8_t>(k % 2 ? p << 4 : p);
    else
      tiles_[at + k] = p;
  }
  return id;
}

void StateStore::Get(uint32_t id, uint8_t* tiles, int& stand, int& held) const {
  std::memcpy(tiles, base_, sizeof base_);
  const uint8_t* p = tiles_.data() + static_cast<size_t>(id) * packed_;
  for (size_t k = 0; k < open_.size(); ++k)
    tiles[open_[k]] = values_[nibbles_ ? (k % 2 ? p[k / 2] >> 4 : p[k / 2] & 15) : p[k]];
  stand = nodes_[id].stand;
  held = nodes_[id].held;
}

void StateStore::Macro(uint32_t id, int& q, int& a, int& b) const {
  q = nodes_[id].macroStand;
  a = nodes_[id].act / 8;
  b = nodes_[id].act % 8;
}

}  // namespace solver
