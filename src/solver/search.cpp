#include "solver/search.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <queue>

#include "levels/level_map.h"
#include "levels/solutions.h"
#include "rules/move_words.h"
#include "rules/rule_numbers.h"
#include "solver/plain_act.h"
#include "solver/stand_moves.h"
#include "solver/state_store.h"

namespace solver {

// A search order: priority = depth + weight * blocks left + spread * how far blocks are from
// where they can pop. walks: depth counts the walking moves too; gather: spread as the cost of
// gathering each colour; anchors: colours with a fixed block first (the others serve as steps
// meanwhile). (Not file-local: a Lane, which search.h names, holds one.)
struct Order {
  int weight, spread;
  bool walks, gather, anchors;
  int home = 0;  // + home * how many blocks differ from the nearest room of a recording followed
};

namespace {

constexpr int kCap = rules::kMoveCap;  // frames a move may take to settle
constexpr const char* const* kActs = rules::kActParts;
constexpr int kFar = 30000;

// The orders that run side by side: one takes the colours with a fixed block first and weighs
// how far blocks must be carried round the walls; the other leans hard on blocks left and their
// plain distances. Between them they clear every room in a fraction of what either takes alone
// on its worst rooms.
constexpr Order kOrders[] = {
    {8, 2, false, true, true},
    {16, 4, false, false, false},
};
// While clears are followed, a third order makes for the nearest room along them.
constexpr Order kHoming = {4, 1, false, false, false, 6};
constexpr int kSlice = 64;        // positions a lane tries before the next one's turn
constexpr size_t kFollowed = 32;  // recorded clears followed at once

bool IsLoose(int t) { return Cell::IsEdibleTile(t); }
bool IsBlockValue(int t) { return Cell::IsBlockTile(t); }
bool IsFixedValue(int t) { return Cell::IsFixedTile(t); }

}  // namespace

// The rooms at rest along recorded clears, each with the moves that clear it from there: those
// from next[i] up to end[i] (the end of its clear's moves).
struct Recording {
  std::vector<Position> at;
  std::vector<size_t> next, end;
  std::vector<std::string> moves;
  std::vector<int> counted;  // counted[i]: the moves (MoveCount) of moves[0] to moves[i - 1]

  void Count() {
    counted.assign(1, 0);
    for (const std::string& m : moves) counted.push_back(counted.back() + MoveCount({m}));
  }
};

// One best-first search in one order, resumable between any two positions.
class Lane {
 public:
  enum class State { Running, Found, Exhausted };

  // The carry costs are the room's (walls only): shared by the lanes of one search.
  // exact: the shortest search: a node is a room and the player's own stand, its depth the moves
  // (walks included) that reach it, and rooms are taken in order of depth.
  void Start(const Position& from, const Order& order, bool quick,
             const std::vector<uint16_t>* carry, bool exact = false,
             const Recording* recording = nullptr) {
    order_ = order;
    quick_ = quick;
    exact_ = exact;
    best_ = kNoBest;
    bestFrames_ = -1;
    carry_ = carry;
    state_ = State::Running;
    expanding_ = false;
    found_.clear();
    while (!queue_.empty()) queue_.pop();
    std::memcpy(base_, from.tiles.data(), sizeof base_);
    store_.Reset(base_, from.held);
    start_ = StandId(from.x, from.y, from.facing);
    Aim(recording);
    reach_.From(base_, from.held > 0, start_);
    store_.Add(base_, start_, from.held,
               exact_ ? ExactKey(base_, from.held, start_) : KeyOf(base_, from.held, reach_), -1, 0,
               0, 0, 0);
    Push(0, base_, from.held);
    int cost = 0;
    if (Meets(base_, from.held, &reach_, found_, cost)) {
      if (exact_) {
        best_ = cost;  // the recording from here: the shortest search tries to beat it
        bestFrames_ = -1;
      } else
        state_ = State::Found;
    }
  }

  bool quick() const { return quick_; }
  const Order& order() const { return order_; }
  long rooms() const { return static_cast<long>(store_.Size()); }
  State state() const { return state_; }
  const std::vector<std::string>& found() const { return found_; }
  bool exact() const { return exact_; }

