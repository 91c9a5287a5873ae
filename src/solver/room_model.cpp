#include "solver/room_model.h"

#include <algorithm>
#include <cmath>

#include "levels/cell_queries.h"
#include "levels/level_map.h"
#include "levels/player_record.h"
#include "rules/block_rules.h"
#include "rules/block_sweeps.h"
#include "rules/move_words.h"
#include "rules/player_rules.h"
#include "rules/room_geometry.h"
#include "rules/room_step.h"
#include "rules/rule_numbers.h"

namespace solver {

namespace {

constexpr int kFirstX = rules::kRoomLeft, kLastX = rules::kRoomRight;
constexpr int kFirstY = rules::kRoomTop, kLastY = rules::kRoomBottom;
constexpr int kNoGroup = kModelCells + 1;

using Cell::Busy;

}  // namespace

void RoomModel::Load(const uint8_t* tiles, int x, int y, int facing, int held) {
  for (int i = 0; i < kModelCells; ++i) {
    cells[i] = ModelCell{};
    cells[i].tile = tiles[i];
  }
  groupCount_.fill(0);
  player = Player{};
  player.x = static_cast<float>(x);
  player.y = static_cast<float>(y);
  player.facing = static_cast<float>(facing);
  player.held = static_cast<float>(held);
  // Walls never change and nothing acts on them: the sweeps pass them by.
  open_ = 0;
  for (int x = kFirstX; x <= kLastX; ++x)
    for (int y = kFirstY; y <= kLastY; ++y)
      if (!Cell::IsWallTile(cells[ModelIndex(x, y)].tile))
        spots_[open_++] = Spot{static_cast<int16_t>(x), static_cast<int16_t>(y)};
  cleared = false;
  frames = 0;
  dirty_ = true;
  labelsClean_ = popDue_ = false;
  blocks_ = 0;
}

// A sliding or popping block reads as 0, so it lends no label to its neighbours. A hold alone does
// not hide a block.
int RoomModel::At(int x, int y) const {
  if (!InRoom(x, y)) return 0;
  const ModelCell& c = C(x, y);
  return Busy(c) ? 0 : static_cast<int>(c.tile);
}

bool RoomModel::Edible(int x, int y) const {
  if (!InRoom(x, y)) return false;
  const ModelCell& c = C(x, y);
  return !Busy(c) && Cell::IsEdibleTile(c.tile);
}

bool RoomModel::BlocksResting() const {
  for (int k = 0; k < open_; ++k) {
    const ModelCell& c = C(spots_[k].x, spots_[k].y);
    if (c.slideX != 0.0f || c.slideY != 0.0f || c.popTimer != 0.0f || c.holdTimer != 0.0f)
      return false;
  }
  return true;
}

// The model's cells as the sweeps read them: the room's cells that are not wall, labels as ints.
struct RoomModel::SweepView {
  using Label = int;
  static constexpr Label kNoGroup = solver::kNoGroup;
  RoomModel& m;

