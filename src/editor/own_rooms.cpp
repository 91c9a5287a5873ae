// Rooms of one's own on the command line: --room and --pack start a run of them, --editor the
// editor, --check-room judges a room with the solver. Their results are kept in a file of their
// own, apart from the saved state of the game's packs.
#include <algorithm>
#include <cstdio>

#include "app/my_app.h"
#include "app/shown_text.h"
#include "editor/own_results.h"
#include "editor/room_code.h"
#include "editor/solver_link.h"
#include "levels/level_map.h"
#include "levels/level_table.h"
#include "levels/player_record.h"
#include "levels/solutions.h"
#include "save/score_lists.h"
#include "solver/room_model.h"

namespace {

// One file serves all packs: each line starts with a pack's key, so StartOwnRun, FileOwnResult and
// OpenOwnPacks find a pack by its rooms and not by its file name.
constexpr const char* kResultsFile = "own-results.txt";

// What StartWith leaves in ownStart for OwnStep to carry out once the main menu is up. kRun covers
// a single room as well as a pack; an empty ownPackKey tells the room from the pack.
enum OwnStartKind { kNothing = 0, kRun = 1, kEditor = 2 };
constexpr long kParBudget = 200000;

// Padded to eight digits, since ReadResultLine takes only keys of that length: 0x1a2b becomes
// "00001a2b".
std::string Hex(uint32_t v) {
  char buf[9];
  std::snprintf(buf, sizeof buf, "%08x", v);
  return buf;
}

// The key covers the decoded grids and leaves out the name. A renamed pack keeps its results,
// while changing a single tile starts a new list.
std::string PackKey(const room::RoomPack& pack) {
  std::string all;
  for (const std::string& grid : pack.rooms) all += grid;
  return Hex(room::Crc32(all));
}

}  // namespace

bool room::SettledPosition(const MyApp& app, solver::Position& out) {
  // Always played out a few frames: blocks that touch as the room is built pop first.
  using namespace solver;
  // The playing out happens in a model of its own, so the room on screen does not move.
  const Position now = CurrentPosition(app);
  RoomModel model;
  model.Load(now.tiles.data(), now.x, now.y, now.facing, 0);
  // A room that is still moving when the limit of 3600 runs out gives false, and out is left as it
  // was.
  if (!model.Settle(60 * 60) || !model.AtRest()) return false;
  out = PositionOf(model);
  return true;
}

const SolutionTable::Room* MyApp::TableClear(const std::string& grid) const {
  int pack = 0, level = 0;
  return TableRoomOf(grid, pack, level) ? solutions.Find(pack, level) : nullptr;
}

MyApp::~MyApp() = default;
static_assert(MyApp::kOwnPack > kPacks, "a run of one's own rooms must not take a pack's number");

void EditorState::SearchEnd::operator()(solver::Search* search) const { delete search; }

// Levels count from 1 and ownGrids from 0, so level 1 is ownGrids[0]. A level past ownRooms falls
// through to LevelDat like one of the game's own.
std::string MyApp::RoomText(int pack, int level) {
  if (pack == kOwnPack && level >= 1 && level <= ownRooms) return ownGrids[level - 1];
  return LevelDat(pack, level);
}

