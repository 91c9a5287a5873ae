// Dev tool: finds, for each room asked for, moves that clear it under the game's own rules. The
// search runs over rooms at rest: from each one the player walks (L, R, J) to any stand it can
// reach, then eats or spits (AL, AR, AD), and with quick moves presses one more move the first
// frame it can act while blocks still fall or pop (X+Y). A room at rest is known by its tiles,
// the held block and the set of stands the player can reach, so one node stands for every place
// of that set. Rooms are played on RoomModel; each solution found is replayed on the real game
// (RoomPlayer) before it is printed.
//   solver [--threads N] [--quick] [--states N] [--expansions N] [--seconds S] [--weight W]
//   [--spread S] [--walks] [--gather] [--anchors] all | PACK LEVEL ... solver --script PACK LEVEL
//   "MOVES"   prints a headless script that plays the moves, with shots
// Output: the solutions file (one "PACK LEVEL MOVES" line per solved room, "#" lines with the
// figures, "proof PACK LEVEL ..." for a room shown to have no clear, "open PACK LEVEL why").
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <queue>
#include <string>
#include <thread>
#include <vector>

#include "room_model.h"
#include "room_player.h"
#include "stand_moves.h"
#include "state_store.h"

namespace {

using solver::Outcome;
using solver::Reach;
using solver::RoomModel;
using solver::RoomPlayer;

struct Limits {
  size_t states = 30000000;
  double seconds = 3600.0;   // per room
  long expansions = 150000;  // rooms expanded per room, shared out among the search orders
  int weight = -1;           // priority = depth + weight * blocks left (-1: each order in turn)
  int spread = 1;            // + spread * how far blocks are from where they can pop
  bool walks = false;        // depth counts the walking moves too, not only the acts
  bool gather = false;       // spread as the cost of gathering each colour (see Search::Spread)
  bool anchors = false;      // colours with a fixed block first (see Search::Weighed)
  bool quick = false;        // also X+Y moves; when false, tried after a search without them fails
  int threads = 1;
};

constexpr int kCap = RoomPlayer::kCap;
constexpr const char* kActs[] = {"AL", "AR", "AD"};

// The game is one object with program-wide settings: one RoomPlayer at a time.
std::mutex gamePlay;

// A room as it starts, in model form.
struct Room {
  int pack = 0, level = 0;
  uint8_t tiles[solver::kModelCells] = {};
  int stand = 0, held = 0;
};

Room StartRoom(int pack, int level) {
  std::lock_guard<std::mutex> lock(gamePlay);
  RoomPlayer rp;
  rp.Start(pack, level);
  Room r;
  r.pack = pack;
  r.level = level;
  for (int y = solver::kModelTop; y < solver::kModelTop + solver::kModelH; ++y)
    for (int x = solver::kModelLeft; x < solver::kModelLeft + solver::kModelW; ++x)
      r.tiles[solver::ModelIndex(x, y)] =
          static_cast<uint8_t>(rp.app->levelMap[Cell::Index(x, y) + Cell::tile]);
  const float* pl = rp.app->player;
  r.stand =
      solver::StandId(static_cast<int>(pl[PlayerSlot::x]), static_cast<int>(pl[PlayerSlot::y]),
                      pl[PlayerSlot::facing] > 0.0f ? 1 : -1);
  r.held = static_cast<int>(pl[PlayerSlot::held]);
  return r;
}

struct Replay {
  bool cleared = false;
  int updates = 0;
  std::string why;
};

// Plays the moves on the real game from the room's start.
Replay ReplayOnGame(int pack, int level, const std::vector<std::string>& moves) {
  std::lock_guard<std::mutex> lock(gamePlay);
  RoomPlayer room;
  room.Start(pack, level);
  Replay r;
  for (size_t i = 0; i < moves.size(); ++i) {
    const Outcome o = room.Play(moves[i]);
    if (o == Outcome::kCapHit || (o == Outcome::kCleared) != (i + 1 == moves.size())) {
      r.why = "move " + std::to_string(i + 1) + " (" + moves[i] + ") " +
              (o == Outcome::kCapHit    ? "never settles"
               : o == Outcome::kCleared ? "clears early"
                                        : "leaves blocks");
      return r;
    }
  }
  r.cleared = true;
  r.updates = room.frames;
  return r;
}

class Search {
 public:
  Search(const Room& room, const Limits& limits, bool quick)
      : room_(room), limits_(limits), quick_(quick), store_(room.tiles) {
    CarryCosts();
  }

