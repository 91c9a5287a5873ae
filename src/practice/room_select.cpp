// The practice room select: every room of every pack the player has unlocked (pack 9 once pack 8
// is), five to a row, each as a small drawing with its number, the player's best and the par.
// Keys, pads, clicks and drags move through it; confirming opens the room in practice.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/my_app.h"
#include "app/screen_layout.h"
#include "levels/level_table.h"
#include "levels/solutions.h"
#include "practice/time_text.h"
#include "save/score_table.h"

namespace {

constexpr float kThumbW = 100.0f, kThumbH = 72.0f;  // a room's drawing
constexpr float kColumn = 122.0f, kRow = 118.0f;
constexpr float kFirstRowTop = 58.0f;  // first row's top, before scrolling, under a one-line header
constexpr float kSelectLine = 12.0f;
constexpr float kNarrowColumn = kThumbW + 8.0f;  // when five to a row do not fit

// Where a pack's rooms go across: five to a row where they fit, else as many as do, the rest on
// the rows below (a phone held upright).
struct RoomGridShape {
  int across = 5;       // rooms on one row
  int rowsPerPack = 1;  // rows a pack takes
  float column = kColumn;
  static RoomGridShape For(float width) {
    RoomGridShape g;
    if (5.0f * kColumn - (kColumn - kThumbW) > width - 8.0f) {
      g.column = kNarrowColumn;
      g.across = std::clamp(ColumnsThatFit(width - 8.0f, kThumbW, kNarrowColumn - kThumbW), 1, 5);
    }
    g.rowsPerPack = (5 + g.across - 1) / g.across;
    return g;
  }
  // Left edge of room c (0 to 4) of a pack, each row centred on mid.
  float Left(int c, float mid) const {
    const int onRow = std::min(across, 5 - c / across * across);
    return mid + (static_cast<float>(c % across) - static_cast<float>(onRow - 1) * 0.5f) * column -
           kThumbW * 0.5f;
  }
};

// Fixed blocks count as open too, so a wall beside one is still drawn.
bool Open(char c) {
  return c == '0' || c == 'S' || (c >= 'A' && c <= 'J') || (c >= 'a' && c <= 'j');
}

}  // namespace

bool MyApp::PracticePackShown(int pack) const {
  // The packs past the main menu's (reached there only by warping) show once its last is open.
  if (pack > ScoreTable::kPacks) return PackUnlocked(ScoreTable::kPacks);
  return PackUnlocked(pack);
}

void MyApp::OpenRoomSelect() {
  PracticeState& s = practice;
  s.entered = true;
  screenMode = ScreenMode::PracticeSelect;
  PauseClose();
  demoActive = 0;
  demoList = nullptr;
  if (!PracticePackShown(s.cursor / kLevelsPerPack + 1)) s.cursor = 0;
  s.scrollTarget = s.scroll =
      std::max(0.0f, static_cast<float>(PracticeRowOf(s.cursor) - 1) * kRow);
  TakeInput();
  if (tunePlaying != 0) StopTune();
  if (s.thumbs.empty()) MakeRoomThumbs();
}

// A room's drawing, appended to `out` as runs of one kind of cell: the walls that face an open
// cell, the blocks, the start; the box round them is returned.
PracticeState::ThumbBox MyApp::AddRoomThumb(const RoomGrid& g,
                                            std::vector<PracticeState::ThumbRun>& out) {
  auto open = [&g](int c, int r) {
    return c >= 0 && r >= 0 && c < kLevelCols && r < kLevelRows && Open(g.At(c, r));
  };
  auto kindOf = [&](int c, int r) {
    const char ch = g.At(c, r);
    if (!Open(ch)) {
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (open(c + dx, r + dy)) return PracticeState::kThumbWall;
      return -1;
    }
    if (ch == 'S') return 1;
    if (ch >= 'A' && ch <= 'J') return 2 + (ch - 'A');
    if (ch >= 'a' && ch <= 'j') return 12 + (ch - 'a');
    return 0;
  };
  PracticeState::ThumbBox box{kLevelCols, kLevelRows, 0, 0};
  for (int r = 0; r < kLevelRows; ++r)
    for (int c = 0; c < kLevelCols;) {
      const int kind = kindOf(c, r);
      int len = 1;
      while (c + len < kLevelCols && kind != 1 && kindOf(c + len, r) == kind) ++len;
      if (kind > 0) {
        out.push_back({static_cast<unsigned char>(c), static_cast<unsigned char>(r),
                       static_cast<unsigned char>(len), static_cast<signed char>(kind)});
        box.c0 = std::min(box.c0, c);
        box.r0 = std::min(box.r0, r);
        box.c1 = std::max(box.c1, c + len);
        box.r1 = std::max(box.r1, r + 1);
      }
      c += len;
    }
  return box;
}