  // Tries up to `count` positions; returns how many it tried.
  int Work(int count) {
    int tried = 0;
    while (tried < count && state_ == State::Running) {
      if (!expanding_) {
        if (queue_.empty()) {
          state_ = best_ < kNoBest ? State::Found : State::Exhausted;
          break;
        }
        const uint64_t top = queue_.top();
        node_ = static_cast<uint32_t>(top & 0xffffffffu);
        queue_.pop();
        if (exact_) {
          const int depth = static_cast<int>(top >> 32);
          // Every clear from here takes at least one move more: none is shorter than the best
          // found (those as short are still weighed by their updates).
          if (depth + 1 > best_) {
            state_ = State::Found;
            break;
          }
          if (depth != store_.Depth(node_)) continue;  // reached again since, by fewer moves
        }
        int stand = 0;
        store_.Get(node_, tiles_, stand, held_);
        reach_.From(tiles_, held_ > 0, stand);
        next_ = 0;
        expanding_ = true;
      }
      if (next_ >= 3 * reach_.stands.size()) {
        expanding_ = false;
        continue;
      }
      const int q = reach_.stands[next_ / 3], a = static_cast<int>(next_ % 3);
      ++next_;
      if (!Acts(q, a)) continue;
      ++tried;
      TryAct(q, a);
    }
    return tried;
  }

 private:
  // Whether act a (AL, AR, AD) eats or spits at stand q; otherwise it only turns, as a walk does.
  bool Acts(int q, int a) const {
    const int x = StandX(q), y = StandY(q);
    const int tx = a == 0 ? x - 1 : a == 1 ? x + 1 : x, ty = a == 2 ? y + 1 : y;
    const int t = tiles_[ModelIndex(tx, ty)];
    if (held_ == 0) return IsLoose(t);
    // A downward spit puts the block in the player's own cell and needs the cell above free.
    if (a == 2) return tiles_[ModelIndex(x, y)] == 0 && tiles_[ModelIndex(x, y - 1)] == 0;
    return t == 0;
  }

  void TryAct(int q, int a) {
    uint8_t tiles[kModelCells];
    int held = 0, stand = 0;
    if (PlainAct(tiles_, held_, q, a, !quick_, tiles, held, stand)) {
      Child(tiles, held, stand, q, a, 0, false);
      return;
    }
    model_.Load(tiles_, StandX(q), StandY(q), StandFacing(q), held_);
    model_.Frame(rules::KeysOfPart(kActs[a]));
    if (!model_.cleared && !model_.UntilReady(kCap)) return;
    if (model_.cleared) return Found(q, a, 0);
    if (quick_ && !model_.BlocksResting())
      for (int b = 0; b < kMoveCount; ++b) {
        quickModel_ = model_;
        quickModel_.Frame(rules::KeysOfPart(kMoves[b]));
        if (!quickModel_.cleared && !quickModel_.Settle(kCap)) continue;
        if (quickModel_.cleared) return Found(q, a, b + 1);
        ModelChild(quickModel_, q, a, b + 1);
      }
    if (!model_.Settle(kCap)) return;
    if (model_.cleared) return Found(q, a, 0);
    ModelChild(model_, q, a, 0);
  }

  void ModelChild(const RoomModel& m, int q, int a, int b) {
    uint8_t tiles[kModelCells];
    for (int i = 0; i < kModelCells; ++i) tiles[i] = static_cast<uint8_t>(m.cells[i].tile);
    Child(tiles, static_cast<int>(m.player.held),
          StandId(m.Px(), m.Py(), m.player.facing > 0.0f ? 1 : -1), q, a, b);
  }