  struct Result {
    std::vector<std::string> moves;  // empty: none found
    bool exhausted = false;
  };

  Result Run() {
    const auto t0 = std::chrono::steady_clock::now();
    Result result;
    uint8_t tiles[solver::kModelCells];
    std::memcpy(tiles, room_.tiles, sizeof tiles);
    Reach reach;
    reach.From(tiles, room_.held > 0, room_.stand);
    store_.Add(tiles, room_.stand, room_.held, KeyOf(tiles, room_.held, reach), -1, 0, 0, 0, 0);
    Push(0, tiles, room_.held);
    RoomModel model, quick;
    while (!queue_.empty()) {
      const uint32_t id = static_cast<uint32_t>(queue_.top() & 0xffffffffu);
      queue_.pop();
      int stand = 0, held = 0;
      store_.Get(id, tiles, stand, held);
      reach.From(tiles, held > 0, stand);
      for (int q : reach.stands)
        for (int a = 0; a < 3; ++a) {
          if (!Acts(tiles, held, q, a)) continue;
          model.Load(tiles, solver::StandX(q), solver::StandY(q), solver::StandFacing(q), held);
          model.Frame(solver::KeysOf(kActs[a]));
          if (!model.cleared && !model.UntilReady(kCap)) continue;
          if (model.cleared) return Found(id, q, a, 0);
          if (quick_ && !model.BlocksResting())
            for (int b = 0; b < solver::kMoveCount; ++b) {
              quick = model;
              quick.Frame(solver::KeysOf(solver::kMoves[b]));
              if (!quick.cleared && !quick.Settle(kCap)) continue;
              if (quick.cleared) return Found(id, q, a, b + 1);
              Child(quick, id, q, a, b + 1, reach.Steps(q));
            }
          if (!model.Settle(kCap)) continue;
          if (model.cleared) return Found(id, q, a, 0);
          Child(model, id, q, a, 0, reach.Steps(q));
        }
      ++expanded_;
      best_ = std::min(best_, Blocks(tiles, held));
      if (expanded_ % 4096 == 0) {
        const double secs = Seconds(t0);
        if (secs > lastNote_ + 10.0) {
          lastNote_ = secs;
          std::fprintf(
              stderr,
              "  room %d %d: %zu states, %ld expanded, %zu queued, fewest blocks %d, %.0f s\n",
              room_.pack, room_.level, store_.Size(), expanded_, queue_.size(), best_, secs);
        }
        if (secs > limits_.seconds) return result;
      }
      if (store_.Size() >= limits_.states || expanded_ >= limits_.expansions) return result;
    }
    result.exhausted = true;
    return result;
  }

  size_t States() const { return store_.Size(); }
  long Expanded() const { return expanded_; }

  static double Seconds(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }

 private:
  // Whether act a (AL, AR, AD) eats or spits at stand q; otherwise it only turns, as a walk does.
  static bool Acts(const uint8_t* tiles, int held, int q, int a) {
    const int x = solver::StandX(q), y = solver::StandY(q);
    const int tx = a == 0 ? x - 1 : a == 1 ? x + 1 : x, ty = a == 2 ? y + 1 : y;
    const int t = tiles[solver::ModelIndex(tx, ty)];
    if (held == 0) return t >= 30 && t <= 39;
    // A downward spit puts the block in the player's own cell and needs the cell above free.
    if (a == 2)
      return tiles[solver::ModelIndex(x, y)] == 0 && tiles[solver::ModelIndex(x, y - 1)] == 0;
    return t == 0;
  }

