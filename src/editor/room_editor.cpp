// The room editor: the 25 x 18 grid in its wall frame, a palette of every tile, painting with the
// pointer or a cursor, undo and redo, test play, the solver's check in the background, the share
// code through the clipboard, and five rooms of one's own saved as a pack in the user data folder.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/my_app.h"
#include "editor/editor_layout.h"
#include "editor/room_code.h"
#include "editor/solver_link.h"
#include "levels/solutions.h"

namespace {

// The palette in order, each entry the tile's own character.
constexpr char kPalette[] = "01SABCDEFGHIJabcdefghij";
constexpr int kTiles = EditorLayout::kTiles;
// Positions the check searches per update: about 2 ms here (1.5 us a position), far within a frame.
constexpr int kSlice = 1500;

enum Verdict { kNone = 0, kSearching = 1, kClearable = 2, kDead = 3, kUndecided = 4 };

enum ButtonId {
  kTest,
  kCheck,
  kWatch,
  kUndo,
  kRedo,
  kCopy,
  kPaste,
  kSave,
  kSlot,
  kPlay,
  kBack,
  kLink,  // shown where the platform shares links (a page)
  kNew
};
struct EditorButton {
  const char* label;
  int action;         // Bind::Action of its key, or -1 for a Ctrl chord
  const char* chord;  // the chord's own text ("^C") when action is -1
};
constexpr EditorButton kEditorButtons[] = {
    {"Test", Bind::EditTest, ""},
    {"Check", Bind::EditCheck, ""},
    {"Watch", Bind::EditWatch, ""},
    {"Undo", Bind::EditUndo, ""},
    {"Redo", Bind::EditRedo, ""},
    {"Copy", -1, "^C"},
    {"Paste", -1, "^V"},
    {"Save", -1, "^S"},
    {"Room", Bind::EditSlot, ""},
    {"Play pack", Bind::EditPlay, ""},
    {"Back", Bind::Back, ""},
    {"Link", -1, "^L"},
};
// Back is read as the virtual button, not among the editor's own keys.
bool OwnKey(const EditorButton& b) { return b.action >= 0 && b.action != Bind::Back; }
// The order the buttons are laid out in.
constexpr int kButtonOrder[] = {kTest, kCheck, kWatch, kUndo, kRedo, kLink,
                                kCopy, kPaste, kSave,  kSlot, kPlay, kBack};
constexpr std::string_view kPointerHelp = "Click and drag to paint with the pointer";

// Link shows only where the platform shares links (a page).
bool Shown(const Platform& platform, int button) {
  return button != kLink || platform.SharesLinks();
}

// True for the outer ring of cells. What is left to paint is columns 1 to 23 and rows 1 to 16.
bool Frame(int cell) {
  const int c = cell % room::kCols, r = cell / room::kCols;
  return c == 0 || r == 0 || c == room::kCols - 1 || r == room::kRows - 1;
}

float CellX(const EditorLayout& l, int cell) {
  return l.gridX + l.cell * static_cast<float>(cell % room::kCols);
}
float CellY(const EditorLayout& l, int cell) {
  const int row = cell / room::kCols;
  return l.gridY + l.cell * static_cast<float>(row);
}

void Title(const MyApp& app, char (&out)[96]) {
  std::snprintf(out, sizeof out, "Room editor - room %d of %s", app.editorSlot,
                app.editorPackName.c_str());
}

// The keys' line, with the keys as bound (kept: drawn every update); a touch screen's instead.
std::string_view HelpLine(const MyApp& app) {
  if (app.OnScreenControls == 1) return "Pick a tile, paint by finger";
  return app.KeysKept(
      "Keys: {EditArrows} move, {EditPaint} paints, {EditNextTile} or typing 0 1 S A-J a-j picks");
}

// The editor's layout for the picture's present shape, texts measured at size 1: on a touch
// screen, clear of the on-screen pad (above it, or between its arrows and its buttons, whichever
// leaves the bigger grid).
EditorLayout LayOut(MyApp& app) {
  char title[96];
  Title(app, title);
  int ids[EditorLayout::kMaxButtons];
  int count = 0;
  for (int id : kButtonOrder)
    if (Shown(app.p(), id)) ids[count++] = id;
  app.SetSize(1.0f);
  const std::string_view help = HelpLine(app);
  const EditorTexts texts{title, {help, app.OnScreenControls == 1 ? "" : kPointerHelp}};
  if (app.OnScreenControls != 1 || app.iCadeControls != 0)
    return LayOutEditor(app, app.jscrw, app.jscrh, texts, ids, count);
  const PadBounds pad = app.PadArea();
  EditorLayout above = LayOutEditor(app, app.jscrw, pad.top - 4.0f, texts, ids, count);
  const float left = pad.arrowsRight + 4.0f, right = pad.buttonsLeft - 4.0f;
  if (right - left < 200.0f) return above;
  EditorLayout between = LayOutEditor(app, right - left, app.jscrh, texts, ids, count);
  between.ShiftX(left);
  const bool betterBetween = between.fits && (!above.fits || between.cell > above.cell);
  return betterBetween ? between : above;
}

bool Inside(int px, int py, const LayoutBox& box) {
  return box.Holds(static_cast<float>(px), static_cast<float>(py));
}

// strchr also finds the closing NUL of the string, so '\0' is ruled out by hand; otherwise it
// would give 23, one past the last tile.
int PaletteIndex(char c) {
  const char* at = std::strchr(kPalette, c);
  return (c != '\0' && at != nullptr) ? static_cast<int>(at - kPalette) : -1;
}

// Draws one tile character centred on (x, y) at the given cell size; a wall as the game shades it
// (wallFrame: 10 open above, 5 open beside or below, 0 closed in and drawn dim).
void DrawTile(MyApp& app, char c, float x, float y, float size, int wallFrame = 10) {
  // An empty cell draws nothing, so the floor or swatch square the caller drew first shows
  // through.
  if (c == '0') return;
  if (c == '1' && wallFrame == 0) {
    app.SetSize(1.0f);
    app.SetCol(70.0f, 56.0f, 48.0f, 1.0f);
    app.Rect(x - size * 0.5f, y - size * 0.5f, size, size);
    // The dim colour is put back to white, since the images drawn next take the current colour and
    // would be tinted by it.
    app.SetCol(255.0f, 255.0f, 255.0f, 1.0f);
    return;
  }
  if (c == 'S') {
    app.SetSize(size / 48.0f);
    app.DrawImg(Image::Gobbo, x, y, 0.0f);
    return;
  }
  app.SetSize(size / 32.0f);
  if (c == '1') app.DrawImg(Image::Gfx, x, y, static_cast<float>(wallFrame));
  if (c >= 'A' && c <= 'J') app.DrawImg(Image::Gfx, x, y, static_cast<float>(30 + (c - 'A')));
  if (c >= 'a' && c <= 'j') app.DrawImg(Image::Gfx, x, y, static_cast<float>(40 + (c - 'a')));
}

}  // namespace