  // lonely: whether to check for a colour that can no longer pop (a plain act pops nothing, so
  // it leaves every colour's count as it was).
  void Child(const uint8_t* tiles, int held, int stand, int q, int a, int b, bool lonely = true) {
    if (lonely && LonelyColour(tiles, held)) return;
    if (!exact_) childReach_.From(tiles, held > 0, stand);
    // A quick move ("X+Y") is two moves: two actions begun.
    const int depth = std::min(
        store_.Depth(node_) + (order_.walks || exact_ ? reach_.Steps(q) : 0) + 1 + (b > 0 ? 1 : 0),
        65535);
    long known = -1;
    const uint64_t key = exact_ ? ExactKey(tiles, held, stand) : KeyOf(tiles, held, childReach_);
    const long id = store_.Add(tiles, stand, held, key, node_, q, a, b, depth, &known);
    const bool better =
        exact_ && id < 0 && known >= 0 && depth < store_.Depth(static_cast<uint32_t>(known));
    if ((id >= 0 || better) && !goals_.empty()) {
      std::vector<std::string> rest;
      int cost = 0;
      if (!exact_ && Meets(tiles, held, &childReach_, rest, cost)) {
        Path(q, a, b);
        found_.insert(found_.end(), rest.begin(), rest.end());
        state_ = State::Found;
        return;
      }
      if (exact_) {
        childReach_.From(tiles, held > 0, stand);
        if (Meets(tiles, held, &childReach_, rest, cost) && depth + cost <= best_) {
          // Swapped rather than moved: found_ is left empty, not unspecified.
          std::vector<std::string> was;
          was.swap(found_);
          Path(q, a, b);
          found_.insert(found_.end(), rest.begin(), rest.end());
          Offer(depth + cost, was);
        }
      }
    }
    if (id >= 0) {
      Push(static_cast<uint32_t>(id), tiles, held);
    } else if (better) {
      store_.Improve(static_cast<uint32_t>(known), node_, q, a, b, depth);
      Push(static_cast<uint32_t>(known), tiles, held);
    }
  }

  uint64_t KeyOf(const uint8_t* tiles, int held, const Reach& reach) const {
    uint64_t bits[kStands / 64 + 1] = {};
    for (int s : reach.stands) bits[s / 64] |= uint64_t{1} << (s % 64);
    uint64_t h = Mix(store_.HashTiles(tiles) ^ static_cast<uint64_t>(held) * 0x9e3779b97f4a7c15ull);
    for (uint64_t w : bits) h = Mix(h ^ w);
    return h;
  }

  // The recording's rooms by tiles and held block, as this lane's store hashes them, sorted.
  uint64_t TilesKey(const uint8_t* tiles, int held) const {
    return Mix(store_.HashTiles(tiles) ^ static_cast<uint64_t>(held) * 0x9e3779b97f4a7c15ull);
  }
  void Aim(const Recording* r) {
    recording_ = r;
    goals_.clear();
    homes_.clear();
    if (!r) return;
    for (size_t i = 0; i < r->at.size(); ++i)
      goals_.push_back({TilesKey(r->at[i].tiles.data(), r->at[i].held), i});
    std::sort(goals_.begin(), goals_.end());
    if (order_.home == 0) return;
    // The recording's rooms as their blocks (cell, tile), by how many blocks they have left.
    for (const Position& p : r->at) {
      Blocks b;
      b.count = BlocksLeft(p.tiles.data(), p.held);
      b.held = p.held;
      for (int i = 0; i < kModelCells; ++i)
        if (IsBlockValue(p.tiles[i])) b.cells.push_back(i * 256 + p.tiles[i]);
      homes_.push_back(std::move(b));
    }
    std::sort(homes_.begin(), homes_.end(),
              [](const Blocks& a, const Blocks& b) { return a.count < b.count; });
  }

  // How many blocks differ (in place or held) from the nearest room of the recording with as
  // many blocks left; -1 when it has none such.
  int Home(const uint8_t* tiles, int held) const {
    const int count = BlocksLeft(tiles, held);
    int cells[64], n = 0;
    for (int i = 0; i < kModelCells && n < 64; ++i)
      if (IsBlockValue(tiles[i])) cells[n++] = i * 256 + tiles[i];
    int best = -1;
    auto it = std::lower_bound(homes_.begin(), homes_.end(), count,
                               [](const Blocks& b, int c) { return b.count < c; });
    for (; it != homes_.end() && it->count == count; ++it) {
      // The blocks of either that the other lacks, counted by merging the sorted lists.
      int same = 0;
      for (size_t i = 0, j = 0; i < static_cast<size_t>(n) && j < it->cells.size();) {
        if (cells[i] == it->cells[j])
          ++same, ++i, ++j;
        else if (cells[i] < it->cells[j])
          ++i;
        else
          ++j;
      }
      const int differ = n + static_cast<int>(it->cells.size()) - 2 * same + (held != it->held);
      if (best < 0 || differ < best) best = differ;
    }
    return best;
  }

