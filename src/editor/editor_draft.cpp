// The room being edited is never lost: leaving the editor, losing the window's focus, hiding or
// closing the page, or quitting with a room not saved keeps it as a draft beside the saved game,
// and the editor brings the draft back the next time it opens.
#include <string>

#include "app/my_app.h"
#include "app/screen_mode.h"
#include "editor/room_code.h"

namespace {

constexpr const char* kDraftFile = "editor-draft.txt";

}  // namespace

bool MyApp::EditorUnsaved() const {
  const bool editing = screenMode == ScreenMode::Editor || editorTesting != 0 || editorRun != 0;
  // A fresh empty room holds no work; neither does one as it was opened or last saved.
  return editing && editorGrid.size() == static_cast<size_t>(room::kCells) &&
         editorGrid != editorKept && editorGrid != room::EmptyRoom();
}

void MyApp::EditorKeepDraft() {
  if (!EditorUnsaved()) return;
  std::string error;
  if (!p().SaveUserFile(kDraftFile, room::ShareCode(editorGrid) + "\n", error))
    p().Print("gobblox: the unsaved room cannot be kept as a draft: " + error);
}

void MyApp::EditorDropDraft() {
  if (p().LoadUserFile(kDraftFile).empty()) return;
  std::string error;
  p().SaveUserFile(kDraftFile, "", error);  // an empty draft is none
}

void MyApp::EditorTakeDraft() {
  editorKept = editorGrid;
  room::Room draft;
  std::string error;
  const std::string text = p().LoadUserFile(kDraftFile);
  if (text.empty() || !room::ReadRoom(text, draft, error) || draft.grid == editorGrid) return;
  if (editorGrid == room::EmptyRoom()) {
    // A new room was asked for: the unsaved one comes back in its place, the empty one under it.
    EditorChange();
    editorGrid = draft.grid;
    editorLine = OnScreenControls == 1
                     ? "Your unsaved room is back: Save keeps it, Undo gives an empty room"
                     : "Your unsaved room is back: Ctrl+S saves it, U gives an empty room";
  } else {
    // A room was asked for: it shows, and the unsaved one is a step of undo away.
    const std::string asked = editorGrid;
    editorGrid = draft.grid;
    EditorChange();
    editorGrid = asked;
    editorLine = OnScreenControls == 1 ? "Undo brings back your unsaved room"
                                       : "U brings back your unsaved room";
  }
}