  template <class F>
  void Forward(F&& f) {
    for (int k = 0; k < m.open_; ++k) {
      const int x = m.spots_[k].x, y = m.spots_[k].y;
      f(x, y, m.C(x, y));
    }
  }
  template <class F>
  void Backward(F&& f) {
    for (int k = m.open_ - 1; k >= 0; --k) {
      const int x = m.spots_[k].x, y = m.spots_[k].y;
      f(x, y, m.C(x, y));
    }
  }
  bool Empty(int x, int y) const { return m.Empty(x, y); }
  int At(int x, int y) const { return m.At(x, y); }
  ModelCell& CellAt(int x, int y) const { return m.C(x, y); }
  static int& Work(ModelCell& c) { return c.workLabel; }
  static int& Group(ModelCell& c) { return c.groupLabel; }
  static int Group(const ModelCell& c) { return c.groupLabel; }
  static Label LabelOf(int x, int y) { return ModelIndex(x, y) + 1; }
  int& Count(int label) const { return m.groupCount_[label]; }
  // The ring of wall round the room keeps every neighbour inside.
  static bool Inner(int, int) { return true; }
  static bool FallsFrom(int) { return true; }
  void Drop(int x, int y) const {
    m.C(x, y + 1) = m.C(x, y);
    m.C(x, y) = ModelCell{};
    m.C(x, y + 1).slideY = -1.0f;
  }
  static void Clear(ModelCell& c) { c = ModelCell{}; }
  static void BackSwept() {}
};

// The three sweeps of a frame; returns the blocks met by the first.
int RoomModel::Sweeps() {
  SweepView view{*this};
  const rules::SweepOutcome out = rules::BlockSweeps(view, [](int, int, const ModelCell&) {});
  const int blocks = out.blocks;
  const bool moved = out.moved;
  busy_.clear();
  popDue_ = false;
  for (int i = 0; i < kModelCells; ++i) {
    const ModelCell& c = cells[i];
    if (c.holdTimer > 0.0f || c.slideY < 0.0f || c.popTimer > 0.0f) busy_.push_back(i);
    // A group of three or more pops next frame.
    if (rules::PopsNext(view, c)) popDue_ = true;
  }
  labelsClean_ = !moved;
  dirty_ = false;
  blocks_ = blocks;
  return blocks;
}

// A frame in which no cell changes what the labels read (no fall, no pop starting or ending, no
// slide coming to rest) and whose labels the last sweep worked out on a room that did not change
// under it: its sweeps would give the same labels again, so only the timers of the busy cells run.
bool RoomModel::Calm() const {
  if (dirty_ || !labelsClean_ || popDue_) return false;
  for (int i : busy_) {
    const ModelCell& c = cells[i];
    const float hold = c.holdTimer > 0.0f ? c.holdTimer - 1.0f : c.holdTimer;
    if (c.popTimer >= rules::kPopLast) return false;
    if (hold < 1.0f && c.slideY < 0.0f && c.slideY + rules::kBlockFallStep > -rules::kEaseSnap)
      return false;
    if (hold < 1.0f && c.holdTimer > 0.0f) return false;  // may fall now
  }
  return true;
}

void RoomModel::RunTimers() {
  for (int i : busy_) {
    ModelCell& c = cells[i];
    rules::EaseFall(c);  // a calm update: no ease comes to rest
    if (c.popTimer > 0.0f) c.popTimer += 1.0f;
  }
}

// The model's cells as the player's rules read them in a frame: the cell queries, and the cell an
// eat or a spit works on (a spare one outside the room).
struct RoomModel::PlayView {
  RoomModel& m;
  ModelCell spare;
  bool Empty(int x, int y) const { return m.Empty(x, y); }
  int At(int x, int y) const { return m.At(x, y); }
  bool Edible(int x, int y) const { return m.Edible(x, y); }
  ModelCell& Target(int x, int y) { return InRoom(x, y) ? m.C(x, y) : spare; }
};

void RoomModel::Frame(const Keys& keys) {
  // The target cell as the player finds it after the sweeps: a change to it marks the labels
  // stale.
  ModelCell* target = nullptr;
  float tileBefore = 0.0f;
  bool busyBefore = false;
  auto sweeps = [&] {
    rules::SweepOutcome out;
    if (Calm()) {
      RunTimers();
      out.blocks = blocks_;
    } else {
      out.blocks = Sweeps();
    }
    const int tx = static_cast<int>(player.targetX), ty = static_cast<int>(player.targetY);
    target = InRoom(tx, ty) ? &C(tx, ty) : nullptr;
    tileBefore = target ? target->tile : 0.0f;
    busyBefore = target && Busy(*target);
    return out;
  };
  PlayView view{*this, {}};
  rules::NoHooks hooks;
  const rules::RoomEvents ev = rules::StepRoom(
      view, player, sweeps, [&] { return rules::IntentOfKeys(keys, Px(), Py()); }, hooks);
  if (target && (target->tile != tileBefore || Busy(*target) != busyBefore)) dirty_ = true;
  const int nx = static_cast<int>(player.targetX), ny = static_cast<int>(player.targetY);
  if (player.action != ActionValue(Action::Standing) && InRoom(nx, ny)) {
    const int t = ModelIndex(nx, ny);
    if (cells[t].holdTimer > 0.0f && std::find(busy_.begin(), busy_.end(), t) == busy_.end())
      busy_.push_back(t);
  }
  ++frames;
  if (ev.Cleared()) cleared = true;
}

bool RoomModel::Settle(int cap) {
  int still = 0;
  for (int i = 0; i < cap; ++i) {
    const bool rest = AtRest();
    if (rest && ++still >= rules::kRestUpdates) return true;
    if (!rest) still = 0;
    Frame(Keys{});
    if (cleared) return true;
  }
  return false;
}

// Waits for the player alone, so blocks may still be moving when the next part of a move is
// played.
bool RoomModel::UntilReady(int cap) {
  for (int i = 0; i < cap && !Ready(); ++i) {
    Frame(Keys{});
    if (cleared) return true;
  }
  return Ready();
}

bool RoomModel::Play(const std::string& move, int cap) {
  std::string_view rest = move;
  for (bool more = true; more;) {
    Frame(rules::KeysOfPart(rules::TakePart(rest, more)));
    if (cleared) return true;
    if (!more) break;
    if (!UntilReady(cap)) return false;
    if (cleared) return true;
  }
  return Settle(cap);
}

}  // namespace solver