  // Whether the room (the player reaching `reach`) lies on the recording: then moves gets the
  // walk to where the recording stood and its moves from there, the fewest of any such place,
  // and cost their number.
  bool Meets(const uint8_t* tiles, int held, const Reach* reach, std::vector<std::string>& moves,
             int& cost) const {
    if (goals_.empty()) return false;
    const uint64_t key = TilesKey(tiles, held);
    auto it = std::lower_bound(goals_.begin(), goals_.end(), std::make_pair(key, size_t{0}));
    int best = kNoBest, to = -1;
    size_t from = 0, upTo = 0;
    for (; it != goals_.end() && it->first == key; ++it) {
      const Position& p = recording_->at[it->second];
      const int s = StandId(p.x, p.y, p.facing);
      if (!reach->Reached(s)) continue;
      const size_t next = recording_->next[it->second], end = recording_->end[it->second];
      const int c = reach->Steps(s) + recording_->counted[end] - recording_->counted[next];
      if (c < best) best = c, to = s, from = next, upTo = end;
    }
    if (to < 0) return false;
    moves.clear();
    for (int m : reach->PathTo(to)) moves.push_back(kWalkMoves[m]);
    moves.insert(moves.end(), recording_->moves.begin() + static_cast<long>(from),
                 recording_->moves.begin() + static_cast<long>(upTo));
    cost = best;
    return true;
  }

  uint64_t ExactKey(const uint8_t* tiles, int held, int stand) const {
    return Mix(store_.HashTiles(tiles) ^ static_cast<uint64_t>(held) * 0x9e3779b97f4a7c15ull ^
               static_cast<uint64_t>(stand + 1) << 40);
  }

  // The blocks left as the order weighs them: with anchors first, while blocks of a colour that
  // has a fixed block remain, the other colours' blocks weigh nothing (they can serve as steps
  // before they pop), and Spread leaves them out.
  int Weighed(const uint8_t* tiles, int held) const {
    if (!order_.anchors) return order_.weight * BlocksLeft(tiles, held);
    bool fixed[10] = {};
    for (int i = 0; i < kModelCells; ++i)
      if (IsFixedValue(tiles[i])) fixed[tiles[i] % 10] = true;
    int anchored = 0, other = 0;
    auto count = [&](int t) { (fixed[t % 10] ? anchored : other) += 1; };
    for (int i = 0; i < kModelCells; ++i)
      if (IsBlockValue(tiles[i])) count(tiles[i]);
    if (IsBlockValue(held)) count(held);
    return order_.weight * anchored + (anchored > 0 ? 0 : order_.weight) * other;
  }

  int Carry(int from, int to) const {
    return (*carry_)[static_cast<size_t>(from) * kModelCells + to];
  }

  // How far the blocks are from popping. For a colour with a fixed block: each edible block's
  // distance to the nearest fixed one of its colour. Otherwise, near: each block's distance to
  // the nearest other block of its colour; gather: the distances of all its blocks to the one
  // among them that is cheapest to gather at. Near counts plain steps, gather the carry costs.
  // The held block counts where the player stands.
  int Spread(const uint8_t* tiles, int held, int stand) const {
    int at[64], ts[64], n = 0;
    bool fixed[10] = {};
    for (int i = 0; i < kModelCells && n < 63; ++i)
      if (IsBlockValue(tiles[i])) {
        at[n] = i, ts[n++] = tiles[i];
        if (IsFixedValue(tiles[i])) fixed[tiles[i] % 10] = true;
      }
    if (IsBlockValue(held)) at[n] = stand / 2, ts[n++] = held;
    const bool gather = order_.gather;
    auto far = [&](int from, int to) {
      if (gather) return std::min(Carry(from, to), 61) - 1;
      return std::abs(from % kModelW - to % kModelW) + std::abs(from / kModelW - to / kModelW) - 1;
    };
    bool anchoredLeft = false;
    for (int i = 0; i < n; ++i)
      anchoredLeft = anchoredLeft || (IsLoose(ts[i]) && fixed[ts[i] % 10]);
    int total = 0;
    for (int colour = 0; colour < 10; ++colour) {
      if (order_.anchors && anchoredLeft && !fixed[colour]) continue;
      int best = kFar;
      for (int i = 0; i < n; ++i) {
        if (ts[i] % 10 != colour || (fixed[colour] && IsFixedValue(ts[i]))) continue;
        int nearest = kFar, sum = 0;
        for (int j = 0; j < n; ++j) {
          if (j == i || ts[j] % 10 != colour) continue;
          if (!fixed[colour] || IsFixedValue(ts[j])) nearest = std::min(nearest, far(at[i], at[j]));
          sum += far(at[j], at[i]);
        }
        if (fixed[colour] || !gather)
          total += nearest < kFar ? nearest : 29;
        else
          best = std::min(best, sum);
      }
      if (best < kFar) total += best;
    }
    return total;
  }