  // A colour left with one or two blocks, or with fixed blocks only, can never pop.
  static bool Dead(const uint8_t* tiles, int held) {
    int count[10] = {}, loose[10] = {};
    for (int i = 0; i < solver::kModelCells; ++i)
      if (tiles[i] >= 30 && tiles[i] < 50) {
        ++count[tiles[i] % 10];
        if (tiles[i] < 40) ++loose[tiles[i] % 10];
      }
    if (held >= 30) ++count[held % 10], ++loose[held % 10];
    for (int c = 0; c < 10; ++c)
      if (count[c] == 1 || count[c] == 2 || (count[c] > 0 && loose[c] == 0)) return true;
    return false;
  }

  static int Blocks(const uint8_t* tiles, int held) {
    int n = held >= 30;
    for (int i = 0; i < solver::kModelCells; ++i) n += tiles[i] >= 30 && tiles[i] < 50;
    return n;
  }

  // The blocks left as the search order weighs them: with anchors first, while blocks of a colour
  // that has a fixed block remain, the other colours' blocks weigh nothing (they can serve as
  // steps before they pop), and Spread leaves them out.
  int Weighed(const uint8_t* tiles, int held) const {
    if (!limits_.anchors) return limits_.weight * Blocks(tiles, held);
    bool fixed[10] = {};
    for (int i = 0; i < solver::kModelCells; ++i)
      if (tiles[i] >= 40 && tiles[i] < 50) fixed[tiles[i] % 10] = true;
    int anchored = 0, other = 0;
    auto count = [&](int t) { (fixed[t % 10] ? anchored : other) += 1; };
    for (int i = 0; i < solver::kModelCells; ++i)
      if (tiles[i] >= 30 && tiles[i] < 50) count(tiles[i]);
    if (held >= 30) count(held);
    return limits_.weight * anchored + (anchored > 0 ? 0 : limits_.weight) * other;
  }

  uint64_t KeyOf(const uint8_t* tiles, int held, const Reach& reach) const {
    std::vector<uint64_t> bits(solver::kStands / 64 + 1, 0);
    for (int s : reach.stands) bits[s / 64] |= uint64_t{1} << (s % 64);
    uint64_t h =
        solver::Mix(store_.HashTiles(tiles) ^ static_cast<uint64_t>(held) * 0x9e3779b97f4a7c15ull);
    for (uint64_t w : bits) h = solver::Mix(h ^ w);
    return h;
  }

  // steps: the walking moves before the act; a node's depth counts the room player's moves.
  void Child(const RoomModel& m, uint32_t parent, int q, int a, int b, int steps) {
    uint8_t tiles[solver::kModelCells];
    for (int i = 0; i < solver::kModelCells; ++i) tiles[i] = static_cast<uint8_t>(m.cells[i].tile);
    const int held = static_cast<int>(m.player.held);
    if (Dead(tiles, held)) return;
    const int stand = solver::StandId(m.Px(), m.Py(), m.player.facing > 0.0f ? 1 : -1);
    childReach_.From(tiles, held > 0, stand);
    const int depth = std::min(store_.Depth(parent) + (limits_.walks ? steps : 0) + 1, 65535);
    const long id =
        store_.Add(tiles, stand, held, KeyOf(tiles, held, childReach_), parent, q, a, b, depth);
    if (id < 0) return;
    Push(static_cast<uint32_t>(id), tiles, held);
  }

