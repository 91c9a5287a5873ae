// What practice shows over the room: its heads-up line (room, moves, par, time, the keys), the
// hint drawn on the room, the warning of a room that can no longer be cleared, and the clear
// panel with the result against par.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "app/my_app.h"
#include "levels/player_record.h"
#include "practice/time_text.h"
#include "rules/move_words.h"
#include "rules/room_geometry.h"
#include "rules/rule_numbers.h"

namespace {

using practice::Known;

// One part of a move ("L", "AD") as the player would say it, and the cell it acts on or leads to.
struct PartPicture {
  std::string words;
  int dx = 0, dy = 0;  // from the player's cell
  int turn = 0;        // -1 or 1: a turn to that side
};

PartPicture Picture(std::string_view part, int facing, bool holding) {
  const rules::Keys k = rules::KeysOfPart(part);
  const bool a = k.a, down = k.down;
  const int side = k.left ? -1 : k.right ? 1 : 0;
  if (a && down)
    return {holding ? "spit the block down and pop up onto it" : "eat the block below", 0, 1};
  if (a && side != 0) {
    const char* dir = side < 0 ? "left" : "right";
    return {std::string(holding ? "spit the block out to the " : "eat the block on the ") + dir,
            side, 0};
  }
  if (part == "J") return {"jump", facing, -1};
  if (side != 0) {
    const char* dir = side < 0 ? "left" : "right";
    if (side != facing) return {std::string("turn to the ") + dir, 0, 0, side};
    return {std::string("walk ") + dir, side, 0};
  }
  return {std::string(part), 0, 0};
}

}  // namespace

std::string MyApp::PracticeHintText(std::string_view move, PracticeHintCell* cell) const {
  const practice::Entry& now = practice.history.Current();
  const solver::Position& at = now.snap.position;
  std::string text;
  bool first = true;
  for (bool more = true; more;) {
    const PartPicture pic = Picture(rules::TakePart(move, more), at.facing, at.held != 0);
    if (first && cell != nullptr) {
      cell->x = at.x + pic.dx;
      cell->y = at.y + pic.dy;
      cell->turn = pic.turn;
    }
    text += first ? pic.words : ", then " + pic.words;
    first = false;
  }
  return text;
}

void MyApp::PracticeHud() {
  const PracticeState& s = practice;
  const practice::History& h = s.history;
  if (hudHidden != 0 && !s.cleared) return;
  ResetDraw();

  if (hudHidden == 0) {
    char line[160], time[24], room[40] = "", par[16] = "-";
    if (s.pack > 0) std::snprintf(room, sizeof room, " %d-%d", s.pack, s.level);
    const std::string made = GeneratedLabel();
    if (!made.empty()) std::snprintf(room, sizeof room, "%s", made.c_str());
    if (s.par > 0) std::snprintf(par, sizeof par, "%d", s.par);
    std::snprintf(line, sizeof line, "Practice%s   Moves %d   Par %s   Time %s", room,
                  s.started ? h.Current().moves : 0, par, PracticeTimeText(s.frames, time));
    // Lines that wrap where the window is narrower than they are (a phone held upright), each
    // on a band that keeps it clear of the walls beneath.
    const float width = jscrw - 8.0f, topWidth = jscrw - 72.0f;  // clear of the pause button
    const std::string keys =
        OnScreenControls == 1
            ? std::string("Tap a button or the pad")
            : Keys(inputMethod == InputMethod::Pad
                       ? "{pad:Undo} undo  {pad:Redo} redo  (keys: {Restart} restart  {Hint} "
                         "hint  Shift+{Hint} solution)"
                       : "{Undo} undo  Shift+{Undo} redo  {Restart} restart  {Hint} hint  "
                         "Shift+{Hint} solution  {Back} pause");
    const int lineLines = WrappedLines(line, topWidth), keyLines = WrappedLines(keys, width);
    practiceHintY = 12.0f + 12.0f * static_cast<float>(lineLines) + 12.0f;
    const float keysY = jscrh - 10.0f - 12.0f * static_cast<float>(keyLines - 1);
    PracticeHudBand(12.0f, lineLines);
    PracticeHudBand(keysY, keyLines);
    SetCol(100.0f, 255.0f, 100.0f, 1.0f);
    TextWrapped(36.0f, 12.0f, line, topWidth, 12.0f, lineLines, 1.0f);
    SetCol(200.0f, 220.0f, 255.0f, 0.85f);
    TextWrapped(4.0f, keysY, keys, width, 12.0f, keyLines, 1.0f);
    // A touch screen's buttons under the heads-up line's band, the hint's line under them.
    const float buttons = PracticeTouchButtons(practiceHintY - 11.0f);
    if (buttons > 0.0f) practiceHintY += buttons + 2.0f;
  }

  if (s.demo == PracticeState::Demo::Whole) {
    DemoLine();
  } else if (!s.cleared && s.started) {
    PracticeHint();
    PracticeDeadWarning();
  }
  if (s.cleared) PracticeClearPanel();
}

