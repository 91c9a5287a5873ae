#include "editor/editor_layout.h"

#include <algorithm>

#include "app/my_app.h"
#include "editor/room_code.h"

namespace {

// Ways of placing the parts, tried in this order for each cell size:
enum Arrangement {
  kPaletteBeside,  // the palette right of the grid, buttons and text below both (4:3)
  kPanelBeside,    // palette and buttons right of the grid, the text below (wide)
  kAllBeside,      // palette, buttons and text right of the grid (very wide)
  kStacked,        // grid, palette, buttons and text one under the other (tall)
};
constexpr Arrangement kArrangements[] = {kPaletteBeside, kPanelBeside, kAllBeside, kStacked};

struct Sizes {
  float margin, gap, swatchW, swatchH, buttonW, buttonH, buttonGap, lineH;
};
// Roomy with a wide border first (the 640 x 480 picture as it has always been), then with a
// narrow one; compact for windows where the roomy sizes leave the grid too small to paint on.
constexpr Sizes kRoomy = {16.0f, 8.0f, 44.0f, 22.0f, 90.0f, 18.0f, 4.0f, 12.0f};
constexpr Sizes kRoomyNarrowBorder = {8.0f, 8.0f, 44.0f, 22.0f, 90.0f, 18.0f, 4.0f, 12.0f};
constexpr Sizes kCompact = {4.0f, 6.0f, 34.0f, 22.0f, 68.0f, 18.0f, 3.0f, 11.0f};
// A touch screen's: swatches without their typed characters, the buttons' names alone.
constexpr Sizes kTouch = {4.0f, 3.0f, 24.0f, 22.0f, 68.0f, 18.0f, 3.0f, 10.0f};
constexpr float kLargestCell = 16.0f, kSmallestCell = 6.0f, kRoomyCell = 10.0f;

// The longest things the verdict and the last word usually say, for the lines kept for them.
constexpr std::string_view kLongestVerdict = "Cannot be cleared: 9999999 positions searched";
constexpr std::string_view kLongestSaid =
    "Saved as room 5 of My rooms (packs/my-rooms.pack): Play pack plays every one";

int TextLines(const MyApp& app, float width, const EditorTexts& t, EditorLayout& l) {
  l.verdictLines = app.WrappedLines(kLongestVerdict, width);
  l.saidLines = std::min(3, app.WrappedLines(kLongestSaid, width));
  l.helpLines[0] = app.WrappedLines(t.help[0], width);
  l.helpLines[1] = app.WrappedLines(t.help[1], width);
  return l.verdictLines + l.saidLines + l.helpLines[0] + l.helpLines[1];
}

EditorLayout Arrange(const MyApp& app, Arrangement a, float cell, const Sizes& z, float w, float h,
                     const EditorTexts& t, const int* ids, int count) {
  EditorLayout l;
  l.cell = cell;
  l.compact = &z == &kCompact || &z == &kTouch;
  l.touch = &z == &kTouch;
  l.lineH = z.lineH;
  const float m = z.margin, g = z.gap, full = w - 2.0f * m;
  l.titleX = m;
  l.titleW = full;
  l.titleLines = app.WrappedLines(t.title, full);
  l.titleY = m * 0.5f + 8.0f;
  l.gridX = m;
  l.gridY = l.titleY + z.lineH * static_cast<float>(l.titleLines - 1) + 16.0f;
  const float gw = l.GridW(), gh = l.GridH();
  const float rightX = l.gridX + gw + g, rightW = w - rightX - m;
  const bool beside = a != kStacked;
  if (beside && rightW < z.buttonW) return l;

  const float paletteX = beside ? rightX : m;
  const float paletteY = beside ? l.gridY : l.gridY + gh + g;
  const float paletteW = beside ? rightW : full;
  if (paletteW < z.swatchW) return l;
  const float ph = FlowBoxes(paletteX, paletteY, paletteW, z.swatchW, z.swatchH, 0.0f,
                             EditorLayout::kTiles, l.swatches);

  l.buttons = std::min(count, EditorLayout::kMaxButtons);
  std::copy(ids, ids + l.buttons, l.buttonIds);
  float bx = m, by = paletteY + ph + g, bw = full;
  if (a == kPaletteBeside) by = l.gridY + std::max(gh, ph) + g;
  if (a == kPanelBeside || a == kAllBeside) bx = rightX, bw = rightW;
  const float bh =
      FlowBoxes(bx, by, bw, z.buttonW, z.buttonH, z.buttonGap, l.buttons, l.buttonBoxes);

  l.textX = m;
  l.textW = full;
  l.textY = by + bh + g;
  if (a == kPanelBeside) l.textY = std::max(l.gridY + gh, by + bh) + g;
  if (a == kAllBeside) l.textX = rightX, l.textW = rightW;
  const int lines = TextLines(app, l.textW, t, l);
  l.bottom = std::max(l.gridY + gh, l.textY + z.lineH * static_cast<float>(lines));
  l.fits = l.bottom <= h - m * 0.5f && l.gridX + gw <= w - m;
  return l;
}

}  // namespace

float EditorLayout::GridW() const { return cell * static_cast<float>(room::kCols); }
float EditorLayout::GridH() const { return cell * static_cast<float>(room::kRows); }

void EditorLayout::ShiftX(float dx) {
  gridX += dx;
  titleX += dx;
  textX += dx;
  for (LayoutBox& b : swatches) b.x += dx;
  for (LayoutBox& b : buttonBoxes) b.x += dx;
}

EditorLayout LayOutEditor(const MyApp& app, float w, float h, const EditorTexts& texts,
                          const int* buttonIds, int buttons) {
  // A touch screen's sizes, from the biggest grid down.
  if (app.OnScreenControls == 1) {
    for (float cell = kLargestCell; cell >= kSmallestCell; cell -= 1.0f)
      for (Arrangement a : kArrangements) {
        EditorLayout l = Arrange(app, a, cell, kTouch, w, h, texts, buttonIds, buttons);
        if (l.fits) return l;
      }
    return Arrange(app, kStacked, kSmallestCell, kTouch, w, h, texts, buttonIds, buttons);
  }
  // The biggest grid the roomy sizes leave while it is big enough to paint on; then the compact
  // sizes.
  for (float cell = kLargestCell; cell >= kRoomyCell; cell -= 1.0f)
    for (const Sizes* z : {&kRoomy, &kRoomyNarrowBorder})
      for (Arrangement a : kArrangements) {
        EditorLayout l = Arrange(app, a, cell, *z, w, h, texts, buttonIds, buttons);
        if (l.fits) return l;
      }
  for (float cell = kLargestCell; cell >= kSmallestCell; cell -= 1.0f)
    for (Arrangement a : kArrangements) {
      EditorLayout l = Arrange(app, a, cell, kCompact, w, h, texts, buttonIds, buttons);
      if (l.fits) return l;
    }
  // Nothing fits (a window smaller than any player's): the smallest, stacked.
  return Arrange(app, kStacked, kSmallestCell, kCompact, w, h, texts, buttonIds, buttons);
}