  void Push(uint32_t id, const uint8_t* tiles, int held) {
    if (exact_) {
      queue_.push(static_cast<uint64_t>(store_.Depth(id)) << 32 | id);
      return;
    }
    const int home = order_.home > 0 ? Home(tiles, held) : -1;
    const uint64_t prio =
        home >= 0 ? static_cast<uint64_t>(store_.Depth(id) + order_.home * home)
                  : static_cast<uint64_t>(store_.Depth(id) + Weighed(tiles, held) +
                                          order_.spread * Spread(tiles, held, store_.Stand(id)));
    queue_.push((prio << 32) | id);
  }

  // A clear by the macro (q, a, b) from the node being expanded.
  void Found(int q, int a, int b) {
    if (exact_) {
      // The shortest search goes on until no room left can lead to a shorter clear.
      const int cost = store_.Depth(node_) + reach_.Steps(q) + 1 + (b > 0 ? 1 : 0);
      if (cost > best_) return;
      // Swapped rather than moved: found_ is left empty, not unspecified.
      std::vector<std::string> was;
      was.swap(found_);
      Path(q, a, b);
      Offer(cost, was);
      return;
    }
    Path(q, a, b);
    state_ = State::Found;
  }

  // The shortest search's choice between the clear now in found_ (of `cost` moves) and the best
  // before it (`was`): fewer moves, then fewer updates of play.
  void Offer(int cost, std::vector<std::string>& was) {
    if (cost < best_) {
      best_ = cost;
      bestFrames_ = -1;
      return;
    }
    if (bestFrames_ < 0) bestFrames_ = FramesOf(was);
    const int frames = FramesOf(found_);
    if (frames < bestFrames_)
      bestFrames_ = frames;
    else
      found_.swap(was);
  }

  // The updates the moves take from the lane's start, played on the model.
  int FramesOf(const std::vector<std::string>& moves) {
    uint8_t tiles[kModelCells];
    int stand = 0, held = 0;
    store_.Get(0, tiles, stand, held);
    tie_.Load(tiles, StandX(stand), StandY(stand), StandFacing(stand), held);
    for (const std::string& m : moves)
      if (!tie_.Play(m, kCap)) return 1 << 30;
    return tie_.cleared ? tie_.frames : 1 << 30;
  }

  // In found_: the moves from the start to the node being expanded, then the macro (q, a, b).
  void Path(int q, int a, int b) {
    std::vector<uint32_t> chain;
    for (long n = node_; n >= 0; n = store_.Parent(static_cast<uint32_t>(n)))
      chain.push_back(static_cast<uint32_t>(n));
    std::reverse(chain.begin(), chain.end());
    found_.clear();
    uint8_t tiles[kModelCells];
    Reach reach;
    auto macro = [&](uint32_t from, int mq, int ma, int mb) {
      int stand = 0, held = 0;
      store_.Get(from, tiles, stand, held);
      reach.From(tiles, held > 0, stand);
      for (int m : reach.PathTo(mq)) found_.push_back(kWalkMoves[m]);
      std::string act = kActs[ma];
      if (mb > 0) act += std::string("+") + kMoves[mb - 1];
      found_.push_back(act);
    };
    for (size_t k = 1; k < chain.size(); ++k) {
      int mq, ma, mb;
      store_.Macro(chain[k], mq, ma, mb);
      macro(chain[k - 1], mq, ma, mb);
    }
    macro(node_, q, a, b);
  }