void MyApp::OpenEditor(const std::string& grid) {
  // Every caller hands a grid it has read; anything else starts an empty room.
  const bool fits = grid.size() == static_cast<size_t>(room::kCells) &&
                    std::all_of(grid.begin(), grid.end(), room::IsTileChar);
  editorGrid = fits ? grid : room::EmptyRoom();
  editorPackFile = "packs/my-rooms.pack";
  editorPackName = "My rooms";
  editorSlot = 1;
  screenMode = ScreenMode::Editor;
  editorCursor = room::kCols + 1;
  editorStroke = 0;
  editorUndoCount = editorRedoCount = 0;
  editorPositions = editorMoves = 0;
  EditorForgetCheck();
  editorLine = "Paint the room, then check it";
  EditorTakeDraft();
  TakeInput();
  p().SetKeyboardEnabled(true);
}

bool MyApp::EditorAvailable() const { return true; }

void MyApp::OpenEditorFromRoomSelect(const RoomGrid* copyOf) {
  OpenEditor(copyOf != nullptr ? copyOf->Text() : room::EmptyRoom());
  editorFromSelect = 1;
}

void MyApp::EditorLeave() {
  EditorKeepDraft();
  editorSearch.reset();
  editorVerdict = kNone;
  p().SetKeyboardEnabled(false);
  screenMode = ScreenMode::MainMenu;
  if (editorFromSelect != 0) OpenRoomSelect();
  editorFromSelect = 0;
  TakeInput();
  PlaySFX(Sound::Confirm);
}