bool MyApp::StartWith(Start what, const std::string& text, const std::string& source,
                      std::string& error) {
  std::vector<std::string> notes;
  if (what == Start::Daily) return AskDailyRoom(text, error);
  if (what == Start::Pack) {
    room::RoomPack pack;
    if (!room::ReadPack(text, source, pack, error)) return false;
    // An empty room would count as cleared the moment it starts: the run plays the others.
    std::string leftOut;
    const std::vector<std::string> played = room::PlayedRooms(pack, leftOut);
    if (played.empty()) {
      error = source + ": every room of the pack is empty: paint blocks in one and save it";
      return false;
    }
    std::copy(played.begin(), played.end(), ownGrids);
    ownRooms = static_cast<int>(played.size());
    if (!leftOut.empty()) pack.notes.push_back(leftOut + ": the run plays the others");
    ownPackLeftOut = leftOut;
    ownPackName = pack.name;
    ownPackKey = PackKey(pack);
    notes = pack.notes;
    ownStart = kRun;
  } else {
    room::Room r;
    if (what == Start::Editor && text.empty()) {
      r.grid = room::EmptyRoom();
    } else if (!room::ReadRoom(text, r, error)) {
      error = source + ": " + error;
      return false;
    }
    for (const std::string& n : r.notes) notes.push_back(source + ": " + n);
    if (what == Start::Room) {
      ownGrids[0] = r.grid;
      ownRooms = 1;
      ownPackName.clear();
      ownPackKey.clear();
      ownStart = kRun;
    } else {
      editorGrid = r.grid;
      ownStart = kEditor;
    }
  }
  for (const std::string& n : notes) p().Print("gobblox: note: " + n);
  return true;
}

int MyApp::CheckRoom(const std::string& text, std::string& out, std::string& notes) {
  room::Room r;
  std::string error;
  if (!room::ReadRoom(text, r, error)) {
    out = "gobblox: --check-room: " + error;
    return 2;
  }
  for (const std::string& n : r.notes) notes += "gobblox: note: " + n + "\n";
  ownGrids[0] = r.grid;
  ownRooms = 1;
  packNumber = kOwnPack;
  GetLevel(kOwnPack, 1);
  solver::Position from;
  if (!room::SettledPosition(*this, from)) {
    out = "undecided after 0 positions";  // the player or the blocks never come to rest
    return 4;
  }
  if (solver::BlocksLeft(from.tiles.data(), from.held) == 0) {
    out = "already clear: no block is left once the room comes to rest";
    return 0;
  }
  if (const std::string why = solver::LonelyColourReason(from); !why.empty()) {
    out = "cannot be cleared: " + why;
    return 3;
  }
  auto clearable = [&out](const std::vector<std::string>& moves) {
    out = "clearable in " + std::to_string(MoveCount(moves)) + " moves:";
    for (const std::string& m : moves) out += " " + m;
    return 0;
  };
  if (solutions.Rooms().empty()) LoadSolutions();
  if (const SolutionTable::Room* known = TableClear(r.grid)) return clearable(known->moves);
  solver::Search search;
  search.Start(from, room::kCheckBudget);
  while (search.Step(10000) == solver::Search::Verdict::Searching) {
  }
  switch (search.verdict()) {
    case solver::Search::Verdict::Clearable:
      return clearable(search.moves());
    case solver::Search::Verdict::Dead:
      out = "cannot be cleared: " + std::to_string(search.positions()) + " positions searched";
      return 3;
    default:
      out = "undecided after " + std::to_string(search.positions()) + " positions";
      return 4;
  }
}

namespace {

// editorTesting: what the editor left for.
enum EditorAway { kNotAway = 0, kTestPlay = 1, kWatchAsked = 2, kWatching = 3 };

}  // namespace

// From a test play, a watch of the solution or a run of the pack: the editor as it was left.
void MyApp::EditorBack(const std::string& line) {
  StopTune();
  if (demoActive != 0) DemoEnd();
  gameOver = 0;
  gameOverTimer = 0;
  editorTesting = kNotAway;
  editorRun = 0;
  screenMode = ScreenMode::Editor;
  TakeInput();
  p().SetKeyboardEnabled(true);
  editorLine = line;
}

