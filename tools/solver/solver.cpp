// Dev tool: finds, for each room asked for, a list of macro moves that clears it under the game's
// own rules, by a best-first search over resting states (room cells, player cell, facing, held
// block). Prints one line per room: "PACK LEVEL MOVES" when solved, or "# PACK LEVEL why".
//   solver [--quick] [--anchor] [--states N] [--seconds S] [--weight W] [--cluster C] PACK LEVEL [PACK LEVEL ...]
//   solver --script PACK LEVEL "MOVES"   prints a headless script that plays the moves, with shots
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <queue>
#include <string>
#include <unordered_map>
#include <vector>

#include "room_player.h"

namespace {

using solver::Outcome;
using solver::RoomPlayer;

struct Limits {
  size_t states = 400000;
  double seconds = 120.0;
  int weight = 8;  // priority = depth + weight * blocks left
  int cluster = 0;  // plus cluster * how far blocks are from their nearest same-colour block
  bool anchor = false;  // measure a block's distance to a fixed block of its colour, if any
  bool quick = false;  // also try moves made the moment the player stands, blocks still busy
};

struct Node {
  int parent;
  std::string move;
  int depth;
};

class Search {
 public:
  Search(int pack, int level, const Limits& limits) : limits_(limits) {
    room_.Start(pack, level);
    for (int y = Cell::kLevelTop; y <= Cell::kLevelBottom; ++y)
      for (int x = Cell::kLevelLeft; x <= Cell::kLevelRight; ++x) {
        const float t = room_.app->levelMap[Cell::Index(x, y) + Cell::tile];
        if (t == 0.0f || Cell::IsBlockTile(t)) {
          open_.push_back(Cell::Index(x, y));
          openX_.push_back(x);
          openY_.push_back(y);
        }
      }
    std::memcpy(basePlayer_, room_.app->player, sizeof basePlayer_);
  }

  // Returns the solution, or empty with why set.
  std::string Run(std::string& why) {
    const auto t0 = std::chrono::steady_clock::now();
    const std::string start = Encode();
    Add(start, -1, "", 0);
    while (!queue_.empty()) {
      const int id = queue_.top().second;
      queue_.pop();
      const std::string state = states_[id];
      for (int m = 0; m < solver::kMoveCount; ++m) {
        const std::string move = solver::kMoves[m];
        Restore(state);
        bool busy = false;
        Outcome o;
        if (limits_.quick) {
          room_.Press(move, nullptr);
          o = room_.Cleared() ? Outcome::kCleared : room_.UntilReady(RoomPlayer::kCap);
          busy = o == Outcome::kRest && !room_.BlocksResting();
          if (o == Outcome::kRest) o = room_.Settle(RoomPlayer::kCap);
        } else {
          o = room_.Play(move);
        }
        if (Try(o, id, move)) return Path(id) + move;
        if (!busy) continue;
        for (int n = 0; n < solver::kMoveCount; ++n) {
          const std::string pair = move + "+" + solver::kMoves[n];
          Restore(state);
          if (Try(room_.Play(pair), id, pair)) return Path(id) + pair;
        }
      }
      const double secs = Seconds(t0);
      if (nodes_.size() >= limits_.states || secs > limits_.seconds) {
        why = "cap hit";
        return {};
      }
    }
    why = limits_.quick ? "exhausted: no state reachable, quick moves included, clears the room"
                        : "exhausted: no resting state reachable clears the room";
    return {};
  }

  // Files the state a move led to; true when the move cleared the room.
  bool Try(Outcome o, int from, const std::string& move) {
    ++moves_;
    if (o == Outcome::kCapHit) {
      ++capHits_;
      return false;
    }
    if (o == Outcome::kCleared) return true;
    std::string next = Encode();
    if (!Dead(next)) Add(next, from, move, nodes_[from].depth + 1);
    return false;
  }

