#include "app/dump_format.h"
#include "app/my_app.h"
#include "levels/level_map.h"
#include "levels/player_record.h"

std::string MyApp::DumpState() const {
  std::string out;
  out.reserve(64 * 1024);
#define MYAPP_DUMP_SCALAR(type, name, start) DumpValue(out, #name, name);
  MYAPP_ALL_SCALARS(MYAPP_DUMP_SCALAR)
  const bool ownRoomsUsed = ownRooms > 0 || !editorGrid.empty() || !ownPackList.empty();
  if (ownRoomsUsed) {
    MYAPP_EDITOR_SCALARS(MYAPP_DUMP_SCALAR)
  }
  if (ControlsUsed()) {
    MYAPP_CONTROLS_SCALARS(MYAPP_DUMP_SCALAR)
  }
#undef MYAPP_DUMP_SCALAR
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
    DumpList(out, "touchRow", touchRowBoxes, 4 * touchRowCount);
    out.append("touchRowLabels=");
    for (int i = 0; i < touchRowCount; ++i) out.append(i > 0 ? "," : "").append(touchRowLabels[i]);
    out.append("\n");
  }
  out.append("badgeFlags=");
  for (bool f : badgeFlags) out.push_back(f ? '1' : '0');
  out.append("\nimages=");
  bool first = true;
  for (int i = 0; i < 100; ++i) {
    if (images[i] == nullptr) continue;
    if (!first) out.push_back(',');
    out.append(std::to_string(i));
    first = false;
  }
  out.append("\n");
  if (ControlsUsed()) {
    const std::vector<int> changed = bindings.Changed();  // what the saved block holds
    DumpList(out, "bindings", changed.data(), static_cast<int>(changed.size()));
  }
  if (ownRoomsUsed) {
    out.append("editorGrid=" + editorGrid + "\n");  // the room in the editor, 450 characters
    out.append("editorLine=" + editorLine + "\n");
  }
  float row[Cell::kCells];
  for (int y = 0; y < Cell::kCells; ++y) {
    for (int x = 0; x < Cell::kCells; ++x) row[x] = levelMap[Cell::Index(x, y) + Cell::tile];
    std::string name = "tiles." + std::to_string(y);
    DumpList(out, name.c_str(), row, Cell::kCells);
  }
  DumpPractice(out);
  return out;
}
