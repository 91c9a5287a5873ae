/*
 * Makes a room by trying candidates one after another in a small state machine. Each Step does one
 * slice of the current phase: Draw lays out a candidate and lets it settle, Check looks for a
 * clear, Par looks for a shorter one, and Measure replays the chosen clear. Judge starts the
 * measuring and Keep ends it, either finishing with a room in the band or going back to Draw.
 * Begin must come first, since a new maker counts as done.
 */
#include "generator/generator.h"

#include <algorithm>

#include "editor/room_code.h"
#include "generator/layout.h"

namespace gen {

namespace {

using Verdict = solver::Search::Verdict;

// How far a measure lies outside its span (0 inside).
long Miss(const Span& s, long v) { return v < s.lo ? s.lo - v : v > s.hi ? v - s.hi : 0; }

// How far the measures lie outside the band's ranges, effort weighed least (it is the noisiest).
long MissOf(const Ranges& r, const Measures& m) {
  // Effort adds 1 at most, so it only separates rooms otherwise equally near, yet it still keeps a
  // room out of the band. Par 3 over, traps 1 over and effort outside give 10 * (3 + 0 + 1) + 1 =
  // 41.
  return 10 * (Miss(r.par, m.par) + Miss(r.switches, m.switches) + Miss(r.traps, m.traps)) +
         (Miss(r.effort, m.effort) > 0 ? 1 : 0);
}

bool Plain(const std::vector<std::string>& moves) {
  return std::none_of(moves.begin(), moves.end(),
                      [](const std::string& m) { return m.find('+') != std::string::npos; });
}

}  // namespace

void RoomMaker::Begin(Band band, uint64_t seed) {
  band_ = band;
  seed_ = seed;
  // Each band draws from its own stream: the same seed makes unrelated rooms in two bands.
  rng_ = SplitMix64(seed ^ (0x6a09e667f3bcc909ULL * (static_cast<uint64_t>(band) + 1)));
  candidates_ = 0;
  nearestMiss_ = -1;
  made_ = nearest_ = MadeRoom{};
  phase_ = Phase::Draw;
}

// An early return leaves the phase at Draw, so the next Step draws again; the failed try still
// counts as a candidate.
void RoomMaker::Draw() {
  ++candidates_;
  grid_ = DrawLayout(InfoOf(band_).shape, rng_);
  if (grid_.empty()) return;  // a block found no place: draw again
  const solver::Position built = GridPosition(grid_);
  // A room that never rests, or where a group popped as it was built, is drawn again.
  if (!Settle(built, from_) || solver::LonelyColour(from_) ||
      solver::BlocksLeft(from_.tiles.data(), from_.held) !=
          solver::BlocksLeft(built.tiles.data(), 0))
    return;
  search_.Unfollow();
  search_.Start(from_, kCheckBudget);
  phase_ = Phase::Check;
}

bool RoomMaker::Step(int maxPositions) {
  switch (phase_) {
    case Phase::Done:
      return true;
    case Phase::Draw:
      Draw();
      break;
    case Phase::Check: {
      const Verdict v = search_.Step(maxPositions);
      if (v == Verdict::Searching) break;
      if (v != Verdict::Clearable || !Plain(search_.moves())) {
        phase_ = Phase::Draw;
        break;
      }
      // Copied out now because search_ is used again below for the par.
      clear_ = search_.moves();
      effort_ = search_.positions();
      search_.StartShortest(from_, kParBudget);
      phase_ = Phase::Par;
      break;
    }
    case Phase::Par: {
      const Verdict v = search_.Step(maxPositions);
      if (v == Verdict::Searching) break;
      Judge();
      break;
    }
    case Phase::Measure:
      if (measure_.Step(kMeasureMoves)) Keep();
      break;
  }
  // With no measured room to fall back on, drawing goes on past kMaxCandidates.
  if (phase_ == Phase::Draw && candidates_ >= kMaxCandidates && nearestMiss_ >= 0) {
    made_ = nearest_;
    phase_ = Phase::Done;
  }
  return phase_ == Phase::Done;
}

void RoomMaker::Judge() {
  const bool shortest = search_.verdict() == Verdict::Clearable;
  const std::vector<std::string>& found = search_.moves();
  // The par search may end with a longer clear or none; the first clear then stands and shortest
  // stays false.
  const bool better = !found.empty() && Plain(found) && found.size() <= clear_.size();
  MadeRoom& room = judged_;
  room = MadeRoom{};
  room.band = band_;
  room.seed = seed_;
  room.grid = grid_;
  room.code = room::ShareCode(grid_);
  room.moves = better ? found : clear_;
  room.shortest = better && shortest;
  room.candidates = candidates_;
  measure_.Begin(from_, room.moves);
  phase_ = Phase::Measure;
}

void RoomMaker::Keep() {
  MadeRoom& room = judged_;
  room.measures = measure_.Result();
  // MeasureRun leaves effort at 0, so it is filled in before MissOf reads it.
  room.measures.effort = effort_;
  const long miss = MissOf(InfoOf(band_).keep, room.measures);
  room.inBand = miss == 0;
  if (miss == 0) {
    made_ = room;
    phase_ = Phase::Done;
    return;
  }
  if (nearestMiss_ < 0 || miss < nearestMiss_) {
    nearestMiss_ = miss;
    nearest_ = room;
  }
  phase_ = Phase::Draw;
}

MadeRoom Generate(Band band, uint64_t seed) {
  RoomMaker maker;
  maker.Begin(band, seed);
  while (!maker.Step(1 << 16)) {
  }
  return maker.Made();
}

}  // namespace gen