  size_t States() const { return nodes_.size(); }
  long Moves() const { return moves_; }
  long CapHits() const { return capHits_; }

  static double Seconds(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }

 private:
  // Open cells' tiles, then the player's cell, facing and held block.
  std::string Encode() const {
    std::string s;
    s.reserve(open_.size() + 4);
    for (int i : open_) s.push_back(static_cast<char>(room_.app->levelMap[i + Cell::tile]));
    const float* pl = room_.app->player;
    s.push_back(static_cast<char>(pl[PlayerSlot::x]));
    s.push_back(static_cast<char>(pl[PlayerSlot::y]));
    s.push_back(static_cast<char>(pl[PlayerSlot::facing] > 0.0f ? 1 : 0));
    s.push_back(static_cast<char>(pl[PlayerSlot::held]));
    return s;
  }

  void Restore(const std::string& s) {
    MyApp& a = *room_.app;
    for (size_t k = 0; k < open_.size(); ++k) {
      float* c = a.levelMap + open_[k];
      for (int j = 0; j < Cell::kSize; ++j) c[j] = 0.0f;
      c[Cell::tile] = static_cast<float>(static_cast<unsigned char>(s[k]));
    }
    std::memcpy(a.player, basePlayer_, sizeof basePlayer_);
    const size_t n = open_.size();
    a.player[PlayerSlot::x] = static_cast<unsigned char>(s[n]);
    a.player[PlayerSlot::y] = static_cast<unsigned char>(s[n + 1]);
    a.player[PlayerSlot::facing] = s[n + 2] ? 1.0f : -1.0f;
    a.player[PlayerSlot::held] = static_cast<unsigned char>(s[n + 3]);
    room_.fake.seed = 1;
  }

  // A colour with one or two blocks left can never pop.
  bool Dead(const std::string& s) const {
    int count[10] = {};
    for (size_t k = 0; k < open_.size(); ++k)
      if (s[k] > 29) ++count[s[k] % 10];
    const unsigned char held = s[open_.size() + 3];
    if (held > 29) ++count[held % 10];
    for (int c : count)
      if (c == 1 || c == 2) return true;
    return false;
  }

  int Blocks(const std::string& s) const {
    int n = 0;
    for (size_t k = 0; k < open_.size(); ++k) n += s[k] > 29;
    return n + (static_cast<unsigned char>(s[open_.size() + 3]) > 29);
  }

  // Sum over loose blocks (the held one where the player is) of the steps to the nearest block
  // of the same colour (with anchor, the nearest fixed one when the colour has one), beyond
  // touching.
  int Spread(const std::string& s) const {
    const size_t n = open_.size();
    std::vector<int> xs, ys, tiles;
    auto block = [&](int x, int y, int t) {
      xs.push_back(x);
      ys.push_back(y);
      tiles.push_back(t);
    };
    for (size_t j = 0; j < n; ++j)
      if (s[j] > 29) block(openX_[j], openY_[j], s[j]);
    const auto byte = [&](size_t k) { return static_cast<int>(static_cast<unsigned char>(s[k])); };
    if (byte(n + 3) > 29) block(byte(n), byte(n + 1), byte(n + 3));
    bool fixed[10] = {};
    if (limits_.anchor)
      for (int t : tiles)
        if (t >= 40) fixed[t % 10] = true;
    int total = 0;
    for (size_t i = 0; i < tiles.size(); ++i) {
      if (tiles[i] >= 40) continue;
      const int colour = tiles[i] % 10;
      int nearest = 30;
      for (size_t j = 0; j < tiles.size(); ++j)
        if (j != i && tiles[j] % 10 == colour && (!fixed[colour] || tiles[j] >= 40))
          nearest = std::min(nearest, std::abs(xs[i] - xs[j]) + std::abs(ys[i] - ys[j]));
      total += nearest - 1;
    }
    return total;
  }