void MyApp::PracticeHint() {
  PracticeState& s = practice;
  const practice::History& h = s.history;
  if (!s.hintShown && !s.wholeAsked) return;
  if (h.Current().known == Known::Dead) {
    // No way on to show: the line says so, and how to get back.
    char back[96], dead[128];
    PracticeWayBack(back, sizeof back);
    std::snprintf(dead, sizeof dead, "%s: none from here - %s", s.wholeAsked ? "Solution" : "Hint",
                  back);
    PracticeHintLine(dead, 255.0f, 200.0f, 150.0f);
    return;
  }
  const bool known = s.solutionFor == h.Index() && !s.solution.empty();
  const char* line = "Hint: looking for a way on...";
  if (known && s.hintShown) {
    // Worked out once per position: the words, and the cell the move acts on or, for a walk or
    // a jump, the cell it leads to, which the rules model finds by playing it.
    if (s.hintCellFor != h.Index()) {
      const std::string& move = s.solution.front();
      PracticeHintCell cell;
      s.hintLine = "Hint: " + PracticeHintText(move, &cell) +
                   (OnScreenControls == 1 ? std::string(" - Hint again plays it")
                                          : Keys(" - {Hint} again plays it"));
      if (move[0] != 'A') {
        const solver::Position& at = h.Current().snap.position;
        s.hintModel.Load(at.tiles.data(), at.x, at.y, at.facing, at.held);
        s.hintModel.Play(move, rules::kMoveCap);
        cell.x = s.hintModel.Px();
        cell.y = s.hintModel.Py();
      }
      s.hintCellX = cell.x;
      s.hintCellY = cell.y;
      s.hintTurn = cell.turn;
      s.hintCellFor = h.Index();
    }
    line = s.hintLine.c_str();
    // The cell framed, with a bobbing arrow over it and a trail of dots from the creature; dark
    // edges keep them clear on any block or wall.
    const float bob = 3.0f * std::sin(static_cast<float>(s.frames) * 0.15f);
    const float cx = static_cast<float>(s.hintCellX * rules::kCellPixels) - cameraX;
    const float cy = static_cast<float>(s.hintCellY * rules::kCellPixels) - cameraY;
    const float px = player[PlayerSlot::x] * rules::kCellSize - cameraX;
    const float py = player[PlayerSlot::y] * rules::kCellSize - cameraY;
    for (int pass = 0; pass < 2; ++pass) {
      const float e = pass == 0 ? 2.0f : 0.0f;  // the dark edge, then the yellow over it
      if (pass == 0) {
        SetCol(0.0f, 0.0f, 0.0f, 0.8f);
      } else {
        SetCol(255.0f, 235.0f, 40.0f, 1.0f);
      }
      // The trail leads to the cell; a turn stays where the creature stands.
      for (int i = 1; i <= 3 && s.hintTurn == 0; ++i) {
        const float t = static_cast<float>(i) / 4.0f;
        Rect(px + (cx - px) * t - 3.0f - e, py + (cy - py) * t - 3.0f - e, 6.0f + 2 * e,
             6.0f + 2 * e);
      }
      Rect(cx - 19.0f - e, cy - 19.0f - e, 38.0f + 2 * e, 4.0f + 2 * e);
      Rect(cx - 19.0f - e, cy + 15.0f - e, 38.0f + 2 * e, 4.0f + 2 * e);
      Rect(cx - 19.0f - e, cy - 15.0f - e, 4.0f + 2 * e, 30.0f + 2 * e);
      Rect(cx + 15.0f - e, cy - 15.0f - e, 4.0f + 2 * e, 30.0f + 2 * e);
      // The arrow: over the cell pointing down at it; for a turn, beside the creature pointing
      // the way it is to face.
      const float dx = static_cast<float>(s.hintTurn), dy = s.hintTurn == 0 ? 1.0f : 0.0f;
      const float fromX = s.hintTurn == 0 ? cx : cx + dx * (22.0f + bob);
      const float fromY = s.hintTurn == 0 ? cy - 44.0f + bob : cy;
      for (int row = 0; row < 6; ++row) {  // a shaft of two bars, then a narrowing head
        const float w = row < 2 ? 6.0f : static_cast<float>(2 * (6 - row) + 2);
        const float along = 4.0f * static_cast<float>(row);
        const float x0 = dx > 0.0f   ? fromX + along
                         : dx < 0.0f ? fromX - along - 4.0f
                                     : fromX - w * 0.5f;
        const float y0 = dy > 0.0f ? fromY + along : fromY - w * 0.5f;
        const float bw = dx != 0.0f ? 4.0f : w, bh = dx != 0.0f ? w : 4.0f;
        Rect(x0 - e, y0 - e, bw + 2 * e, bh + 2 * e);
      }
    }
  } else if (h.Current().known == Known::Undecided) {
    line = "Hint: no way on found within the search's reach";
  }
  PracticeHintLine(line, 255.0f, 240.0f, 150.0f);
}

