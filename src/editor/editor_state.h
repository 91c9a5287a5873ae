// The state of rooms of one's own: a run of them, the room editor, the list of one's own packs.
// MyApp is an EditorState; the methods are in the files of src/editor/. Its fields are dumped only
// once rooms of one's own are used, so that the dumps of the game's own runs stay as they were.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/scalar_list.h"

namespace solver {
class Search;
}

#define EDITOR_SCALARS(X)     \
  X(int, ownStart, 0)         \
  X(int, ownRooms, 0)         \
  X(int, editorCursor, 0)     \
  X(int, editorTile, 1)       \
  X(int, editorStroke, 0)     \
  X(int, editorStrokeCell, 0) \
  X(int, editorTesting, 0)    \
  X(int, editorVerdict, 0)    \
  X(int, editorPositions, 0)  \
  X(int, editorMoves, 0)      \
  X(int, editorUndoCount, 0)  \
  X(int, editorRedoCount, 0)  \
  X(int, editorSlot, 1)       \
  X(int, editorFromSelect, 0) \
  X(int, ownPackCursor, 0)    \
  X(int, ownPackTop, 0)       \
  X(int, editorChanges, 0)    \
  X(int, editorRun, 0)        \
  X(float, editorGridX, 0.0f) \
  X(float, editorGridY, 0.0f) \
  X(float, editorCell, 0.0f)

struct EditorState {
  // A run of rooms of one's own plays as "pack" kOwnPack: ownGrids[0 .. ownRooms - 1]. Far
  // above the table's packs (1 to kPacks), so that a pack added to the table never takes it; the
  // number is in no saved file (own packs' results go by the pack's key).
  static constexpr int kOwnPack = 100;
  static constexpr int kUndoDepth = 64;

  EDITOR_SCALARS(SCALAR_DECLARE)
  std::string ownGrids[5];
  std::string ownPackName;
  std::string ownPackKey;             // the results' key: the CRC-32 of the pack's rooms
  std::string ownPackLeftOut;         // which empty rooms the run leaves out, if any
  std::string ownPacksLine;           // what the list of one's own packs says last
  std::vector<std::string> ownMoves;  // the solver's solution of the own room, for H
  int ownBest[10] = {};               // the pack's ten best results (rooms cleared)
  std::vector<std::pair<std::string, int>> ownPending;  // (pack key, rooms cleared), oldest first
  std::string editorGrid;                               // the room being edited, 450 characters
  std::string editorLine;                               // what the editor says last
  std::string editorKept;  // the grid as opened or last saved: the rest is unsaved
  std::string editorPackFile = "packs/my-rooms.pack";  // the pack Save writes into
  std::string editorPackName = "My rooms";
  struct OwnPackEntry {
    std::string file, name, problem;  // problem: why it cannot be played, empty when it can
    int best = 0;
    int rooms = 0;  // the rooms a run of it plays: those with blocks
  };
  std::vector<OwnPackEntry> ownPackList;  // the packs of the user data folder, read on opening
  char editorUndo[kUndoDepth][450] = {};
  char editorRedo[kUndoDepth][450] = {};
  struct SearchEnd {
    void operator()(solver::Search* search) const;
  };
  std::unique_ptr<solver::Search, SearchEnd> editorSearch;  // the check running in the background

  // A run of one's own rooms was played, or the editor or the list of packs opened.
  bool OwnRoomsUsed() const { return ownRooms > 0 || !editorGrid.empty() || !ownPackList.empty(); }
  void DumpEditor(std::string& out) const { EDITOR_SCALARS(SCALAR_DUMP) }
  void DumpEditorTexts(std::string& out) const {
    out.append("editorGrid=" + editorGrid + "\n");  // the room in the editor, 450 characters
    out.append("editorLine=" + editorLine + "\n");
  }
};
