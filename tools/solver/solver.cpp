// Dev tool: finds, for each room asked for, moves that clear it under the game's own rules, with
// the game's solver (src/solver); each solution is replayed on the real game (RoomPlayer) before
// it is printed.
//   solver [--threads N] [--budget N] [--shortest N] all | PACK LEVEL ...
// Rooms run side by side, one a thread, each on a game of its own (N: every core by default).
// --shortest N: then the fewest moves, a search of up to N positions per room (far slower); each
// room's figures say "(shortest)" where that search proved it, "(fewest found)" where it ran out.
//   solver --script PACK LEVEL "MOVES"   prints a headless script that plays the moves, with shots
// Output: the solutions file (one "PACK LEVEL MOVES" line per solved room, "#" lines with the
// figures, "proof PACK LEVEL ..." for a room shown to have no clear, "open PACK LEVEL why").
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "levels/solutions.h"
#include "room_player.h"
#include "solver/room_model.h"
#include "solver/search.h"

namespace {

using solver::Outcome;
using solver::RoomPlayer;
using Verdict = solver::Search::Verdict;

struct Limits {
  long budget = 20000000;  // positions per room
  int threads = 1;         // every core unless --threads says otherwise
  long shortest = 0;       // with --shortest: positions the search for the fewest moves may try
};

// Each room plays on a game of its own: rooms run side by side, one a thread.
solver::Position StartPosition(int pack, int level) {
  RoomPlayer rp;
  rp.Start(pack, level);
  solver::Position p;
  rp.Position(p);
  return p;
}

struct Replay {
  bool cleared = false;
  int updates = 0;
  std::string why;
};

// Plays the moves on the real game from the room's start.
Replay ReplayOnGame(int pack, int level, const std::vector<std::string>& moves) {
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

double Seconds(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

std::string Join(const std::vector<std::string>& moves) {
  std::string s;
  for (const auto& m : moves) s += (s.empty() ? "" : " ") + m;
  return s;
}

// The updates the moves take from p on the model until the room is clear (a great many when they
// do not clear it).
int Frames(const solver::Position& p, const std::vector<std::string>& moves) {
  solver::RoomModel m;
  m.Load(p.tiles.data(), p.x, p.y, p.facing, p.held);
  for (const std::string& move : moves)
    if (!m.Play(move, RoomPlayer::kCap)) return 1 << 30;
  return m.cleared ? m.frames : 1 << 30;
}

// Shortens a clear by shortcuts: from each room at rest along it where an eat or spit comes next,
// a search for the fewest moves to any later room of the clear (or to a clear of its own), with
// a small budget each; a shorter way found (or one as short that plays in fewer updates)
// replaces that stretch, and the pass starts again.
long Shortcut(const solver::Position& start, std::vector<std::string>& moves, long budget) {
  long positions = 0;
  solver::Search search;
  for (bool shorter = true; shorter;) {
    shorter = false;
    search.Unfollow();
    search.Follow(start, moves);
    solver::RoomModel m;
    m.Load(start.tiles.data(), start.x, start.y, start.facing, start.held);
    for (size_t i = 0; i < moves.size() && !shorter; ++i) {
      if (i == 0 || moves[i][0] == 'A') {
        const solver::Position here = solver::PositionOf(m);
        search.StartShortest(here, budget);
        while (search.Step(1 << 20) == Verdict::Searching) {
        }
        positions += search.positions();
        const std::vector<std::string>& found = search.moves();
        const std::vector<std::string> stretch(moves.begin() + static_cast<long>(i), moves.end());
        const int left = MoveCount(stretch);
        // As many moves as the stretch it would replace: only for fewer updates.
        const bool fewer =
            !found.empty() &&
            (MoveCount(found) < left ||
             (MoveCount(found) == left && Frames(here, found) < Frames(here, stretch)));
        if (fewer) {
          moves.resize(i);
          moves.insert(moves.end(), search.moves().begin(), search.moves().end());
          shorter = true;
          break;
        }
      }
      if (!m.Play(moves[i], RoomPlayer::kCap) || m.cleared) break;
    }
  }
  return positions;
}

std::vector<std::string> SolveRoom(int pack, int level, const Limits& limits) {
  const auto t0 = std::chrono::steady_clock::now();
  const solver::Position start = StartPosition(pack, level);
  std::vector<std::string> moves;
  long positions = 0;
  Verdict v = solver::Solve(start, limits.budget, moves, &positions);
  // The fewest moves: proven where the search for them ends before its budget, otherwise the
  // shorter of its best and the quick search's clear.
  const char* length = "";
  if (limits.shortest > 0 && v == Verdict::Clearable) {
    solver::Search shortest;
    shortest.StartShortest(start, limits.shortest);
    while (shortest.Step(1 << 20) == Verdict::Searching) {
    }
    positions += shortest.positions();
    const bool proven = shortest.verdict() == Verdict::Clearable;
    if (!shortest.moves().empty() && MoveCount(shortest.moves()) <= MoveCount(moves))
      moves = shortest.moves();
    // Not proven: orders that count every move, each with a share of the budget, may find fewer.
    for (int weight : {1, 2, 4, 8}) {
      for (bool gather : {false, true}) {
        if (proven) break;
        shortest.StartCounting(start, limits.shortest / 8, weight, gather);
        while (shortest.Step(1 << 20) == Verdict::Searching) {
        }
        positions += shortest.positions();
        if (shortest.verdict() == Verdict::Clearable &&
            MoveCount(shortest.moves()) < MoveCount(moves))
          moves = shortest.moves();
      }
    }
    if (!proven) positions += Shortcut(start, moves, std::max(1L, limits.shortest / 100));
    length = proven ? " (shortest)" : " (fewest found)";
  }
  const double secs = Seconds(t0);
  std::fprintf(stderr, "room %d %d: %s, %ld positions, %.1f s\n", pack, level,
               v == Verdict::Clearable ? "solved"
               : v == Verdict::Dead    ? "no clear"
                                       : "budget spent",
               positions, secs);
  char buf[320];
  if (v == Verdict::Clearable) {
    const Replay play = ReplayOnGame(pack, level, moves);
    if (!play.cleared) {
      std::snprintf(buf, sizeof buf, "open %d %d the model's solution fails on the game: %s", pack,
                    level, play.why.c_str());
      return {buf};
    }
    std::snprintf(buf, sizeof buf, "# %d %d: %d moves%s, %d updates; %ld positions tried in %.1f s",
                  pack, level, MoveCount(moves), length, play.updates, positions, secs);
    return {buf, std::to_string(pack) + " " + std::to_string(level) + " " + Join(moves)};
  }
  if (v == Verdict::Undecided) {
    std::snprintf(buf, sizeof buf,
                  "open %d %d budget spent: %ld positions in %.0f s, no conclusion", pack, level,
                  positions, secs);
    return {buf};
  }
  std::snprintf(
      buf, sizeof buf,
      "proof %d %d no clear from the start cell (%d, %d): the search over every room at rest that "
      "every move reaches, quick moves included, ran out after %ld positions (%.1f s)",
      pack, level, start.x, start.y, positions, secs);
  return {buf};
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
    "usage: solver [--threads N] [--budget POSITIONS] [--shortest POSITIONS] all | PACK LEVEL "
    "...\n"
    "       solver --script PACK LEVEL \"MOVES\"\n";

constexpr const char* kHeader =
    "# One line per room: PACK LEVEL MOVES, found by tools/solver (build target solver):\n"
    "#   solver --threads 4 --shortest 30000000 all > tests/solutions/solutions.txt\n"
    "# Moves: L/R walk or turn, J jump (button B), AL/AR/AD eat or spit (button A with a "
    "direction);\n"
    "# each holds its keys one frame, then the room settles. X+Y presses Y the moment the player "
    "can act.\n"
    "# Before each room its figures: moves, \"(shortest)\" where no clear takes fewer (quick "
    "moves\n"
    "# aside) or \"(fewest found)\" where the search for fewer ran out first; updates (frames of "
    "play\n"
    "# until the room is cleared); the search's positions and time. The moves are the room's "
    "par.\n"
    "# \"proof PACK LEVEL ...\": a room shown to have no clear; \"open PACK LEVEL why\": a room "
    "the\n"
    "# solver has not settled.\n";

bool Number(const char* s, long lo, long hi, long& out) {
  char* end = nullptr;
  out = std::strtol(s, &end, 10);
  return end != s && *end == '\0' && out >= lo && out <= hi;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && !std::strcmp(argv[1], "--script"))
    return WriteScript(std::atoi(argv[2]), std::atoi(argv[3]), argv[4]);
  Limits limits;
  limits.threads = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  int i = 1;
  for (; i < argc && argv[i][0] == '-' && argv[i][1] == '-'; ++i) {
    long v = 0;
    if (i + 1 < argc && !std::strcmp(argv[i], "--budget") && Number(argv[i + 1], 1, 1L << 40, v)) {
      limits.budget = v;
    } else if (i + 1 < argc && !std::strcmp(argv[i], "--shortest") &&
               Number(argv[i + 1], 1, 1L << 40, v)) {
      limits.shortest = v;
    } else if (i + 1 < argc && !std::strcmp(argv[i], "--threads") &&
               Number(argv[i + 1], 1, 256, v)) {
      limits.threads = static_cast<int>(v);
    } else {
      std::fprintf(stderr, "solver: bad option %s\n%s", argv[i], kUsage);
      return 2;
    }
    ++i;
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
      long pack = 0, level = 0;
      if (!Number(argv[i], 1, 9, pack) || !Number(argv[i + 1], 1, 5, level)) {
        std::fprintf(stderr, "solver: no room %s %s\n", argv[i], argv[i + 1]);
        return 2;
      }
      rooms.push_back({static_cast<int>(pack), static_cast<int>(level)});
    }
  }
  const auto t0 = std::chrono::steady_clock::now();
  std::vector<std::vector<std::string>> reports(rooms.size());
  std::vector<char> done(rooms.size(), 0);
  std::atomic<size_t> next{0};
  std::mutex printing;
  size_t printed = 0;
  std::printf("%s", kHeader);
  std::fflush(stdout);
  auto worker = [&] {
    for (size_t k; (k = next++) < rooms.size();) {
      std::vector<std::string> rep = SolveRoom(rooms[k].first, rooms[k].second, limits);
      std::lock_guard<std::mutex> lock(printing);
      reports[k] = std::move(rep);
      done[k] = 1;
      for (; printed < rooms.size() && done[printed]; ++printed)
        for (const auto& line : reports[printed]) std::printf("%s\n", line.c_str());
      std::fflush(stdout);
    }
  };
  std::vector<std::thread> pool;
  pool.reserve(static_cast<size_t>(limits.threads));
  for (int t = 0; t < limits.threads; ++t) pool.emplace_back(worker);
  for (auto& t : pool) t.join();
  std::printf("# %zu rooms in %.0f s with %d threads.\n", rooms.size(), Seconds(t0),
              limits.threads);
  return 0;
}