int MyApp::Editor() {
  // A focus change opens the pause panel of modes from play up, and turns typing off.
  if (pauseOpen != 0) {
    pauseOpen = pauseDir = 0;
    p().SetKeyboardEnabled(true);
  }
  const EditorLayout layout = LayOut(*this);
  // Where the grid is this frame, for a dump (a page's test paints by finger there).
  editorGridX = layout.gridX;
  editorGridY = layout.gridY;
  editorCell = layout.cell;
  EditorInput(layout);
  if (screenMode != ScreenMode::Editor) return 0;
  EditorCheckStep();
  EditorDraw(layout);
  return 0;
}

namespace {

// Keeps `grid` on top of a stack of at most kUndoDepth grids, dropping the oldest when it is full.
void KeepGrid(char (*stack)[450], int& count, const std::string& grid) {
  // A full stack moves down by one grid, so the oldest is lost and the newest lands in the last
  // place. The ranges overlap, which is why this is memmove. The entries are 450 bare characters
  // with no NUL, and `grid` must have that length.
  if (count == MyApp::kUndoDepth) {
    std::memmove(stack[0], stack[1], sizeof stack[0] * (MyApp::kUndoDepth - 1));
    count -= 1;
  }
  std::memcpy(stack[count++], grid.data(), room::kCells);
}

}  // namespace

// The grid is no longer the one checked: its verdict and solution go.
void MyApp::EditorForgetCheck() {
  editorVerdict = kNone;
  editorSearch.reset();
  ownMoves.clear();
}

// Call this before altering editorGrid, because it stores the grid as it stands for undo. A new
// change also empties the redo stack, whose grids followed from a state that is now left behind.
void MyApp::EditorChange() {
  KeepGrid(editorUndo, editorUndoCount, editorGrid);
  editorRedoCount = 0;
  editorChanges += 1;
  EditorForgetCheck();
}

// Undo and redo are one move in opposite directions: the current grid goes onto one stack and the
// top of the other becomes the grid. With 3 undo entries and 0 redo entries, an undo stores the
// grid in redo[0], takes undo[2] and leaves the counts at 2 and 1.
void MyApp::EditorUndo(bool redo) {
  char(*from)[450] = redo ? editorRedo : editorUndo;
  char(*to)[450] = redo ? editorUndo : editorRedo;
  int& fromCount = redo ? editorRedoCount : editorUndoCount;
  int& toCount = redo ? editorUndoCount : editorRedoCount;
  if (fromCount == 0) {
    editorLine = redo ? "Nothing to redo" : "Nothing to undo";
    return;
  }
  KeepGrid(to, toCount, editorGrid);
  // The length is given because stack entries have no NUL to end them.
  editorGrid.assign(from[--fromCount], room::kCells);
  EditorForgetCheck();
  editorLine = redo ? "Redone" : "Undone";
}

// editorStroke is 0 outside a stroke, 1 for a stroke that has changed nothing yet and 2 once it
// has. The history entry is made at the first real change, so a click on a cell that already holds
// the tile adds no undo step.
void MyApp::EditorPaint(int cell, int tile) {
  // Refusing frame cells here keeps the wall closed for pointer and cursor alike, so callers may
  // pass any cell of a drag without testing it.
  if (cell < 0 || cell >= room::kCells || Frame(cell) || tile < 0 || tile >= kTiles) return;
  const char c = kPalette[tile];
  if (editorGrid[cell] == c) return;
  if (editorStroke != 2) EditorChange();  // a stroke of the pointer is one step of the history
  if (editorStroke == 1) editorStroke = 2;
  // ReadRoom refuses a room with two start cells, so the old one becomes floor. This must come
  // before the cell is written, or the new start would be wiped too.
  if (c == 'S') std::replace(editorGrid.begin(), editorGrid.end(), 'S', '0');  // one start
  editorGrid[cell] = c;
}