// The hint's line under the heads-up line, on its band, wrapped where the window is narrow.
void MyApp::PracticeHintLine(std::string_view text, float r, float g, float b) {
  const float width = jscrw - 8.0f;
  const int lines = WrappedLines(text, width);
  PracticeHudBand(practiceHintY, lines);
  SetCol(r, g, b, 1.0f);
  TextWrapped(4.0f, practiceHintY, text, width, 12.0f, lines, 1.0f);
}

void MyApp::PracticeDeadWarning() {
  const PracticeState& s = practice;
  const practice::History& h = s.history;
  if (h.Current().known != Known::Dead) return;
  // As wide as the window allows: on a narrow one the title is smaller and the words wrap.
  // Below the heads-up lines, the touch buttons and a hint of three lines.
  const float w = std::min(400.0f, jscrw - 8.0f), left = (jscrw - w) * 0.5f,
              y = std::max(jscrh * 0.25f, practiceHintY + 58.0f);
  char line[96];
  PracticeWayBack(line, sizeof line);
  const int lines = WrappedLines(line, w - 8.0f);
  const float title = w < 400.0f ? 1.5f : 2.0f;
  SetCol(60.0f, 0.0f, 0.0f, 0.75f);
  Rect(left, y - 22.0f, w, 32.0f + 12.0f * static_cast<float>(lines));
  SetCol(255.0f, 110.0f, 110.0f, 1.0f);
  SetSize(title);
  Text(jscrw * 0.5f, y - 9.0f, "No clear from here", 1.0f, 1.0f);
  SetSize(1.0f);
  SetCol(255.0f, 220.0f, 220.0f, 1.0f);
  TextWrapped(left + 4.0f, y + 12.0f, line, w - 8.0f, 12.0f, lines, 1.0f);
}

void MyApp::PracticeWayBack(char* out, size_t size) const {
  const PracticeState& s = practice;
  const practice::History& h = s.history;
  const int back = h.UndosToClearable();
  if (back > 0) {
    std::snprintf(out, size, "%d %s you back to where it can still be cleared", back,
                  back == 1 ? "undo takes" : "undos take");
  } else if (s.startKnown == Known::Dead && h.Current().moves == 0) {
    std::snprintf(out, size, "this room cannot be cleared from its start");
  } else {
    std::snprintf(out, size, "looking for the way back...");
  }
}

// Over walls and blocks alike the lines stay legible.
void MyApp::PracticeHudBand(float y, int lines) {
  SetCol(0.0f, 0.0f, 0.0f, 0.7f);
  Rect(0.0f, y - 9.0f, jscrw, 18.0f + 12.0f * static_cast<float>(lines - 1));
}