void MyApp::OwnStep() {
  using namespace ScreenMode;
  if (editorTesting != kNotAway && screenMode == Playing && gameOver != 0) {
    // The test play is over (cleared, or left through the pause panel).
    EditorBack(levelReached > 0 ? "Cleared in test play" : "Back from test play");
    return;
  }
  if (editorTesting == kWatching && screenMode == Playing && demoActive == 0) {
    // The solution has been played (or stopped with H): nothing is left to watch.
    EditorBack("Watched the solution: " + std::to_string(ownMoves.size()) + " moves");
    return;
  }
  if (editorRun != 0 && screenMode == MainMenu) {
    // A run of the pack begun in the editor is over, its result filed.
    std::string line = "Pack played: " + std::to_string(levelReached) + " of " +
                       std::to_string(ownRooms) + " rooms cleared";
    if (!ownPackLeftOut.empty()) line += " (" + ownPackLeftOut + ")";
    EditorBack(line);
    return;
  }
  if (editorTesting == kWatchAsked && screenMode == Playing) {
    editorTesting = kWatching;
    DemoStart();  // the creature plays the check's solution
  }
  if (ownStart == kNothing || screenMode != MainMenu) return;
  if (ownStart == kRun && ownPackKey.empty()) {
    // A shared room plays in practice. A room of the game's table is that room; any other has
    // for par the moves of a clear the solver finds in a short search (a fraction of a second),
    // or none.
    inputMethod = InputMethod::Keyboard;
    int pack = 0, level = 0;
    if (TableRoomOf(ownGrids[0], pack, level)) {
      StartPractice(pack, level);
    } else {
      BuildLevel(ownGrids[0]);
      solver::Position from;
      std::vector<std::string> moves;
      int par = 0;
      if (room::SettledPosition(*this, from) &&
          solver::Solve(from, kParBudget, moves) == solver::Search::Verdict::Clearable)
        par = MoveCount(moves);
      StartPractice(RoomGrid::FromText(ownGrids[0]), par);
    }
  } else if (ownStart == kRun) {
    StartOwnRun(ownRooms);
  } else {
    OpenEditor(editorGrid);
  }
  ownStart = kNothing;
}

void MyApp::StartOwnRun(int rooms) {
  ownRooms = rooms;
  ownMoves.clear();
  std::fill(ownBest, ownBest + 10, 0);
  if (!ownPackKey.empty()) room::ResultsOf(p().LoadUserFile(kResultsFile), ownPackKey, ownBest);
  StartPack(kOwnPack, false);
  inputMethod = InputMethod::Keyboard;
}

// ownBest runs from high to low, and a tie takes the better place: with 5 4 4 2 and then zeros, a
// run of 4 ranks 2. A single room has no ranking and gives 0.
int MyApp::OwnRank() {
  if (ownPackKey.empty()) return 0;
  for (int k = 1; k <= 10; ++k)
    if (levelReached >= ownBest[k - 1]) return k;
  return 0;
}

void MyApp::FileOwnResult() {
  if (ownPackKey.empty() || editorTesting != 0) return;
  FileBestResult(ownBest, levelReached);
  // Written by the save that follows, under its lock, or kept beside the save with the rest.
  ownPending.push_back({ownPackKey, levelReached});
}

std::string MyApp::FileOwnPending() {
  if (ownPending.empty()) return {};
  std::string written, error;
  // Filed into what the file holds now, so that another copy's results in it are kept.
  const auto fileThem = [this, &written](const std::string& text) {
    written = text;
    for (const auto& [key, result] : ownPending) written = room::FileResult(written, key, result);
    return written;
  };
  if (!p().UpdateUserFile(kResultsFile, fileThem, error))
    return "gobblox: the results of your packs cannot be kept yet: " + error;
  ownPending.clear();
  if (!ownPackKey.empty()) room::ResultsOf(written, ownPackKey, ownBest);
  return {};
}

void MyApp::OpenOwnPacks() {
  ownPackList.clear();
  ownPacksLine.clear();
  // One pass over the results and one read of each pack: any number of packs opens at once.
  const auto bests = room::BestOfEachPack(p().LoadUserFile(kResultsFile));
  for (const std::string& name : p().UserFiles("packs", ".pack")) {
    OwnPackEntry entry;
    entry.file = "packs/" + name;
    room::RoomPack pack;
    std::string unreadable;
    const std::string text = p().ReadUserFile(entry.file, unreadable);
    if (!unreadable.empty()) {
      entry.problem = unreadable;
    } else if (room::ReadPack(text, entry.file, pack, entry.problem)) {
      entry.name = pack.name;
      std::string leftOut;
      entry.rooms = static_cast<int>(room::PlayedRooms(pack, leftOut).size());
      if (const auto b = bests.find(PackKey(pack)); b != bests.end()) entry.best = b->second;
    }
    ownPackList.push_back(std::move(entry));
  }
  ownPackCursor =
      std::clamp(ownPackCursor, 0, std::max(0, static_cast<int>(ownPackList.size()) - 1));
  screenMode = ScreenMode::OwnPacks;
  TakeInput();
  PlaySFX(Sound::Confirm);
}