void MyApp::EditorInput(const EditorLayout& layout) {
  Platform& pf = p();
  const bool ctrl = pf.KeyDown(Key::Control) != 0;

  if (PlayKeyAll(Btn::Back, 0) != 0 && keyLatch == 0) {
    TakeKeys();
    EditorLeave();
    return;
  }

  // Typed tile characters pick from the palette.
  for (int c = pf.GetChar(); c != 0; c = pf.GetChar()) {
    const int tile = c > 0 && c < 128 && !ctrl ? PaletteIndex(static_cast<char>(c)) : -1;
    if (tile >= 0) editorTile = tile;
  }

  // The cursor: arrows or a pad's d-pad; Space, Enter or pad A paints.
  const int col = editorCursor % room::kCols, row = editorCursor / room::kCols;
  int dc = 0, dr = 0;
  if (ActionHit(Bind::EditLeft, 4)) dc = -1;
  if (ActionHit(Bind::EditRight, 4)) dc = 1;
  if (ActionHit(Bind::EditUp, 4)) dr = -1;
  if (ActionHit(Bind::EditDown, 4)) dr = 1;
  if (dc != 0 || dr != 0) {
    editorCursor = std::clamp(row + dr, 1, room::kRows - 2) * room::kCols +
                   std::clamp(col + dc, 1, room::kCols - 2);
  }
  if (ActionHit(Bind::EditPaint, 4)) {
    editorStroke = 0;
    EditorPaint(editorCursor, editorTile);
  }
  if (ActionHit(Bind::EditNextTile, 4))
    editorTile =
        (editorTile + (ActionHitWith(Bind::EditNextTile, Key::Shift) ? kTiles - 1 : 1)) % kTiles;
  if (ActionHit(Bind::EditPrevTile, 4)) editorTile = (editorTile + kTiles - 1) % kTiles;

  int command = -1;
  // The Ctrl chords, each letter read with the Control it was pressed with, however fast the
  // chord was typed. While Control is down, or a chord came, the plain keys do nothing.
  constexpr struct {
    char letter;
    int command;
  } kChords[] = {{'Z', kUndo}, {'Y', kRedo}, {'C', kCopy}, {'V', kPaste},
                 {'S', kSave}, {'N', kNew},  {'L', kLink}};
  bool chorded = ctrl;
  for (const auto& c : kChords) {
    if (pf.KeyHitWith(Key::Letter(c.letter), Key::Control)) {
      command = c.command;
      chorded = true;
    }
  }
  if (!chorded) {
    for (const EditorButton& b : kEditorButtons)
      if (OwnKey(b) && ActionHit(b.action, 4) && !ActionHitWith(b.action, Key::Control))
        command = int(&b - kEditorButtons);
  }

  // The pointer: strokes on the grid, a click on the palette or a button. Where no mouse button
  // is down, a finger is the pointer, unless it is on the on-screen pad.
  int touch = 0;  // the first finger down (slot 0 is the mouse's)
  for (int i = 1; i < static_cast<int>(std::size(touchDown)) && touch == 0; ++i)
    if (touchDown[i] != 0) touch = i;
  const bool finger = !p().KeyDown(Key::Mouse) && touch > 0;
  const int pointerX = finger ? touchX[touch] : mouseX, pointerY = finger ? touchY[touch] : mouseY;
  const bool onPad = finger && OnPad(float(pointerX), float(pointerY));
  if (pointerDown == 0 || onPad) editorStroke = 0;
  if (pointerDown != 0 && !onPad) {
    const LayoutBox grid{layout.gridX, layout.gridY, layout.GridW(), layout.GridH()};
    if (Inside(pointerX, pointerY, grid) && (editorStroke != 0 || pointerLatch == 0)) {
      const int col =
          std::clamp(static_cast<int>((static_cast<float>(pointerX) - grid.x) / layout.cell), 0,
                     room::kCols - 1);
      const int row =
          std::clamp(static_cast<int>((static_cast<float>(pointerY) - grid.y) / layout.cell), 0,
                     room::kRows - 1);
      const int cell = row * room::kCols + col;
      if (editorStroke == 0) {
        editorStroke = 1;
        editorStrokeCell = cell;
      }
      TakePointer();
      // Every cell on the way from the last one: a quick drag leaves no gaps.
      const int c0 = editorStrokeCell % room::kCols, r0 = editorStrokeCell / room::kCols;
      const int c1 = cell % room::kCols, r1 = cell / room::kCols;
      const int steps = std::max(std::abs(c1 - c0), std::abs(r1 - r0));
      for (int s = 1; s <= steps; ++s)
        EditorPaint((r0 + (r1 - r0) * s / steps) * room::kCols + c0 + (c1 - c0) * s / steps,
                    editorTile);
      EditorPaint(cell, editorTile);
      editorStrokeCell = cell;
      editorCursor = Frame(cell) ? editorCursor : cell;
    } else if (pointerLatch == 0) {
      for (int t = 0; t < kTiles; ++t)
        if (Inside(pointerX, pointerY, layout.swatches[t])) editorTile = t;
      for (int b = 0; b < layout.buttons; ++b)
        if (Inside(pointerX, pointerY, layout.buttonBoxes[b])) command = layout.buttonIds[b];
      TakePointer();
    }
  }

  switch (command) {
    case kTest:
    case kWatch:
      EditorTestPlay(command == kWatch);
      break;
    case kCheck:
      EditorCheck();
      break;
    case kUndo:
    case kRedo:
      EditorUndo(command == kRedo);
      break;
    case kCopy:
      EditorCopy();
      break;
    case kPaste:
      EditorPaste();
      break;
    case kLink:
      EditorLink();
      break;
    case kSave:
      EditorSave();
      break;
    case kSlot:
      EditorSlot(editorSlot % room::kPackRooms + 1);
      break;
    case kPlay: {
      std::string error;
      const std::string text = p().LoadUserFile(editorPackFile);
      if (text.empty()) {
        editorLine = "Save a room first: the pack is not there yet";
      } else if (!StartWith(Start::Pack, text, editorPackFile, error)) {
        editorLine = error;
      } else {
        // The editor stays as it is under the run, and comes back when the run is over.
        ownStart = 0;
        editorRun = 1;
        p().SetKeyboardEnabled(false);
        StartOwnRun(ownRooms);
      }
      break;
    }
    case kBack:
      EditorLeave();
      break;
    case kNew:
      EditorChange();
      editorGrid = room::EmptyRoom();
      editorLine = "A new empty room";
      break;
    default:
      break;
  }
}