  Order order_{};
  bool quick_ = false, exact_ = false;
  const Recording* recording_ = nullptr;
  std::vector<std::pair<uint64_t, size_t>> goals_;  // (TilesKey, index in the recording)
  struct Blocks {
    int count = 0, held = 0;
    std::vector<int> cells;  // cell * 256 + tile, in cell order
  };
  std::vector<Blocks> homes_;  // the recording's rooms, by blocks left
  static constexpr int kNoBest = 1 << 30;
  int best_ = kNoBest;   // moves of the shortest clear found (exact)
  int bestFrames_ = -1;  // its updates, once worked out
  RoomModel tie_;        // plays clears of as many moves to compare their updates
  const std::vector<uint16_t>* carry_ = nullptr;
  State state_ = State::Exhausted;
  uint8_t base_[kModelCells] = {};
  int start_ = 0;
  StateStore store_;
  std::priority_queue<uint64_t, std::vector<uint64_t>, std::greater<uint64_t>> queue_;
  // The node being expanded: its room, its reach and the next (stand, act) to try.
  bool expanding_ = false;
  uint32_t node_ = 0;
  uint8_t tiles_[kModelCells] = {};
  int held_ = 0;
  Reach reach_, childReach_;
  size_t next_ = 0;
  RoomModel model_, quickModel_;
  std::vector<std::string> found_;
};

namespace {

// What it takes to bring a block from one cell to another around the walls: a step up costs three
// (the player climbs with a block only onto one-cell steps, which it must build), any other step
// one. Worked out once per room over the cells that are not wall.
void CarryCosts(const uint8_t* tiles, std::vector<uint16_t>& cost) {
  cost.assign(static_cast<size_t>(kModelCells) * kModelCells, kFar);
  auto open = [&](int i) { return !Cell::IsWallTile(tiles[i]); };
  std::priority_queue<std::pair<int, int>, std::vector<std::pair<int, int>>, std::greater<>> q;
  for (int from = 0; from < kModelCells; ++from) {
    if (!open(from)) continue;
    uint16_t* d = &cost[static_cast<size_t>(from) * kModelCells];
    d[from] = 0;
    q.push({0, from});
    while (!q.empty()) {
      const auto [c, i] = q.top();
      q.pop();
      if (c > d[i]) continue;
      const int x = i % kModelW, y = i / kModelW;
      const int next[4][3] = {{x - 1, y, 1}, {x + 1, y, 1}, {x, y + 1, 1}, {x, y - 1, 3}};
      for (const auto& n : next) {
        if (n[0] < 0 || n[0] >= kModelW || n[1] < 0 || n[1] >= kModelH) continue;
        const int j = n[1] * kModelW + n[0];
        if (!open(j) || c + n[2] >= d[j]) continue;
        d[j] = static_cast<uint16_t>(c + n[2]);
        q.push({c + n[2], j});
      }
    }
  }
}

// The walls of a room: carry costs depend on nothing else.
std::array<bool, kModelCells> Walls(const Position& p) {
  std::array<bool, kModelCells> w{};
  for (int i = 0; i < kModelCells; ++i) w[i] = Cell::IsWallTile(p.tiles[i]);
  return w;
}

}  // namespace

struct Search::Shared {
  std::array<bool, kModelCells> walls{};
  bool costed = false;
  std::vector<uint16_t> carry;
  // The clears followed, each as a recording of its own, and all of them as one.
  std::vector<Recording> followed;
  Recording all;
};

void Search::Follow(const Position& start, const std::vector<std::string>& moves) {
  Recording r;
  r.moves = moves;
  RoomModel m;
  m.Load(start.tiles.data(), start.x, start.y, start.facing, start.held);
  for (size_t i = 0; i < moves.size(); ++i) {
    r.at.push_back(PositionOf(m));
    r.next.push_back(i);
    r.end.push_back(moves.size());
    if (!m.Play(moves[i], kCap) || m.cleared) break;
  }
  // A recording that does not clear the room on the model is no way to follow.
  if (!m.cleared) return;
  r.Count();
  std::vector<Recording>& list = shared_->followed;
  list.push_back(std::move(r));
  // The first (the room's own) stays; of the later ones, the latest.
  if (list.size() > kFollowed) list.erase(list.begin() + 1);
  Recording& all = shared_->all;
  all = Recording{};
  for (const Recording& one : list) {
    const size_t offset = all.moves.size();
    all.moves.insert(all.moves.end(), one.moves.begin(), one.moves.end());
    all.at.insert(all.at.end(), one.at.begin(), one.at.end());
    for (size_t i = 0; i < one.at.size(); ++i) {
      all.next.push_back(offset + one.next[i]);
      all.end.push_back(offset + one.end[i]);
    }
  }
  all.Count();
}

void Search::Unfollow() {
  shared_->followed.clear();
  shared_->all = Recording{};
}

Search::Search() : shared_(std::make_unique<Shared>()) {}
Search::~Search() = default;

void Search::StartShortest(const Position& from, long positionBudget) {
  Start(from, positionBudget);
  if (verdict_ != Verdict::Searching) return;
  lanes_[0]->Start(from, kOrders[0], false, &shared_->carry, true,
                   shared_->followed.empty() ? nullptr : &shared_->all);
  active_ = 1;
}

void Search::StartCounting(const Position& from, long positionBudget, int weight, bool gather) {
  Start(from, positionBudget);
  if (verdict_ != Verdict::Searching) return;
  const Order order{weight, std::max(1, weight / 4), true, gather, gather};
  lanes_[0]->Start(from, order, false, &shared_->carry);
  active_ = 1;
}

void Search::Start(const Position& from, long positionBudget) {
  from_ = from;
  budget_ = positionBudget;
  positions_ = 0;
  moves_.clear();
  turn_ = 0;
  verdict_ = Verdict::Searching;
  if (LonelyColour(from)) return Settle(Verdict::Dead);
  if (BlocksLeft(from.tiles.data(), from.held) == 0) return Settle(Verdict::Clearable);
  const auto walls = Walls(from);
  if (!shared_->costed || walls != shared_->walls) {
    CarryCosts(from.tiles.data(), shared_->carry);
    shared_->walls = walls;
    shared_->costed = true;
  }
  const Recording* r = shared_->followed.empty() ? nullptr : &shared_->all;
  const size_t n = std::size(kOrders) + (r ? 1 : 0);
  while (lanes_.size() < n) lanes_.push_back(std::make_unique<Lane>());
  for (size_t k = 0; k < n; ++k)
    lanes_[k]->Start(from, k < std::size(kOrders) ? kOrders[k] : kHoming, false, &shared_->carry,
                     false, r);
  active_ = n;
  sliceLeft_ = kSlice;
}

long Search::rooms() const {
  long n = 0;
  for (size_t k = 0; k < active_; ++k) n += lanes_[k]->rooms();
  return n;
}

void Search::Settle(Verdict v) { verdict_ = v; }

Search::Verdict Search::Step(int maxPositions) {
  while (verdict_ == Verdict::Searching && maxPositions > 0) {
    if (positions_ >= budget_) {
      Settle(Verdict::Undecided);
      break;
    }
    Lane& lane = *lanes_[turn_];
    const int tried = lane.Work(
        static_cast<int>(std::min<long>({sliceLeft_, maxPositions, budget_ - positions_})));
    positions_ += tried;
    maxPositions -= tried;
    sliceLeft_ -= tried;
    if (lane.exact()) moves_ = lane.found();  // the shortest clear so far
    if (lane.state() == Lane::State::Found) {
      moves_ = lane.found();
      Settle(Verdict::Clearable);
      break;
    }
    if (lane.state() == Lane::State::Exhausted && lane.exact()) {
      Settle(Verdict::Undecided);  // without quick moves there is no clear: no proof either way
      break;
    }
    if (lane.state() == Lane::State::Exhausted) {
      // Every room at rest the moves reach, quick ones included, has been tried: no clear.
      if (lane.quick()) {
        Settle(Verdict::Dead);
        break;
      }
      // Without quick moves there is none: the search goes on with them, in this lane's order.
      lane.Start(from_, lane.order(), true, &shared_->carry);
      std::swap(lanes_[0], lanes_[turn_]);
      active_ = 1;
      turn_ = 0;
      sliceLeft_ = kSlice;
      continue;
    }
    if (sliceLeft_ <= 0) {
      turn_ = (turn_ + 1) % active_;
      sliceLeft_ = kSlice;
    }
  }
  return verdict_;
}

Search::Verdict Solve(const Position& from, long positionBudget, std::vector<std::string>& moves,
                      long* positions) {
  Search search;
  search.Start(from, positionBudget);
  while (search.Step(1 << 20) == Search::Verdict::Searching) {
  }
  moves = search.moves();
  if (positions) *positions = search.positions();
  return search.verdict();
}

}  // namespace solver