  void Add(const std::string& s, int parent, const std::string& move, int depth) {
    if (index_.count(s)) return;
    const int id = static_cast<int>(nodes_.size());
    index_.emplace(s, id);
    states_.push_back(s);
    nodes_.push_back({parent, move, depth});
    // Lowest priority first; among equals, the oldest.
    long prio = depth + limits_.weight * Blocks(s);
    if (limits_.cluster) prio += limits_.cluster * Spread(s);
    queue_.push({-(prio << 32) - id, id});
  }

  std::string Path(int id) const {
    std::vector<std::string> moves;
    for (; id > 0; id = nodes_[id].parent) moves.push_back(nodes_[id].move);
    std::string out;
    for (auto it = moves.rbegin(); it != moves.rend(); ++it) out += *it + " ";
    return out;
  }

  Limits limits_;
  RoomPlayer room_;
  std::vector<int> open_, openX_, openY_;
  float basePlayer_[500];
  std::vector<std::string> states_;
  std::vector<Node> nodes_;
  std::unordered_map<std::string, int> index_;
  std::priority_queue<std::pair<long, int>> queue_;
  long moves_ = 0, capHits_ = 0;
};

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
    if (i + 1 == moves.size() / 3 || i + 1 == 2 * moves.size() / 3) shots.push_back(first + room.frames);
  }
  const int cleared = first + room.frames;
  shots.push_back(cleared + 40);
  room.FinishClear();
  shots.push_back(first + room.frames + 5);
  std::printf("# Pack %d, room %d, played by the solver's moves: run with --warp %d %d.\n", pack, level,
              pack, level);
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

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && !std::strcmp(argv[1], "--script"))
    return WriteScript(std::atoi(argv[2]), std::atoi(argv[3]), argv[4]);
  Limits limits;
  int i = 1;
  for (; i + 1 < argc && argv[i][0] == '-' && argv[i][1] == '-'; i += 2) {
    if (!std::strcmp(argv[i], "--quick") || !std::strcmp(argv[i], "--anchor")) {
      (argv[i][2] == 'q' ? limits.quick : limits.anchor) = true;
      --i;
      continue;
    }
    if (!std::strcmp(argv[i], "--states")) limits.states = std::strtoul(argv[i + 1], nullptr, 10);
    else if (!std::strcmp(argv[i], "--seconds")) limits.seconds = std::atof(argv[i + 1]);
    else if (!std::strcmp(argv[i], "--cluster")) limits.cluster = std::atoi(argv[i + 1]);
    else if (!std::strcmp(argv[i], "--weight")) limits.weight = std::atoi(argv[i + 1]);
    else {
      std::fprintf(stderr, "solver: unknown option %s\n", argv[i]);
      return 2;
    }
  }
  if (i >= argc || (argc - i) % 2 != 0) {
    std::fprintf(stderr, "usage: solver [--quick] [--anchor] [--states N] [--seconds S] [--weight W] [--cluster C] PACK LEVEL ...\n");
    return 2;
  }
  for (; i + 1 < argc; i += 2) {
    const int pack = std::atoi(argv[i]), level = std::atoi(argv[i + 1]);
    if (pack < 1 || pack > 9 || level < 1 || level > 5) {
      std::fprintf(stderr, "solver: no room %s %s\n", argv[i], argv[i + 1]);
      return 2;
    }
    const auto t0 = std::chrono::steady_clock::now();
    Search search(pack, level, limits);
    std::string why;
    const std::string moves = search.Run(why);
    std::fprintf(stderr, "room %d %d: %s, %zu states, %ld moves tried, %ld cap hits, %.1f s\n", pack,
                 level, moves.empty() ? why.c_str() : "solved", search.States(), search.Moves(),
                 search.CapHits(), Search::Seconds(t0));
    if (moves.empty())
      std::printf("# %d %d %s\n", pack, level, why.c_str());
    else
      std::printf("%d %d %s\n", pack, level, moves.c_str());
    std::fflush(stdout);
  }
  return 0;
}