// Watching needs the kClearable verdict because ownMoves holds a solution only after such a check.
// The grid is handed over as the single room of the own pack, and editorTesting tells a watched
// solution (2) from a test by hand (1).
void MyApp::EditorTestPlay(bool watch) {
  if (watch && editorVerdict != kClearable) {
    editorLine = "Check the room first: there is no solution to watch yet";
    return;
  }
  if (room::StartCell(editorGrid) < 0) {
    editorLine = "The room needs a start cell or an empty cell to play";
    return;
  }
  ownGrids[0] = editorGrid;
  ownRooms = 1;
  ownPackKey.clear();
  ownPackName.clear();
  editorTesting = watch ? 2 : 1;
  StartPack(kOwnPack, pointerDown != 0);
}

void MyApp::EditorCheck() {
  editorSearch.reset();
  if (room::StartCell(editorGrid) < 0) {
    editorLine = "The room needs a start cell or an empty cell to play";
    return;
  }
  ownGrids[0] = editorGrid;
  ownRooms = 1;
  const int keepPack = packNumber;
  packNumber = kOwnPack;
  GetLevel(kOwnPack, 1);
  packNumber = keepPack;
  solver::Position from;
  if (!room::SettledPosition(*this, from)) {
    editorVerdict = kUndecided;
    editorLine = "The room cannot be checked";
    return;
  }
  editorPositions = editorMoves = 0;
  ownMoves.clear();
  if (solver::BlocksLeft(from.tiles.data(), from.held) == 0) {
    editorVerdict = kClearable;
    editorLine = "The room has no block: it is clear as it starts";
    return;
  }
  if (solver::LonelyColour(from)) {
    editorVerdict = kDead;
    const std::vector<std::string> notes = room::RoomNotes(editorGrid);
    editorLine = notes.empty() ? "A colour has fewer than three blocks" : notes.back();
    return;
  }
  // A room of the game's table has its par: its recorded clear is the verdict.
  if (const SolutionTable::Room* known = TableClear(editorGrid)) {
    EditorClearable(known->moves);
    return;
  }
  editorSearch.reset(new solver::Search());
  editorSearch->Start(from, room::kCheckBudget);
  editorVerdict = kSearching;
  editorLine = "Checking...";
}

void MyApp::EditorCheckStep() {
  if (editorVerdict != kSearching || !editorSearch) return;
  const solver::Search::Verdict v = editorSearch->Step(kSlice);
  editorPositions = static_cast<int>(editorSearch->positions());
  if (v == solver::Search::Verdict::Searching) return;
  if (v == solver::Search::Verdict::Clearable) {
    EditorClearable(editorSearch->moves());
  } else {
    editorVerdict = v == solver::Search::Verdict::Dead ? kDead : kUndecided;
    editorLine = "";
  }
  editorSearch.reset();
}

void MyApp::EditorClearable(const std::vector<std::string>& moves) {
  editorVerdict = kClearable;
  ownMoves = moves;
  editorMoves = MoveCount(ownMoves);
  editorLine =
      OnScreenControls == 1 ? "Watch shows the solution" : "W (or Watch) shows the solution";
}

