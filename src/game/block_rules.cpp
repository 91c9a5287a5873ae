// The game's block sweeps: the sweeps of rules/block_sweeps.h over the level map, each cell drawn
// (and a pop's sparks thrown) as the first sweep passes it, and the pops that began sounded.
#include <cmath>

#include "app/my_app.h"
#include "game/pointer_codes.h"
#include "levels/cell_queries.h"
#include "levels/level_map.h"
#include "levels/player_record.h"
#include "rules/block_sweeps.h"
#include "rules/room_geometry.h"
#include "rules/rule_numbers.h"

namespace {

using namespace Cell;

struct Area {
  int x0, x1, y0, y1;
};
constexpr Area kWholeMap{0, kCells - 1, 0, kCells - 1};
constexpr Area kRoomArea{kLevelLeft, kLevelRight, kLevelTop, kLevelBottom};

// The level map as the sweeps read it: labels in the cells' float slots, counts by label.
struct MapSweep : MapRoom {
  using Label = float;
  static constexpr Label kNoGroup = static_cast<float>(Cell::kNoGroup);
  float* cells;
  int* counts;
  Area area;
  bool roomOnly;

  template <class F>
  void Forward(F&& f) {
    for (int x = area.x0; x <= area.x1; ++x)
      for (int y = area.y0; y <= area.y1; ++y) f(x, y, cells + Index(x, y));
  }
  template <class F>
  void Backward(F&& f) {
    for (int x = area.x1; x >= area.x0; --x)
      for (int y = area.y1; y >= area.y0; --y) f(x, y, cells + Index(x, y));
  }
  float* CellAt(int x, int y) const { return cells + Index(x, y); }
  static float& Work(float* c) { return c[workLabel]; }
  static float& Group(float* c) { return c[groupLabel]; }
  static Label LabelOf(int x, int y) { return static_cast<float>(y * 100 + x); }
  int& Count(int label) const { return counts[label]; }
  static bool Inner(int x, int y) { return x >= 1 && x <= 64 && y >= 1 && y <= 64; }
  static bool FallsFrom(int y) { return y <= 63; }
  void Drop(int x, int y) const {
    float* c = CellAt(x, y);
    float* below = CellAt(x, y + 1);
    for (int s = 0; s < kSize; ++s) {
      below[s] = c[s];
      c[s] = 0.0f;
    }
    below[slideY] = -1.0f;
  }
  static void Clear(float* c) {
    for (int s = 0; s < kSize; ++s) c[s] = 0.0f;
  }
  // Cells emptied by a fall or a pop carry label 0, the label of wall (0, 0): its count starts
  // from that wall alone, as a whole sweep would leave it.
  void BackSwept() const {
    if (roomOnly) counts[0] = 1;
  }
};

// World pixel of a cell edge, floored; a cell at rest is on a whole pixel already, which spares
// the floor for nearly every cell.
float CellPixel(int i, float slide) {
  if (slide == 0.0f) return static_cast<float>(i * rules::kCellPixels);
  return std::floor((static_cast<float>(i) + slide) * rules::kCellSize);
}

}  // namespace

rules::SweepOutcome MyApp::BlockSweeps() {
  // Outside a walled room every cell is an enclosed wall whose labels repeat from frame to frame,
  // so after one whole sweep the room alone gives the same result. (The draw alpha too: an outside
  // wall on screen after the room's last cell on screen always follows a frame wall, drawn at 1.)
  const bool roomOnly = roomFramed && !sweepAll;
  MapSweep room{{levelMap}, levelMap, groupCount, roomOnly ? kRoomArea : kWholeMap, roomOnly};

  const int px = static_cast<int>(player[PlayerSlot::x]);
  const int py = static_cast<int>(player[PlayerSlot::y]);
  const bool mouthEmpty = player[PlayerSlot::held] == 0.0f;
  const float mx = static_cast<float>(mouseX), my = static_cast<float>(mouseY);
  // Nothing in the sweep moves the camera or the screen.
  const float camX = cameraX, camY = cameraY;
  const float right = jscrw + rules::kDrawMargin, bottom = jscrh + rules::kDrawMargin;
  auto draw = [&](int x, int y, float* c) {
    const float sx = CellPixel(x, c[slideX]) - camX;
    const float sy = CellPixel(y, c[slideY]) - camY;
    if (c[popTimer] > 0.0f) {
      const float r1 = p().Rnd(), r2 = p().Rnd(), r3 = p().Rnd();
      const float r4 = p().Rnd(), r5 = p().Rnd(), r6 = p().Rnd();
      // A spark of kind 1 (flies straight) or 2 (falls) in one of the eight colours.
      ThrowParticle(sx + camX + 32.0f * r1 - 16.0f, sy + camY + 32.0f * r2 - 16.0f,
                    1 + static_cast<int>(1.99f * r3), 1 + static_cast<int>(7.99f * r4),
                    8.0f * r5 - 4.0f, 3.0f + 5.0f * r6);
    }
    if (sx <= -rules::kDrawMargin || sy <= -rules::kDrawMargin || sx >= right || sy >= bottom)
      return;
    drawAlpha = c[popTimer] > 0.0f ? (rules::kPopLength - c[popTimer]) / rules::kPopLength : 1.0f;
    const float t = c[tile];
    if (t > 0.0f && !IsEnclosedWall(t)) DrawImg(Image::Gfx, sx, sy, t);
    if (!IsEdibleTile(t)) return;
    const bool near = std::fabs(sx - mx) < 24.0f && std::fabs(sy - my) < 24.0f;
    const bool beside =
        (x == px + 1 && y == py) || (x == px - 1 && y == py) || (x == px && y == py + 1);
    if (eatRequest == PointerOn::Nothing && pointerDown > 0 && near && mouthEmpty && beside) {
      eatRequest = PointerOn::Block;
      eatTargetX = x;
      eatTargetY = y;
    }
    if (pointerHover == PointerOn::Nothing && near && mouthEmpty && beside)
      pointerHover = PointerOn::Block;
  };
  const rules::SweepOutcome out = rules::BlockSweeps(room, draw);
  blockCount += out.blocks;
  for (int i = 0; i < out.popsBegun; ++i) player[PlayerSlot::starDrift] += 3.0f;
  if (out.popsBegun > 0) {
    popPending = 1;
    PlaySFX(Sound::Pop, 1.0f, 1.0f, 0.0f);
  }
  sweepAll = false;
  return out;
}