int MyApp::OwnPacks() {
  CLS2D(20.0f, 24.0f, 40.0f, 1.0f);
  const float mid = jscrw * 0.5f, textW = jscrw - 16.0f, line = 14.0f;
  SetSize(2.0f);
  SetCol(255.0f, 255.0f, 255.0f, 1.0f);
  Text(mid, 20.0f, "YOUR PACKS", 1.0f, 1.0f);
  SetSize(1.0f);
  SetCol(200.0f, 220.0f, 255.0f, 0.8f);
  constexpr std::string_view kWhere = "the packs in the packs folder beside your saved game";
  const int whereLines = TextWrapped(8.0f, 40.0f, kWhere, textW, 12.0f, 3, 1.0f);
  const float listTop = 72.0f + 12.0f * static_cast<float>(whereLines - 1);
  const int count = static_cast<int>(ownPackList.size());
  // A touch screen names taps, and has a button for each of the keys.
  const bool touch = OnScreenControls == 1 && iCadeControls == 0;
  const bool playable = count > 0 && ownPackList[ownPackCursor].problem.empty();
  constexpr std::string_view kButtons[] = {"Play", "Edit", "Back"};
  const std::string_view* buttons = playable ? kButtons : kButtons + 2;
  const int buttonCount = playable ? 3 : 1;
  const float buttonsH =
      touch ? TouchRowHeight(buttons, buttonCount) + 6.0f + jscrh - TouchRowFloor() : 0.0f;
  if (count == 0)
    TextWrapped(8.0f, listTop + 48.0f,
                touch ? std::string("none yet: save a room in the editor (New room, then Save)")
                      : Keys("none yet: save a room in the editor ({RoomNew}, then Ctrl+S)"),
                textW, 12.0f, 3, 1.0f);
  const std::string keys =
      touch ? std::string("Tap a pack to pick it, tap it again to play it as a run")
            : Keys("{arrows} move   {A}: play as a run   {RoomEdit}: edit   {Back} back");
  const int keyLines = WrappedLines(keys, textW);
  const float keysY = jscrh - 14.0f - buttonsH - 12.0f * static_cast<float>(keyLines - 1);
  const float listBottom = keysY - 12.0f - 12.0f * 3.0f;  // room for the list's last word

  // Each pack: its name and file, then its best (or why it cannot be played), in as many lines
  // as the width needs.
  const float boxW = jscrw - 16.0f, inner = boxW - 16.0f;
  auto titleOf = [](const OwnPackEntry& e) {
    return e.problem.empty() ? Shown(e.name) + "  (" + Shown(e.file) + ")" : Shown(e.problem);
  };
  auto heightOf = [&](const OwnPackEntry& e) {
    const int lines = std::min(4, WrappedLines(titleOf(e), inner)) + (e.problem.empty() ? 1 : 0);
    return line * static_cast<float>(lines) + 8.0f;
  };
  // As many as the screen holds, scrolled so that the highlight is always among them.
  ownPackTop = std::clamp(ownPackTop, 0, std::max(0, ownPackCursor));
  auto fitsFrom = [&](int top) {
    float y = listTop;
    for (int i = top; i <= ownPackCursor && i < count; ++i) y += heightOf(ownPackList[i]) + 4.0f;
    return y <= listBottom;
  };
  while (ownPackTop < ownPackCursor && !fitsFrom(ownPackTop)) ownPackTop += 1;
  bool clicked = false;
  float y = listTop;
  int shown = 0;
  for (int i = ownPackTop; i < count; ++i) {
    const OwnPackEntry& e = ownPackList[i];
    const float h = heightOf(e);
    if (i > ownPackTop && y + h > listBottom) break;
    shown += 1;
    const bool lit = i == ownPackCursor;
    const std::string title = titleOf(e);
    const int lines = static_cast<int>((h - 8.0f) / line);
    SetCol(0.0f, 90.0f, 160.0f, lit ? 0.9f : 0.4f);
    Rect(8.0f, y - 4.0f, boxW, h);
    if (e.problem.empty()) {
      SetCol(255.0f, 255.0f, 255.0f, 1.0f);
      const int nameLines = TextWrapped(16.0f, y + 4.0f, title, inner, line, lines - 1);
      SetCol(255.0f, 240.0f, 140.0f, 1.0f);
      Text(16.0f, y + 4.0f + line * static_cast<float>(nameLines),
           "best: " + std::to_string(e.best) + " of " + std::to_string(e.rooms) + " rooms", 0.0f,
           1.0f);
    } else {
      SetCol(255.0f, 120.0f, 120.0f, 1.0f);
      TextWrapped(16.0f, y + 4.0f, title, inner, line, lines);
    }
    if (pointerLatch == 0 && pointerDown != 0 && mouseY >= y - 4.0f && mouseY < y - 4.0f + h) {
      TakePointer();
      clicked = lit;  // a click on the highlighted pack plays it
      ownPackCursor = i;
    }
    y += h + 4.0f;
  }
  if (shown < count) {
    SetCol(200.0f, 220.0f, 255.0f, 0.8f);
    Text(jscrw - 12.0f, 56.0f + 12.0f * static_cast<float>(whereLines - 1),
         std::to_string(ownPackCursor + 1) + " of " + std::to_string(count), 2.0f, 1.0f);
  }
  SetCol(255.0f, 200.0f, 150.0f, 1.0f);
  TextWrapped(8.0f, y + 8.0f, ownPacksLine, textW, 12.0f, 3, 1.0f);
  SetCol(200.0f, 220.0f, 255.0f, 0.8f);
  TextWrapped(8.0f, keysY, keys, textW, 12.0f, keyLines, 1.0f);
  const int tap =
      touch ? TouchRow(buttons, buttonCount, TouchRowFloor() - TouchRowHeight(buttons, buttonCount))
            : -1;
  const std::string_view tapped = tap >= 0 ? buttons[tap] : std::string_view();
  clicked |= tapped == "Play";

  if (keyLatch != 0 && !clicked && tapped.empty()) return 0;
  if (PlayKeyAll(Btn::Back, 1) != 0 || tapped == "Back") {
    TakeKeys();
    PlaySFX(Sound::MenuMove);
    OpenRoomSelect();
    return 0;
  }
  if (PlayKeyAll(Btn::Up, 1) != 0 && ownPackCursor > 0) {
    TakeKeys();
    ownPackCursor -= 1;
    PlaySFX(Sound::MenuMove);
  }
  if (PlayKeyAll(Btn::Down, 1) != 0 && ownPackCursor < count - 1) {
    TakeKeys();
    ownPackCursor += 1;
    PlaySFX(Sound::MenuMove);
  }
  if (count == 0 || !ownPackList[ownPackCursor].problem.empty()) return 0;
  const OwnPackEntry& e = ownPackList[ownPackCursor];
  if (ActionHit(Bind::RoomEdit, 0) || tapped == "Edit") {
    room::RoomPack pack;
    std::string error;
    room::ReadPack(p().LoadUserFile(e.file), e.file, pack, error);
    OpenEditor(pack.rooms[0]);
    editorPackFile = e.file;
    editorPackName = e.name;
    editorFromSelect = 1;
    return 0;
  }
  if (PlayKeyAll(Btn::A, 1) != 0 || clicked) {
    TakeKeys();
    std::string error;
    if (StartWith(Start::Pack, p().LoadUserFile(e.file), e.file, error)) {
      ownStart = 0;
      ownPacksLine.clear();
      StartOwnRun(ownRooms);
    } else {
      ownPacksLine = error;
    }
  }
  return 0;
}