void MyApp::EditorCopy() {
  const std::string code = room::ShareCode(editorGrid);
  p().SetClipboardText(code);
  editorLine = "Code copied to the clipboard";
}

void MyApp::EditorLink() {
  if (!p().SharesLinks()) {
    editorLine = "Links are for the browser build: Ctrl+C copies the code";
    return;
  }
  p().SetClipboardText(p().ShareLink(room::ShareCode(editorGrid)));
  editorLine = "Link to this room copied to the clipboard";
}

void MyApp::EditorPaste() {
  room::Room r;
  std::string error;
  if (!room::ReadRoom(p().GetClipboardText(), r, error)) {
    editorLine = "Not pasted: " + error;
    return;
  }
  // Reached only once ReadRoom has succeeded, so a bad clipboard leaves the grid, the history and
  // the verdict untouched.
  EditorChange();
  editorGrid = r.grid;
  editorLine = r.notes.empty() ? "Room pasted" : "Pasted; " + r.notes.front();
}

void MyApp::EditorSave() {
  room::RoomPack pack;
  std::string damaged, error;
  // Into what the file holds at this moment, under the lock: the rooms another copy saved into
  // it stay, and so do its comments and blank lines.
  const auto intoPack = [&](const std::string& text) {
    if (text.empty()) {
      pack.name = editorPackName;
      for (std::string& g : pack.rooms) g = room::EmptyRoom();
      pack.rooms[editorSlot - 1] = editorGrid;
      return room::PackText(pack);
    }
    // Never saved over: whatever is in the file stays for its owner to mend.
    if (!room::ReadPack(text, editorPackFile, pack, damaged)) return text;
    return room::ReplaceRoom(text, editorSlot - 1, editorGrid);
  };
  const bool saved = p().UpdateUserFile(editorPackFile, intoPack, error);
  if (!damaged.empty()) {
    editorLine = "Not saved, the pack file is damaged: " + damaged;
    return;
  }
  if (!saved) {
    editorLine = "Not saved: " + error;
    return;
  }
  editorKept = editorGrid;
  EditorDropDraft();
  editorLine = "Saved as room " + std::to_string(editorSlot) + " of " + pack.name + " (" +
               editorPackFile + ")";
}

void MyApp::EditorSlot(int slot) {
  EditorKeepDraft();  // the room on view, when not saved, is not lost by showing another
  editorSlot = slot;
  room::RoomPack pack;
  std::string error;
  const std::string text = p().LoadUserFile(editorPackFile);
  if (!text.empty() && room::ReadPack(text, editorPackFile, pack, error)) {
    EditorChange();
    editorGrid = editorKept = pack.rooms[slot - 1];
    editorLine = "Room " + std::to_string(slot) + " of " + pack.name;
  } else {
    editorLine = "Room " + std::to_string(slot) + ": Save puts this room there";
  }
}

