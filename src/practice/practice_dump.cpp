// The practice mode's lines of a state dump, once practice has been opened (before that a dump is
// what it always was).
#include "app/dump_format.h"
#include "app/my_app.h"
#include "levels/solutions.h"

// Writes nothing until practice has been opened, and that goes for the generated rooms' lines at
// the end too.
void MyApp::DumpPractice(std::string& out) const {
  const PracticeState& s = practice;
  if (!s.entered) return;
  const practice::History& h = s.history;
  DumpValue(out, "practice.pack", s.pack);
  DumpValue(out, "practice.level", s.level);
  DumpValue(out, "practice.par", s.par);
  DumpValue(out, "practice.started", s.started);
  // History's Current() indexes its entries without a check and there may be none before the start
  // is kept, so every line that reads the history falls back to a fixed value until then.
  DumpValue(out, "practice.moves", s.started ? h.Current().moves : 0);
  DumpValue(out, "practice.position", s.started ? h.Index() : -1);
  DumpValue(out, "practice.positions", s.started ? h.Size() : 0);
  DumpValue(out, "practice.known", s.started ? static_cast<int>(h.Current().known) : 0);
  DumpValue(out, "practice.undosToClearable", s.started ? h.UndosToClearable() : -1);
  DumpValue(out, "practice.frames", s.frames);
  DumpValue(out, "practice.cleared", s.cleared);
  DumpValue(out, "practice.clearMoves", s.clearMoves);
  DumpValue(out, "practice.clearFrames", s.clearFrames);
  DumpValue(out, "practice.demo", static_cast<int>(s.demo));
  DumpValue(out, "practice.hintShown", s.hintShown);
  // A solution belongs to one history entry, so after an undo or a new move it no longer counts.
  // The test for an empty one guards front() below.
  const bool known = s.started && s.solutionFor == h.Index() && !s.solution.empty();
  out.append("practice.hint=").append(known ? s.solution.front() : std::string()).append("\n");
  DumpValue(out, "practice.hintMoves", known ? MoveCount(s.solution) : 0);
  DumpValue(out, "practice.cursor", s.cursor);
  // Two numbers a room, moves then frames: room 3 is at 6 and 7.
  int best[2 * PracticeState::kTableRooms];
  for (int i = 0; i < PracticeState::kTableRooms; ++i) {
    best[2 * i] = s.best[i].moves;
    best[2 * i + 1] = s.best[i].frames;
  }
  DumpList(out, "practice.best", best, 2 * PracticeState::kTableRooms);
  const GeneratedRooms& g = generated;
  DumpValue(out, "generated.playing", g.playing);
  out.append("generated.code=").append(g.playing ? g.room.code : std::string()).append("\n");
  // Band, seed and daily describe the generated room last played, so read them together with
  // generated.playing; before any was played they are the defaults of Ask.
  DumpValue(out, "generated.band", static_cast<int>(g.played.band));
  out.append("generated.seed=").append(std::to_string(g.played.seed)).append("\n");
  DumpValue(out, "generated.daily", g.played.daily);
  DumpValue(out, "generated.cursor", g.cursor);
  DumpValue(out, "generated.making", g.making);
  int ready[GeneratedRooms::kRowSlots];
  for (int i = 0; i < GeneratedRooms::kRowSlots; ++i) ready[i] = g.row[i].ready ? 1 : 0;
  DumpList(out, "generated.ready", ready, GeneratedRooms::kRowSlots);
  // A slot marked not ready still holds its former room, so its code is left blank here.
  for (int i = 0; i < GeneratedRooms::kRowSlots; ++i)
    out.append("generated.row.")
        .append(std::to_string(i))
        .append("=")
        .append(g.row[i].ready ? g.row[i].room.code : std::string())
        .append("\n");
  const DailyRecord& r = g.record;
  // The order is part of the line's meaning, and the count passed below must match the list.
  const int record[] = {r.bestDay, r.bestMoves, r.bestFrames, r.lastDay, r.streak};
  DumpList(out, "generated.record", record, 5);
  out.append("generated.date=")
      .append(g.played.daily ? gen::DateText(g.played.date) : std::string())
      .append("\n");
}