  // What it takes to bring a block from one cell to another around the walls: a step up costs
  // three (the player climbs with a block only onto one-cell steps, which it must build), any
  // other step one. Worked out once per room over the cells that are not wall.
  void CarryCosts() {
    cost_.assign(solver::kModelCells * solver::kModelCells, kFar);
    auto open = [&](int i) { return room_.tiles[i] == 0 || room_.tiles[i] >= 30; };
    for (int from = 0; from < solver::kModelCells; ++from) {
      if (!open(from)) continue;
      uint16_t* d = &cost_[static_cast<size_t>(from) * solver::kModelCells];
      std::priority_queue<std::pair<int, int>, std::vector<std::pair<int, int>>, std::greater<>> q;
      d[from] = 0;
      q.push({0, from});
      while (!q.empty()) {
        const auto [c, i] = q.top();
        q.pop();
        if (c > d[i]) continue;
        const int x = i % solver::kModelW, y = i / solver::kModelW;
        const int next[4][3] = {{x - 1, y, 1}, {x + 1, y, 1}, {x, y + 1, 1}, {x, y - 1, 3}};
        for (const auto& n : next) {
          if (n[0] < 0 || n[0] >= solver::kModelW || n[1] < 0 || n[1] >= solver::kModelH) continue;
          const int j = n[1] * solver::kModelW + n[0];
          if (!open(j) || c + n[2] >= d[j]) continue;
          d[j] = static_cast<uint16_t>(c + n[2]);
          q.push({c + n[2], j});
        }
      }
    }
  }
  int Carry(int from, int to) const {
    return cost_[static_cast<size_t>(from) * solver::kModelCells + to];
  }