// The table's drawings, worked out once.
void MyApp::MakeRoomThumbs() {
  PracticeState& s = practice;
  s.thumbs.reserve(PracticeState::kTableRooms * 200);
  for (int room = 0; room < PracticeState::kTableRooms; ++room) {
    s.thumbStart[room] = static_cast<int>(s.thumbs.size());
    s.thumbBox[room] = AddRoomThumb(
        RoomGrid::OfTable(room / kLevelsPerPack + 1, room % kLevelsPerPack + 1), s.thumbs);
  }
  s.thumbStart[PracticeState::kTableRooms] = static_cast<int>(s.thumbs.size());
}

// Row of a room among the packs shown.
int MyApp::PracticeRowOf(int room) const {
  // Packs not shown take no row. Room 12 is in pack 3, so with packs 1 and 2 shown it is in row 2.
  int row = 0;
  for (int pack = 1; pack < room / kLevelsPerPack + 1; ++pack)
    if (PracticePackShown(pack)) ++row;
  return row;
}

void MyApp::DrawRoomThumb(int room, float left, float top) {
  const PracticeState& s = practice;
  DrawThumb(s.thumbs.data() + s.thumbStart[room], s.thumbStart[room + 1] - s.thumbStart[room],
            s.thumbBox[room], left, top);
}

void MyApp::DrawThumb(const PracticeState::ThumbRun* runs, int count,
                      const PracticeState::ThumbBox& b, float left, float top) {
  SetCol(10.0f, 10.0f, 40.0f, 1.0f);
  Rect(left, top, kThumbW, kThumbH);
  // The room's box, as large as the frame allows, in its middle.
  const float cols = static_cast<float>(std::max(1, b.c1 - b.c0));
  const float rows = static_cast<float>(std::max(1, b.r1 - b.r0));
  const float cell = std::floor(std::min({kThumbW / cols, kThumbH / rows, 12.0f}));
  const float x0 = left + std::floor((kThumbW - cell * cols) * 0.5f) - cell * b.c0;
  const float y0 = top + std::floor((kThumbH - cell * rows) * 0.5f) - cell * b.r0;
  for (int i = 0; i < count; ++i) {
    const PracticeState::ThumbRun& t = runs[i];
    const float x = x0 + cell * t.col, y = y0 + cell * t.row, w = cell * t.len;
    if (t.kind == PracticeState::kThumbWall) {
      SetCol(150.0f, 110.0f, 70.0f, 1.0f);
      Rect(x, y, w, cell);
    } else if (t.kind == 1) {  // the creature, a green dot on its start
      SetCol(90.0f, 220.0f, 90.0f, 1.0f);
      Oval(x + cell * 0.5f, y + cell * 0.5f, cell * 0.4f, cell * 0.4f);
    } else if (t.kind < 12) {
      Ink(t.kind - 1, 1);
      Rect(x + 1.0f, y + 1.0f, w - 2.0f, cell - 2.0f);
    } else {  // a fixed block: its colour in a light frame
      SetCol(220.0f, 220.0f, 230.0f, 1.0f);
      Rect(x, y, w, cell);
      Ink(t.kind - 11, 1);
      Rect(x + 2.0f, y + 2.0f, w - 4.0f, cell - 4.0f);
    }
  }
}

bool MyApp::PointerIn(float left, float top, float w, float h) const {
  for (int i = 0; i < 10; ++i)
    if (touchDown[i] != 0 && touchX[i] > left && touchX[i] < left + w && touchY[i] > top &&
        touchY[i] < top + h)
      return true;
  return false;
}

bool MyApp::ListPointerIn(float left, float top, float w, float h) const {
  const float from = std::max(top, roomListTop), to = std::min(top + h, roomListBottom);
  return to > from && PointerIn(left, from, w, to - from);
}

