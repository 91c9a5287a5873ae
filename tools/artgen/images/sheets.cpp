// The sheet table: names, frame sizes and counts the game loads, and the grid each is laid out in.
#include "images/sheets.h"

#include "images/sheet.h"

namespace {
constexpr Sheet kSheets[] = {
    {"fonts/editundo", 16, 16, 128, 16, DrawFontFrame},
    {"common/ZentLogo", 256, 256, 1, 1, DrawZentLogo},
    {"gobbo", 48, 48, 100, 10, DrawGobboFrame},
    {"gfx", 32, 32, 100, 10, DrawTileFrame},
    {"parts", 8, 8, 256, 16, DrawPartFrame},
    {"menu", 256, 256, 4, 2, DrawMenuFrame},
    {"logo", 256, 128, 1, 1, DrawTitleLogo},
    {"BadgesA", 64, 64, 64, 8, DrawBadgeFrame},
    {"common/Buttons", 64, 64, 16, 4, DrawButtonFrame},
    {"common/icons", 32, 32, 16, 4, DrawIconFrame},
    {"common/dpad", 32, 32, 16, 4, DrawDpadFrame},
    {"common/Testcard_Circle", 256, 256, 1, 1, DrawTestcard},
};
}  // namespace

std::span<const Sheet> AllSheets() { return kSheets; }
