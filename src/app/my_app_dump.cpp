/*
 * Builds one text snapshot of the game's state, appending every section to a single string in a
 * fixed order. Scalars come first, from the X-lists and the parts' own dump functions, then
 * arrays, then the room's tiles and practice. Sections for own rooms, changed controls and touch
 * buttons are added only when in use, so other dumps carry no lines for them.
 */
#include "app/dump_format.h"
#include "app/my_app.h"
#include "levels/level_map.h"
#include "levels/player_record.h"

std::string MyApp::DumpState() const {
  std::string out;
  out.reserve(64 * 1024);
  // The order of the lines is the dumps' own: the parts' lists follow each other as they did when
  // they were one list.
  MYAPP_CORE_SCALARS(SCALAR_DUMP)
  DumpInput(out);
  MYAPP_LEVELS_SCALARS(SCALAR_DUMP)
  MYAPP_GAME_SCALARS(SCALAR_DUMP)
  DumpRoomBlocks(out);
  MYAPP_RUN_SCALARS(SCALAR_DUMP)
  DumpRoomUpdate(out);
  DumpDemo(out);
  MYAPP_FX_SCALARS(SCALAR_DUMP)
  MYAPP_AUDIO_SCALARS(SCALAR_DUMP)
  MYAPP_ASSETS_SCALARS(SCALAR_DUMP)
  DumpMenuBoxes(out);
  DumpPausePanel(out);
  DumpMenuRow(out);
  MYAPP_SAVE_SCALARS(SCALAR_DUMP)
  const bool ownRoomsUsed = OwnRoomsUsed();
  if (ownRoomsUsed) DumpEditor(out);
  // Asked once and kept, so the controls' scalars here and their bindings further down appear
  // together or not at all.
  const bool controlsUsed = ControlsUsed();
  if (controlsUsed) DumpControls(out);
  DumpSettings(out);
  for (const NamedSlot& s : kPlayerSlots) {
    std::string name = std::string("player.") + s.name;
    DumpValue(out, name.c_str(), player[s.slot]);
  }
  DumpList(out, "options", options, 25);
  DumpList(out, "scoreTable", scoreTable, 160);
  DumpList(out, "virtualButtons", virtualButtons, 20);
  DumpList(out, "imageDims", imageDims, 300);
  if (touchRowCount > 0) {  // a touch screen's buttons: where each is, and what it says
    // Four floats per button, so three buttons write 12 values and stale boxes past the count stay
    // out.
    DumpList(out, "touchRow", touchRowBoxes, 4 * touchRowCount);
    out.append("touchRowLabels=");
    for (int i = 0; i < touchRowCount; ++i) out.append(i > 0 ? "," : "").append(touchRowLabels[i]);
    out.append("\n");
  }
  out.append("badgeFlags=");
  for (bool f : badgeFlags) out.push_back(f ? '1' : '0');
  out.append("\nimages=");
  // Cleared only once a loaded slot is written, so empty leading slots leave no comma: slots 3 and
  // 7 give "images=3,7".
  bool first = true;
  for (int i = 0; i < 100; ++i) {
    if (images[i] == nullptr) continue;
    if (!first) out.push_back(',');
    out.append(std::to_string(i));
    first = false;
  }
  out.append("\n");
  if (controlsUsed) {
    const std::vector<int> changed = bindings.Changed();  // what the saved block holds
    DumpList(out, "bindings", changed.data(), static_cast<int>(changed.size()));
  }
  if (ownRoomsUsed) DumpEditorTexts(out);
  // One buffer serves all rows; the inner loop overwrites every element before each write.
  float row[Cell::kCells];
  for (int y = 0; y < Cell::kCells; ++y) {
    for (int x = 0; x < Cell::kCells; ++x) row[x] = levelMap[Cell::Index(x, y) + Cell::tile];
    std::string name = "tiles." + std::to_string(y);
    DumpList(out, name.c_str(), row, Cell::kCells);
  }
  DumpPractice(out);
  return out;
}