void MyApp::EditorDraw(const EditorLayout& layout) {
  CLS2D(20.0f, 24.0f, 40.0f, 1.0f);
  char line[96];
  SetSize(1.0f);
  SetCol(255.0f, 255.0f, 255.0f, 1.0f);
  Title(*this, line);
  TextWrapped(layout.titleX, layout.titleY, line, layout.titleW, layout.lineH, layout.titleLines);

  // The grid: a floor, the tiles, the cursor.
  const float cell = layout.cell;
  SetCol(40.0f, 44.0f, 70.0f, 1.0f);
  Rect(layout.gridX, layout.gridY, layout.GridW(), layout.GridH());
  SetCol(255.0f, 255.0f, 255.0f, 1.0f);
  auto open = [this](int col, int row) {
    return col >= 0 && row >= 0 && col < room::kCols && row < room::kRows &&
           editorGrid[row * room::kCols + col] != '1';
  };
  for (int i = 0; i < room::kCells; ++i) {
    const int col = i % room::kCols, row = i / room::kCols;
    const int wall = open(col, row - 1)                                               ? 10
                     : open(col - 1, row) || open(col + 1, row) || open(col, row + 1) ? 5
                                                                                      : 0;
    DrawTile(*this, editorGrid[i], CellX(layout, i) + cell * 0.5f, CellY(layout, i) + cell * 0.5f,
             cell, wall);
  }
  SetSize(1.0f);
  SetCol(255.0f, 230.0f, 60.0f, 0.9f);
  const float cx = CellX(layout, editorCursor), cy = CellY(layout, editorCursor);
  const float edge = std::max(1.0f, cell / 8.0f);
  Rect(cx, cy, cell, edge);
  Rect(cx, cy + cell - edge, cell, edge);
  Rect(cx, cy, edge, cell);
  Rect(cx + cell - edge, cy, edge, cell);

  // The palette, each tile with its character; the chosen one framed.
  for (int t = 0; t < kTiles; ++t) {
    const LayoutBox& box = layout.swatches[t];
    const float x = box.x + 11.0f, y = box.y + box.h * 0.5f;
    SetSize(1.0f);
    if (t == editorTile) {
      SetCol(255.0f, 230.0f, 60.0f, 1.0f);
      Rect(box.x, box.y, box.w - 2.0f, box.h);
    }
    SetCol(40.0f, 44.0f, 70.0f, 1.0f);
    Rect(x - 9.0f, y - 9.0f, 18.0f, 18.0f);
    SetCol(255.0f, 255.0f, 255.0f, 1.0f);
    DrawTile(*this, kPalette[t], x, y, 16.0f);
    SetSize(1.0f);
    if (layout.touch) continue;  // no typing on a touch screen: the tiles alone
    const float ink = t == editorTile ? 30.0f : 255.0f;  // dark on the chosen one's frame
    SetCol(ink, ink, ink, 1.0f);
    const char symbol[2] = {kPalette[t], '\0'};
    Text(x + 8.0f, y, symbol, 0.0f, 1.0f);
  }

  for (int b = 0; b < layout.buttons; ++b) {
    const LayoutBox& box = layout.buttonBoxes[b];
    const EditorButton& button = kEditorButtons[layout.buttonIds[b]];
    SetSize(1.0f);
    SetCol(0.0f, 90.0f, 160.0f, 0.8f);
    Rect(box.x, box.y, box.w, box.h);
    SetCol(255.0f, 255.0f, 255.0f, 1.0f);
    // The key beside the name where it fits (narrow windows, long key names: the name alone).
    // Into a buffer: a key's name is short enough to build no string of its own.
    char full[64];
    std::snprintf(full, sizeof full, "%s  %s", button.label,
                  button.action >= 0 ? bindings.KeyName(button.action).c_str() : button.chord);
    const bool fits = !layout.compact && TextSpan(full) <= box.w;
    Text(box.x + box.w * 0.5f, box.y + box.h * 0.5f, fits ? std::string_view(full) : button.label,
         1.0f, 1.0f);
  }

  // The verdict and the last word.
  SetSize(1.0f);
  switch (editorVerdict) {
    case kSearching:
      SetCol(255.0f, 255.0f, 150.0f, 1.0f);
      std::snprintf(line, sizeof line, "Checking: %d positions so far", editorPositions);
      break;
    case kClearable:
      SetCol(100.0f, 255.0f, 100.0f, 1.0f);
      std::snprintf(line, sizeof line, "Clearable in %d moves", editorMoves);
      break;
    case kDead:
      SetCol(255.0f, 100.0f, 100.0f, 1.0f);
      std::snprintf(line, sizeof line, "Cannot be cleared: %d positions searched", editorPositions);
      break;
    case kUndecided:
      SetCol(255.0f, 180.0f, 100.0f, 1.0f);
      std::snprintf(line, sizeof line, "Not decided within %d positions", editorPositions);
      break;
    default:
      SetCol(180.0f, 180.0f, 200.0f, 1.0f);
      std::snprintf(line, sizeof line, "Not checked yet");
      break;
  }
  // Each text keeps the lines the layout gave it, so nothing below moves as the words change.
  const float lh = layout.lineH, x = layout.textX, w = layout.textW;
  float y = layout.textY + lh * 0.5f;
  auto lines = [&](std::string_view text, int count) {
    TextWrapped(x, y, text, w, lh, count);
    y += lh * static_cast<float>(count);
  };
  lines(line, layout.verdictLines);
  SetCol(200.0f, 220.0f, 255.0f, 1.0f);
  lines(editorLine, layout.saidLines);
  SetCol(150.0f, 150.0f, 180.0f, 1.0f);
  const std::string_view help = HelpLine(*this);
  lines(help, layout.helpLines[0]);
  lines(kPointerHelp, layout.helpLines[1]);
}
