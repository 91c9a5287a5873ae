// Generated rooms in the game: --generate's lines, the room of the day, and the rooms made in
// slices between frames and then played in practice.
#include "practice/generated_rooms.h"

#include <algorithm>
#include <string>

#include "app/my_app.h"
#include "generator/daily.h"
#include "generator/generator.h"
#include "levels/solutions.h"
#include "rules/room_geometry.h"

namespace {

// A space goes in only once s holds something, so "L" and "AD" give "L AD", and an empty list
// gives an empty string.
std::string Join(const std::vector<std::string>& moves) {
  std::string s;
  for (const std::string& m : moves) s += (s.empty() ? "" : " ") + m;
  return s;
}

std::string BandList() {
  std::string s;
  for (const gen::BandInfo& b : gen::Bands()) {
    if (!s.empty()) s += ", ";
    // Lowercases by hand and only A to Z, so the result does not depend on the locale.
    for (char c : b.name) s += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  return s;
}

}  // namespace

// Makes the whole room in this one call, not in slices as MakeRoom and GeneratedStep do. `out` is
// overwritten either way: with an error and result 2 for an unknown band or a bad seed, or with
// the report and result 0.
int MyApp::Generate(const std::string& band, const std::string& seed, std::string& out) {
  const auto b = gen::BandNamed(band);
  uint64_t n = 0;
  if (!b) {
    out = "gobblox: --generate: no band '" + band + "' (" + BandList() + ")\n";
    return 2;
  }
  if (!gen::ParseSeed(seed, n)) {
    out = "gobblox: --generate: the seed '" + seed +
          "' is not a whole number from 0 to 18446744073709551615\n";
    return 2;
  }
  const gen::MadeRoom made = gen::Generate(*b, n);
  const gen::Measures& m = made.measures;
  out = "code " + made.code + "\n";
  // Par is called the shortest clear only when made.shortest says so; otherwise the line names the
  // number of positions the search was limited to.
  out += "par " + std::to_string(MoveCount(made.moves)) +
         (made.shortest ? " (the shortest clear)" : " (the shortest clear found within ") +
         (made.shortest ? std::string() : std::to_string(gen::kParBudget) + " positions)") + "\n";
  out += "clear " + Join(made.moves) + "\n";
  out += "measures par=" + std::to_string(m.par) + " switches=" + std::to_string(m.switches) +
         " traps=" + std::to_string(m.traps) + " effort=" + std::to_string(m.effort) +
         " candidates=" + std::to_string(made.candidates) +
         " in_band=" + (made.inBand ? "yes" : "no") + "\n";
  return 0;
}

bool MyApp::AskDailyRoom(const std::string& dateText, std::string& error) {
  GeneratedRooms::Ask ask;
  // Both branches are negated, so true means that no date was had: from the platform's clock when
  // no text was given, else from the text.
  if (dateText.empty() ? !gen::DateOfNumber(p().LocalDate(), ask.date)
                       : !gen::ParseDate(dateText, ask.date)) {
    error = dateText.empty() ? "--daily: this machine gives no date; name one (YYYY-MM-DD)"
                             : "--daily: '" + dateText + "' is not a date (YYYY-MM-DD)";
    return false;
  }
  // Band and seed follow from the date alone, so the same date asks for the same room. `use` keeps
  // its default, Play, which sends the finished room to PlayMadeRoom.
  ask.band = gen::kDayBand;
  ask.seed = gen::DaySeed(ask.date);
  ask.daily = true;
  MakeRoom(ask);
  return true;
}

// There is one maker, so a new request replaces one still in progress. The request is kept in
// `asked` because GeneratedStep needs it when the room is done.
void MyApp::MakeRoom(const GeneratedRooms::Ask& ask) {
  GeneratedRooms& g = generated;
  g.asked = ask;
  g.maker.Begin(ask.band, ask.seed);
  g.making = true;
}

void MyApp::GeneratedStep() {
  GeneratedRooms& g = generated;
  if (!g.making) return;
  // The generator's share of the time since the last slice began, at most a whole slice: updates
  // that run back to back after a late frame share one slice rather than make it later still.
  const long long now = p().WorkMicros(),
                  period = 1000000 / (p().UpdateRate() > 0 ? p().UpdateRate() : 60);
  // At 60 updates a second the period is 16666 microseconds: 8333 since the last slice gives a
  // budget of 2000, and a gap of a period or more gives the full 4000. With no clock or no earlier
  // slice the budget is also the full one.
  const long long budget =
      now < 0 || g.sliceStart < 0
          ? GeneratedRooms::kSliceMicros
          : std::min(GeneratedRooms::kSliceMicros,
                     (now - g.sliceStart) * GeneratedRooms::kSliceMicros / period);
  g.sliceStart = now;
  const auto clock = [this] { return p().WorkMicros(); };
  if (!GeneratedRooms::Slice(g.maker, clock, budget)) return;
  g.making = false;
  if (g.asked.use == GeneratedRooms::For::Play)
    PlayMadeRoom(g.asked, g.maker.Made());
  else
    RowRoomMade(g.asked, g.maker.Made());
}

void MyApp::PlayMadeRoom(const GeneratedRooms::Ask& ask, const gen::MadeRoom& made) {
  inputMethod = InputMethod::Keyboard;
  StartPractice(RoomGrid::FromText(made.grid), MoveCount(made.moves));
  practice.startSolution = made.moves;
  practice.startKnown = practice::Known::Clearable;
  GeneratedRooms& g = generated;
  g.playing = true;
  g.played = ask;
  g.room = made;
  // The camera on the room's middle from the first frame (RoomFrame keeps it there).
  int c0 = rules::kRoomCols, c1 = 0, r0 = rules::kRoomRows, r1 = 0;
  for (int i = 0; i < rules::kRoomCells; ++i) {
    const char c = made.grid[static_cast<size_t>(i)];
    if (c >= '1' && c <= '9') continue;  // a wall
    c0 = std::min(c0, i % rules::kRoomCols), c1 = std::max(c1, i % rules::kRoomCols);
    r0 = std::min(r0, i / rules::kRoomCols), r1 = std::max(r1, i / rules::kRoomCols);
  }
  // With open columns 2 to 7 the middle is 4.5 cells right of kRoomLeft.
  g.middleX = static_cast<float>(rules::kRoomLeft) + static_cast<float>(c0 + c1) * 0.5f;
  g.middleY = static_cast<float>(rules::kRoomTop) + static_cast<float>(r0 + r1) * 0.5f;
  // Camera and target get the same value, so no scrolling is left to do. Half the window comes off
  // because the camera is its top left corner.
  cameraX = cameraTargetX = g.middleX * rules::kCellSize - jscrw * 0.5f;
  cameraY = cameraTargetY = g.middleY * rules::kCellSize - jscrh * 0.5f;
}