  // How far the blocks are from popping. For a colour with a fixed block: each edible block's
  // distance to the nearest fixed one of its colour. Otherwise, near: each block's distance to
  // the nearest other block of its colour; gather: the distances of all its blocks to the one
  // among them that is cheapest to gather at. Near counts plain steps, gather the carry costs.
  // The held block counts where the player stands.
  int Spread(const uint8_t* tiles, int held, int stand) const {
    int at[64], ts[64], n = 0;
    bool fixed[10] = {};
    for (int i = 0; i < solver::kModelCells && n < 63; ++i)
      if (tiles[i] >= 30 && tiles[i] < 50) {
        at[n] = i, ts[n++] = tiles[i];
        if (tiles[i] >= 40) fixed[tiles[i] % 10] = true;
      }
    if (held >= 30) at[n] = stand / 2, ts[n++] = held;
    const bool gather = limits_.gather;
    auto far = [&](int from, int to) {
      if (gather) return std::min(Carry(from, to), 61) - 1;
      return std::abs(from % solver::kModelW - to % solver::kModelW) +
             std::abs(from / solver::kModelW - to / solver::kModelW) - 1;
    };
    bool anchoredLeft = false;
    for (int i = 0; i < n; ++i) anchoredLeft = anchoredLeft || (ts[i] < 40 && fixed[ts[i] % 10]);
    int total = 0;
    for (int colour = 0; colour < 10; ++colour) {
      if (limits_.anchors && anchoredLeft && !fixed[colour]) continue;
      int best = kFar;
      for (int i = 0; i < n; ++i) {
        if (ts[i] % 10 != colour || (fixed[colour] && ts[i] >= 40)) continue;
        int nearest = kFar, sum = 0;
        for (int j = 0; j < n; ++j) {
          if (j == i || ts[j] % 10 != colour) continue;
          if (!fixed[colour] || ts[j] >= 40) nearest = std::min(nearest, far(at[i], at[j]));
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
    int stand = 0, h = 0;
    (void)h;
    stand = store_.Stand(id);
    const uint64_t prio = static_cast<uint64_t>(store_.Depth(id) + Weighed(tiles, held) +
                                                limits_.spread * Spread(tiles, held, stand));
    queue_.push((prio << 32) | id);
  }

  // The room player's moves from the start to node id, then the macro (q, a, b) that clears.
  Result Found(uint32_t id, int q, int a, int b) {
    std::vector<uint32_t> chain;
    for (long n = id; n >= 0; n = store_.Parent(static_cast<uint32_t>(n)))
      chain.push_back(static_cast<uint32_t>(n));
    std::reverse(chain.begin(), chain.end());
    Result r;
    uint8_t tiles[solver::kModelCells];
    Reach reach;
    auto macro = [&](uint32_t from, int mq, int ma, int mb) {
      int stand = 0, held = 0;
      store_.Get(from, tiles, stand, held);
      reach.From(tiles, held > 0, stand);
      for (int m : reach.PathTo(mq)) r.moves.push_back(solver::kWalkMoves[m]);
      std::string act = kActs[ma];
      if (mb > 0) act += std::string("+") + solver::kMoves[mb - 1];
      r.moves.push_back(act);
    };
    for (size_t k = 1; k < chain.size(); ++k) {
      int mq, ma, mb;
      store_.Macro(chain[k], mq, ma, mb);
      macro(chain[k - 1], mq, ma, mb);
    }
    macro(id, q, a, b);
    return r;
  }

  Room room_;
  Limits limits_;
  bool quick_;
  solver::StateStore store_;
  Reach childReach_;
  static constexpr int kFar = 30000;
  std::vector<uint16_t> cost_;  // carry costs, from * cells + to
  std::priority_queue<uint64_t, std::vector<uint64_t>, std::greater<uint64_t>> queue_;
  long expanded_ = 0;
  int best_ = 1 << 20;
  double lastNote_ = 0.0;
};

struct RoomReport {
  int pack = 0, level = 0;
  std::vector<std::string> lines;
};

std::string Join(const std::vector<std::string>& moves) {
  std::string s;
  for (const auto& m : moves) s += (s.empty() ? "" : " ") + m;
  return s;
}

// Search orders tried in turn, each for a share of the budget: the first suits most rooms, the
// next takes colours with a fixed block first (the others serve as steps meanwhile), the later
// ones lean harder on the blocks' spread. A search that runs out of rooms settles the question
// whatever its order.
struct Order {
  int weight, spread;
  bool walks, gather, anchors;
  double share;
};
constexpr Order kOrders[] = {{4, 1, false, false, false, 0.1},  {8, 2, false, true, true, 0.3},
                             {8, 2, false, false, false, 0.15}, {16, 4, false, false, false, 0.15},
                             {8, 1, true, false, false, 0.1},   {16, 2, true, false, false, 0.1},
                             {8, 2, false, true, false, 0.15},  {8, 1, true, true, false, 0.1}};

RoomReport SolveRoom(int pack, int level, const Limits& limits) {
  const auto t0 = std::chrono::steady_clock::now();
  const Room room = StartRoom(pack, level);
  RoomReport rep{pack, level, {}};
  char buf[320];
  size_t states = 0;
  std::vector<Order> orders(std::begin(kOrders), std::end(kOrders));
  if (limits.weight >= 0)
    orders = {{limits.weight, limits.spread, limits.walks, limits.gather, limits.anchors, 1.0}};
  bool exhausted = false;
  for (size_t k = 0; k < orders.size() && !exhausted; ++k) {
    Limits lim = limits;
    lim.weight = orders[k].weight;
    lim.spread = orders[k].spread;
    lim.walks = orders[k].walks;
    lim.gather = orders[k].gather;
    lim.anchors = orders[k].anchors;
    lim.seconds = limits.seconds * orders[k].share;
    lim.expansions = static_cast<long>(static_cast<double>(limits.expansions) * orders[k].share);
    Search search(room, lim, limits.quick);
    const Search::Result res = search.Run();
    states += search.States();
    const double secs = Search::Seconds(t0);
    std::fprintf(stderr, "room %d %d (order %d/%d%s%s%s%s): %s, %zu states, %ld expanded, %.1f s\n",
                 pack, level, lim.weight, lim.spread, lim.walks ? " by moves" : "",
                 lim.gather ? " gather" : "", lim.anchors ? " anchors" : "",
                 limits.quick ? ", quick moves" : "",
                 !res.moves.empty() ? "solved"
                 : res.exhausted    ? "exhausted"
                                    : "cap hit",
                 search.States(), search.Expanded(), secs);
    if (!res.moves.empty()) {
      const Replay play = ReplayOnGame(pack, level, res.moves);
      if (!play.cleared) {
        std::snprintf(buf, sizeof buf, "open %d %d the model's solution fails on the game: %s",
                      pack, level, play.why.c_str());
        rep.lines.push_back(buf);
        return rep;
      }
      std::snprintf(buf, sizeof buf,
                    "# %d %d: %zu moves, %d updates; %zu states searched in %.1f s", pack, level,
                    res.moves.size(), play.updates, states, secs);
      rep.lines.push_back(buf);
      rep.lines.push_back(std::to_string(pack) + " " + std::to_string(level) + " " +
                          Join(res.moves));
      return rep;
    }
    exhausted = res.exhausted;
  }
  if (!exhausted) {
    std::snprintf(buf, sizeof buf, "open %d %d cap hit: %zu states in %.0f s, no conclusion", pack,
                  level, states, Search::Seconds(t0));
    rep.lines.push_back(buf);
    return rep;
  }
  if (!limits.quick) {
    // No clear without quick moves: search again with them; running out of rooms then is a proof.
    Limits lim = limits;
    lim.quick = true;
    RoomReport again = SolveRoom(pack, level, lim);
    if (!again.lines.empty() && again.lines.back().rfind("proof", 0) == 0) return again;
    return again;
  }
  const int x = solver::StandX(room.stand), y = solver::StandY(room.stand);
  std::snprintf(
      buf, sizeof buf,
      "proof %d %d no clear from the start cell (%d, %d): the search over every room at rest that "
      "every move reaches, quick moves included, ran out after %zu states (%.1f s)",
      pack, level, x, y, states, Search::Seconds(t0));
  rep.lines.push_back(buf);
  return rep;
}

// Play begins at update 30 of a headless run warped into the room.
constexpr int kFirstUpdate = 30;

int WriteScript(int pack, int level, const std::string& line) {
  RoomPlayer room;
  room.Start(pack, level);
  const int first = kFirstUpdate - 1;  // update of play frame k is first + k
  std::vector<std::pair<int, std::string>> taps;
  const auto moves = solver::SplitMoves(line);
  std::vector<int> shots = {kFirstUpdate + 1};
  for (size_t i = 0; i < moves.size(); ++i) {
    if (room.Play(moves[i], &taps) == Outcome::kCapHit) {
      std::fprintf(stderr, "solver: move %zu (%s) never settles\n", i + 1, moves[i].c_str());
      return 1;
    }
    if (i + 1 == moves.size() / 3 || i + 1 == 2 * moves.size() / 3)
      shots.push_back(first + room.frames);
  }
  const int cleared = first + room.frames;
  shots.push_back(cleared + 40);
  room.FinishClear();
  shots.push_back(first + room.frames + 5);
  std::printf("# Pack %d, room %d, played by the solver's moves: run with --warp %d %d.\n", pack,
              level, pack, level);
  std::printf("# Moves: %s\n# Cleared at update %d.\n", line.c_str(), cleared);
  size_t t = 0;
  for (size_t k = 0; k < shots.size(); ++k) {
    while (t < taps.size() && first + taps[t].first <= shots[k]) {
      std::printf("%d tap %s\n", first + taps[t].first, taps[t].second.c_str());
      ++t;
    }
    std::printf("%d shot p%dr%d_%zu.png\n", shots[k], pack, level, k);
  }
  std::printf("%d dump after.txt\n", shots.back());
  return 0;
}

constexpr const char* kUsage =
    "usage: solver [--threads N] [--quick] [--states N] [--expansions N] [--seconds S] [--weight "
    "W] [--spread S] [--walks] [--gather] [--anchors] all | PACK LEVEL ...\n"
    "       solver --script PACK LEVEL \"MOVES\"\n";

constexpr const char* kHeader =
    "# One line per room: PACK LEVEL MOVES, found by tools/solver (build target solver):\n"
    "#   solver --threads 2 all > tests/solutions/solutions.txt\n"
    "# Moves: L/R walk or turn, J jump (button B), AL/AR/AD eat or spit (button A with a "
    "direction);\n"
    "# each holds its keys one frame, then the room settles. X+Y presses Y the moment the player "
    "can act.\n"
    "# Before each room its figures: moves, updates (frames of play until the room is cleared), "
    "the\n"
    "# search's states and time. \"proof PACK LEVEL ...\": a room shown to have no clear; \"open "
    "PACK\n"
    "# LEVEL why\": a room the solver has not settled.\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && !std::strcmp(argv[1], "--script"))
    return WriteScript(std::atoi(argv[2]), std::atoi(argv[3]), argv[4]);
  Limits limits;
  int i = 1;
  for (; i < argc && argv[i][0] == '-' && argv[i][1] == '-'; ++i) {
    if (!std::strcmp(argv[i], "--quick") || !std::strcmp(argv[i], "--walks") ||
        !std::strcmp(argv[i], "--gather") || !std::strcmp(argv[i], "--anchors")) {
      const char c = argv[i][2];
      (c == 'q'   ? limits.quick
       : c == 'w' ? limits.walks
       : c == 'g' ? limits.gather
                  : limits.anchors) = true;
      continue;
    }
    if (i + 1 >= argc) break;
    const char* v = argv[++i];
    if (!std::strcmp(argv[i - 1], "--states"))
      limits.states = std::strtoul(v, nullptr, 10);
    else if (!std::strcmp(argv[i - 1], "--seconds"))
      limits.seconds = std::atof(v);
    else if (!std::strcmp(argv[i - 1], "--expansions"))
      limits.expansions = std::atol(v);
    else if (!std::strcmp(argv[i - 1], "--weight"))
      limits.weight = std::atoi(v);
    else if (!std::strcmp(argv[i - 1], "--spread"))
      limits.spread = std::atoi(v);
    else if (!std::strcmp(argv[i - 1], "--threads"))
      limits.threads = std::max(1, std::atoi(v));
    else {
      std::fprintf(stderr, "solver: unknown option %s\n%s", argv[i - 1], kUsage);
      return 2;
    }
  }
  std::vector<std::pair<int, int>> rooms;
  if (i + 1 == argc && !std::strcmp(argv[i], "all")) {
    for (int p = 1; p <= 9; ++p)
      for (int l = 1; l <= 5; ++l) rooms.push_back({p, l});
  } else {
    if (i >= argc || (argc - i) % 2 != 0) {
      std::fprintf(stderr, "%s", kUsage);
      return 2;
    }
    for (; i + 1 < argc; i += 2) {
      const int pack = std::atoi(argv[i]), level = std::atoi(argv[i + 1]);
      if (pack < 1 || pack > 9 || level < 1 || level > 5) {
        std::fprintf(stderr, "solver: no room %s %s\n", argv[i], argv[i + 1]);
        return 2;
      }
      rooms.push_back({pack, level});
    }
  }
  const auto t0 = std::chrono::steady_clock::now();
  std::vector<RoomReport> reports(rooms.size());
  std::vector<char> done(rooms.size(), 0);
  std::atomic<size_t> next{0};
  std::mutex printing;
  size_t printed = 0;
  std::printf("%s", kHeader);
  std::fflush(stdout);
  auto worker = [&] {
    for (size_t k; (k = next++) < rooms.size();) {
      RoomReport rep = SolveRoom(rooms[k].first, rooms[k].second, limits);
      std::lock_guard<std::mutex> lock(printing);
      reports[k] = std::move(rep);
      done[k] = 1;
      for (; printed < rooms.size() && done[printed]; ++printed)
        for (const auto& line : reports[printed].lines) std::printf("%s\n", line.c_str());
      std::fflush(stdout);
    }
  };
  std::vector<std::thread> pool;
  pool.reserve(static_cast<size_t>(limits.threads));
  for (int t = 0; t < limits.threads; ++t) pool.emplace_back(worker);
  for (auto& t : pool) t.join();
  std::printf("# %zu rooms in %.0f s with %d threads.\n", rooms.size(), Search::Seconds(t0),
              limits.threads);
  return 0;
}