void MyApp::PracticeClearPanel() {
  const PracticeState& s = practice;
  const GeneratedRooms& g = generated;
  const float mid = jscrw * 0.5f, y = jscrh * 0.5f;
  // As wide as the window allows, its lines wrapped: a phone held upright is narrower.
  const float w = std::min(360.0f, jscrw - 8.0f), textW = w - 12.0f;
  char result[128], best[128] = "", against[48] = "", time[24];
  if (s.par > 0) {
    const int over = s.clearMoves - s.par;
    if (over == 0) {
      std::snprintf(against, sizeof against, "  (par %d: on par)", s.par);
    } else {
      std::snprintf(against, sizeof against, "  (par %d: %d %s)", s.par, over < 0 ? -over : over,
                    over < 0 ? "under!" : "over");
    }
  }
  std::snprintf(result, sizeof result, "%d moves%s   Time %s", s.clearMoves, against,
                PracticeTimeText(s.clearFrames, time));
  if (s.pack > 0) {
    const PracticeBest& b = s.best[PracticeState::RoomIndex(s.pack, s.level)];
    std::snprintf(best, sizeof best, "Best %d moves, %s%s", b.moves,
                  PracticeTimeText(b.frames, time),
                  s.newBestMoves || s.newBestTime ? "  - new best!" : "");
  }
  if (g.playing && g.played.daily) {
    const int today = static_cast<int>(gen::DayNumber(Today()));
    const int streak = g.record.StreakOn(today);
    std::snprintf(best, sizeof best, "Room of the day %s   %d day%s in a row",
                  gen::DateText(g.played.date).c_str(), streak, streak == 1 ? "" : "s");
  }
  const bool next = g.playing && !g.played.daily;
  const bool touch = OnScreenControls == 1 && iCadeControls == 0;
  // A touch screen has buttons for what the keys do here.
  constexpr std::string_view kTouchNext[] = {"Next room", "Again", "Undo", "Room list"};
  const std::string_view* buttons = next && !g.MakingToPlay() ? kTouchNext : kTouchNext + 1;
  const int buttonCount = next && !g.MakingToPlay() ? 4 : 3;
  const std::string keys =
      g.MakingToPlay() ? std::string("Making the next room...")
      : touch          ? std::string()
      : next           ? Keys("N next room   {Restart} again   {Undo} undo   {A}: the room list")
                       : Keys("{Restart} again   {Undo} undo   {A} or click: the room list");
  SetSize(1.0f);
  const int resultLines = WrappedLines(result, textW), bestLines = WrappedLines(best, textW);
  const int keyLines = WrappedLines(keys, textW);
  const float rowH = touch ? TouchRowHeight(buttons, buttonCount) + 8.0f : 0.0f;
  const float h = 104.0f + 12.0f * static_cast<float>(resultLines + bestLines + keyLines) + rowH;
  const float top = y - h * 0.5f;
  SetCol(0.0f, 0.0f, 40.0f, 0.85f);
  Rect(mid - w * 0.5f, top, w, h);
  SetSize(w < 360.0f ? 2.0f : 3.0f);
  SetCol(255.0f, 255.0f, 255.0f, 1.0f);
  Text(mid, top + 26.0f, "CLEARED", 1.0f, 1.0f);
  SetSize(1.0f);
  const float left = mid - textW * 0.5f;
  float at = top + 60.0f;
  SetCol(150.0f, 255.0f, 150.0f, 1.0f);
  TextWrapped(left, at, result, textW, 12.0f, resultLines, 1.0f);
  at += 12.0f * static_cast<float>(resultLines) + 8.0f;
  SetCol(255.0f, 240.0f, 120.0f, 1.0f);
  TextWrapped(left, at, best, textW, 12.0f, bestLines, 1.0f);
  at += 12.0f * static_cast<float>(bestLines) + 12.0f;
  SetCol(200.0f, 220.0f, 255.0f, 1.0f);
  TextWrapped(left, at, keys, textW, 12.0f, keyLines, 1.0f);
  at += 12.0f * static_cast<float>(keyLines);
  if (touch) {
    const std::string_view tapped = [&]() -> std::string_view {
      const int i = TouchRow(buttons, buttonCount, at - 4.0f);
      return i >= 0 ? buttons[i] : std::string_view();
    }();
    if (tapped == "Next room") {
      PlaySFX(Sound::Confirm);
      PlayNextOfBand();
      return;
    }
    if (tapped == "Again") practice.tapped = PracticeState::Tap::Restart;
    if (tapped == "Undo") practice.tapped = PracticeState::Tap::Undo;
    if (tapped == "Room list") {
      TakeKeys();
      PlaySFX(Sound::Confirm);
      OpenRoomSelect();
      return;
    }
  }
  if (next && !g.MakingToPlay() && iCadeControls == 0 && p().KeyHit(Key::Letter('N')) != 0) {
    PlaySFX(Sound::Confirm);
    PlayNextOfBand();
    return;
  }
  const bool go = (keyLatch == 0 && PlayKeyAll(Btn::A, 1) != 0) ||
                  (pointerLatch == 0 && pointerDown > 0 && mouseHit > 0);
  if (go) {
    TakeInput();
    PlaySFX(Sound::Confirm);
    OpenRoomSelect();
  }
}