void MyApp::RoomSelect() {
  PracticeState& s = practice;
  CLS2D(0.0f, 0.0f, 60.0f, 1.0f);
  const float mid = jscrw * 0.5f;

  // Which rooms are shown, row by row.
  int packs[kPacks] = {};
  int rows = 0;
  for (int pack = 1; pack <= kPacks; ++pack)
    if (PracticePackShown(pack)) packs[rows++] = pack;
  if (!PracticePackShown(s.cursor / kLevelsPerPack + 1)) s.cursor = 0;

  // Keys: the highlight moves along a row and from row to row; above the packs' rooms, the row
  // of generated rooms.
  GeneratedRooms& g = generated;
  KeepMadeRowFresh();
  const int row = PracticeRowOf(s.cursor), col = s.cursor % kLevelsPerPack;
  auto moveTo = [&](int r, int c) {
    s.cursor = PracticeState::RoomIndex(packs[r], c + 1);
    g.cursor = -1;
    TakeKeys();
    PlaySFX(Sound::MenuMove);
  };
  auto moveMade = [&](int slot) {
    g.cursor = slot;
    TakeKeys();
    PlaySFX(Sound::MenuMove);
  };
  if (keyLatch == 0 && g.cursor >= 0) {
    if (PlayKeyAll(Btn::Left, 1) && g.cursor > 0)
      moveMade(g.cursor - 1);
    else if (PlayKeyAll(Btn::Right, 1) && g.cursor < GeneratedRooms::kRowSlots - 1)
      moveMade(g.cursor + 1);
    else if (PlayKeyAll(Btn::Down, 1))
      moveTo(0, std::min(g.cursor, kLevelsPerPack - 1));
  } else if (keyLatch == 0 && PlayKeyAll(Btn::Up, 1) && row == 0) {
    moveMade(std::min(col, GeneratedRooms::kRowSlots - 1));
  } else if (keyLatch == 0) {
    if (PlayKeyAll(Btn::Left, 1) && (col > 0 || row > 0))
      moveTo(col > 0 ? row : row - 1, col > 0 ? col - 1 : kLevelsPerPack - 1);
    else if (PlayKeyAll(Btn::Right, 1) && (col < kLevelsPerPack - 1 || row < rows - 1))
      moveTo(col < kLevelsPerPack - 1 ? row : row + 1, col < kLevelsPerPack - 1 ? col + 1 : 0);
    else if (PlayKeyAll(Btn::Up, 1) && row > 0)
      moveTo(row - 1, col);
    else if (PlayKeyAll(Btn::Down, 1) && row < rows - 1)
      moveTo(row + 1, col);
  }

  // The header and footer take the lines their words need at this width.
  constexpr std::string_view kAbout =
      "any room you have reached: undo, redo, hints and your best against par";
  const int pack = s.cursor / kLevelsPerPack + 1, level = s.cursor % kLevelsPerPack + 1;
  std::string& about = practice.selectAbout;
  about.clear();
  for (const SolutionTable::Note& n : solutions.Notes())
    if (n.word == "proof" && n.pack == pack && n.level == level)
      about.assign("Proof: ").append(n.text);
  if (g.cursor >= 0) MadeRowAbout(about);
  char hint[200];
  if (g.cursor >= 0)
    std::snprintf(hint, sizeof hint,
                  "{arrows} move   {A} or click: play   Ctrl+C copy the code%s%s   {Back} back",
                  p().SharesLinks() ? "   Ctrl+L the link" : "",
                  EditorAvailable() ? "   {RoomEdit} edit" : "");
  else
    std::snprintf(hint, sizeof hint, "{arrows} move   {A} or click: play   {Back} back%s",
                  EditorAvailable()
                      ? "   {RoomEdit} edit a copy   {RoomNew} new room   {OwnPacks} your packs"
                      : "");
  // A touch screen names taps, and has a button for each of the keys.
  const bool touch = OnScreenControls == 1 && iCadeControls == 0;
  std::string_view buttons[5];
  int buttonCount = 0;
  if (touch) {
    const bool made = g.cursor >= 0;
    if (made && g.row[g.cursor].ready) buttons[buttonCount++] = "Copy code";
    if (made && g.row[g.cursor].ready && p().SharesLinks()) buttons[buttonCount++] = "Copy link";
    if (EditorAvailable()) {
      buttons[buttonCount++] = "Edit";
      if (!made) buttons[buttonCount++] = "New room";
      if (!made) buttons[buttonCount++] = "Your packs";
    }
    buttons[buttonCount++] = "Back";
  }
  const std::string_view keys =
      touch ? std::string_view("Tap a room to pick it, tap it again to play") : KeysKept(hint);
  SetSize(1.0f);
  const float textW = jscrw - 16.0f;
  const int aboutLines = WrappedLines(kAbout, textW);
  const int proofLines = std::max(2, WrappedLines(about, textW));
  const int keyLines = WrappedLines(keys, textW);
  const float listTop = kFirstRowTop + kSelectLine * static_cast<float>(aboutLines - 1);
  const float buttonsH =
      touch ? TouchRowHeight(buttons, buttonCount) + 6.0f + jscrh - TouchRowFloor() : 0.0f;
  const float footer =
      8.0f + kSelectLine * static_cast<float>(proofLines + keyLines) + 12.0f + buttonsH;

  // The highlighted row stays in view; a drag moves the list.
  const RoomGridShape shape = RoomGridShape::For(jscrw);
  const float packRow = kRow * static_cast<float>(shape.rowsPerPack);
  const int madeAcross = std::min(shape.across, GeneratedRooms::kRowSlots);
  const int madeLines = (GeneratedRooms::kRowSlots + madeAcross - 1) / madeAcross;
  const float madeRow = kRow * static_cast<float>(madeLines);  // the made rooms, above the packs
  const float view = jscrh - listTop - footer - 8.0f;
  const int lineOfPack = col / shape.across;
  const int madeLine = g.cursor >= 0 ? g.cursor / madeAcross : 0;
  const float cursorTop = g.cursor >= 0
                              ? static_cast<float>(madeLine) * kRow
                              : madeRow + static_cast<float>(PracticeRowOf(s.cursor)) * packRow +
                                    static_cast<float>(lineOfPack) * kRow;
  const float maxScroll = std::max(0.0f, madeRow + static_cast<float>(rows) * packRow - view);
  if (pointerDown > 0 && pointerLatch != 1 && std::abs(mouseY - prevMouseY) > 1) {
    PointerDrags();
    s.scrollTarget -= static_cast<float>(mouseY - prevMouseY);
  } else if (pointerLatch != 2) {
    if (cursorTop < s.scrollTarget) s.scrollTarget = cursorTop;
    if (cursorTop + kRow > s.scrollTarget + view) s.scrollTarget = cursorTop + kRow - view;
  }
  s.scrollTarget = std::clamp(s.scrollTarget, 0.0f, maxScroll);
  s.scroll -= (s.scroll - s.scrollTarget) * 0.25f;

  bool start = false;
  roomListTop = listTop - 8.0f;
  roomListBottom = jscrh - footer;
  if (listTop - s.scroll + madeRow >= listTop - 20.0f)
    MadeRowDraw(listTop - s.scroll, mid, shape.column, kThumbW, kThumbH, start, madeAcross, kRow);
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < kLevelsPerPack; ++c) {
      const int line = c / shape.across;
      const float top = listTop + madeRow + static_cast<float>(r) * packRow +
                        static_cast<float>(line) * kRow - s.scroll;
      if (top + kRow < listTop - 20.0f || top > jscrh - footer) continue;
      const int room = PracticeState::RoomIndex(packs[r], c + 1);
      const float left = shape.Left(c, mid);
      const bool lit = room == s.cursor && g.cursor < 0;
      if (lit) {
        SetCol(255.0f, 230.0f, 80.0f, 1.0f);
        Rect(left - 4.0f, top - 4.0f, kThumbW + 8.0f, kThumbH + 8.0f);
      }
      DrawRoomThumb(room, left, top);
      const PracticeBest& b = s.best[room];
      const SolutionTable::Room* sol = solutions.Find(packs[r], c + 1);
      char text[48], time[24];
      SetCol(255.0f, 255.0f, 255.0f, lit ? 1.0f : 0.8f);
      std::snprintf(text, sizeof text, "%d-%d", packs[r], c + 1);
      Text(left, top + kThumbH + 10.0f, text, 0.0f, 1.0f);
      SetCol(150.0f, 220.0f, 255.0f, lit ? 1.0f : 0.7f);
      if (sol != nullptr) std::snprintf(text, sizeof text, "par %d", MoveCount(sol->moves));
      Text(left + kThumbW, top + kThumbH + 10.0f, sol != nullptr ? text : "no clear", 2.0f, 1.0f);
      SetCol(255.0f, 240.0f, 140.0f, lit ? 1.0f : 0.7f);
      if (b.moves > 0)
        std::snprintf(text, sizeof text, "best %d  %s", b.moves, PracticeTimeText(b.frames, time));
      Text(left, top + kThumbH + 22.0f, b.moves > 0 ? text : "no best yet", 0.0f, 1.0f);
      if (pointerLatch == 0 && ListPointerIn(left, top, kThumbW, kThumbH + 28.0f)) {
        TakePointer();
        if (lit) {
          start = true;
          inputMethod = InputMethod::Pointer;
        } else {
          s.cursor = room;
          g.cursor = -1;
          PlaySFX(Sound::MenuMove);
        }
      }
    }
  }

  // Title and the line about the highlighted room, over the list.
  SetCol(0.0f, 0.0f, 60.0f, 1.0f);
  Rect(0.0f, 0.0f, jscrw, listTop - 8.0f);
  Rect(0.0f, jscrh - footer, jscrw, footer);
  SetCol(255.0f, 255.0f, 255.0f, 1.0f);
  SetSize(2.0f);
  Text(mid, 20.0f, "PRACTICE", 1.0f, 1.0f);
  SetSize(1.0f);
  SetCol(200.0f, 220.0f, 255.0f, 0.8f);
  TextWrapped(8.0f, 40.0f, kAbout, textW, kSelectLine, aboutLines, 1.0f);
  SetCol(255.0f, 200.0f, 150.0f, 1.0f);
  const float footTop = jscrh - footer + 8.0f + kSelectLine * 0.5f;
  TextWrapped(8.0f, footTop, about, textW, kSelectLine, proofLines, 1.0f);
  SetCol(200.0f, 220.0f, 255.0f, 0.8f);
  TextWrapped(8.0f, footTop + kSelectLine * static_cast<float>(proofLines), keys, textW,
              kSelectLine, keyLines, 1.0f);
  const int tap =
      touch ? TouchRow(buttons, buttonCount, TouchRowFloor() - TouchRowHeight(buttons, buttonCount))
            : -1;
  const std::string_view tapped = tap >= 0 ? buttons[tap] : std::string_view();

  if (keyLatch == 0 && (PlayKeyAll(Btn::A, 1) || PlayKeyAll(Btn::B, 1) || PlayKeyAll(Btn::X, 1))) {
    start = true;
    ChooseInputMethod();
  }
  if (start) {
    TakeInput();
    PlaySFX(Sound::Confirm);
    if (g.cursor >= 0)
      PlayMadeSlot(g.cursor);
    else
      StartPractice(pack, level);
    return;
  }
  // The highlighted room's code, or its link where links are shared, as the editor copies them.
  if (g.cursor >= 0 && g.row[g.cursor].ready && iCadeControls == 0) {
    const std::string& code = g.row[g.cursor].room.code;
    const bool chord = p().KeyDown(Key::Control) != 0;
    if (tapped == "Copy code" || (chord && p().KeyHit(Key::Letter('C')) != 0)) {
      p().SetClipboardText(code);
      PlaySFX(Sound::Confirm);
    } else if (p().SharesLinks() &&
               (tapped == "Copy link" || (chord && p().KeyHit(Key::Letter('L')) != 0))) {
      p().SetClipboardText(p().ShareLink(code));
      PlaySFX(Sound::Confirm);
    }
  }
  if (iCadeControls == 0 && EditorAvailable()) {
    const bool copy = ActionHit(Bind::RoomEdit, 0) || tapped == "Edit";
    const bool fresh = ActionHit(Bind::RoomNew, 0) || tapped == "New room";
    if (copy || fresh) {
      const bool made = g.cursor >= 0 && g.row[g.cursor].ready;
      if (g.cursor >= 0 && !made && !fresh) return;  // nothing to copy yet
      const RoomGrid grid =
          made ? RoomGrid::FromText(g.row[g.cursor].room.grid) : RoomGrid::OfTable(pack, level);
      OpenEditorFromRoomSelect(fresh ? nullptr : &grid);
      return;
    }
    if (ActionHit(Bind::OwnPacks, 0) || tapped == "Your packs") {
      OpenOwnPacks();
      return;
    }
  }
  if ((keyLatch == 0 && pointerLatch == 0 && PlayKeyAll(Btn::Back, 1)) || tapped == "Back") {
    TakeInput();
    PlaySFX(Sound::MenuMove);
    screenMode = ScreenMode::MainMenu;
    menuSlide = -32;
  }
}
