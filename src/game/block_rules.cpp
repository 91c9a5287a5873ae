// The block rules, three sweeps over the map each frame: blocks with nothing under them fall,
// touching blocks of one colour share a label, and a label held by three or more cells pops.
// Labels only spread along the sweep directions, so group sizes are counted in one frame and
// acted on in the next.
#include <cmath>

#include "app/my_app.h"
#include "game/pointer_codes.h"
#include "levels/cell_queries.h"
#include "levels/level_map.h"
#include "levels/player_record.h"
#include "rules/block_rules.h"
#include "rules/room_geometry.h"
#include "rules/rule_numbers.h"

namespace {

using namespace Cell;

constexpr MyApp::SweepArea kWholeMap{0, kCells - 1, 0, kCells - 1};
constexpr MyApp::SweepArea kRoomArea{kLevelLeft, kLevelRight, kLevelTop, kLevelBottom};

constexpr float Label(int x, int y) { return static_cast<float>(y * 100 + x); }

// World pixel of a cell edge, floored; a cell at rest is on a whole pixel already, which spares
// the floor for nearly every cell.
float CellPixel(int i, float slide) {
  if (slide == 0.0f) return static_cast<float>(i * rules::kCellPixels);
  return std::floor((static_cast<float>(i) + slide) * rules::kCellSize);
}

bool Interior(int x, int y) { return x >= 1 && x <= 64 && y >= 1 && y <= 64; }

// Moving, or with nothing under it: such a cell takes part in no group.
bool Loose(const float* map, const float* c, int x, int y) {
  return c[slideX] != 0.0f || c[slideY] != 0.0f || Empty(map, x, y + 1);
}

// A neighbour at rest whose colour matches; busy (moving or popping) cells read as 0 and so never
// lend their label.
bool SameColour(const float* map, int x, int y, int colour) {
  const int n = At(map, x, y);
  return n > 20 && n % 10 == colour;
}

void TakeLabel(float* map, float* c, int x, int y, int colour) {
  if (SameColour(map, x, y, colour)) c[workLabel] = map[Index(x, y) + workLabel];
}

}  // namespace

void MyApp::BlockSweeps() {
  // Outside a walled room every cell is an enclosed wall whose labels repeat from frame to frame,
  // so after one whole sweep the room alone gives the same result. (The draw alpha too: an outside
  // wall on screen after the room's last cell on screen always follows a frame wall, drawn at 1.)
  const bool roomOnly = roomFramed && !sweepAll;
  const SweepArea& area = roomOnly ? kRoomArea : kWholeMap;
  SweepFallAndDraw(area);
  groupCount[kNoGroup] = 0;
  if (popPending == 1) PlaySFX(Sound::Pop, 1.0f, 1.0f, 0.0f);
  SweepLabelsBack(area);
  // Cells emptied by a fall or a pop carry label 0, the label of wall (0, 0): its count starts
  // from that wall alone, as a whole sweep would leave it.
  if (roomOnly) groupCount[0] = 1;
  SweepLabelsSettle(area);
  sweepAll = false;
}

void MyApp::SweepFallAndDraw(const SweepArea& a) {
  const int px = static_cast<int>(player[PlayerSlot::x]);
  const int py = static_cast<int>(player[PlayerSlot::y]);
  const bool mouthEmpty = player[PlayerSlot::held] == 0.0f;
  const float mx = static_cast<float>(mouseX), my = static_cast<float>(mouseY);
  // Nothing in the sweep moves the camera or the screen.
  const float camX = cameraX, camY = cameraY;
  const float right = jscrw + rules::kDrawMargin, bottom = jscrh + rules::kDrawMargin;
  for (int x = a.x0; x <= a.x1; ++x) {
    for (int y = a.y0; y <= a.y1; ++y) {
      float* c = levelMap + Index(x, y);
      c[workLabel] = Label(x, y);

      const float g = c[groupLabel];
      if (g > 0.0f && g < static_cast<float>(kNoGroup) && c[popTimer] == 0.0f && c[tile] > 0.0f &&
          groupCount[static_cast<int>(g)] >= rules::kPopGroup) {
        c[popTimer] = 1.0f;
        popPending = 1;
        player[PlayerSlot::starDrift] += 3.0f;
      }

      if (IsBlockTile(c[tile])) {
        blockCount += 1;
        if (c[popTimer] == 0.0f && Interior(x, y)) {
          const int colour = static_cast<int>(c[tile]) % 10;
          TakeLabel(levelMap, c, x - 1, y, colour);
          TakeLabel(levelMap, c, x, y - 1, colour);
        }
      }
      if (Loose(levelMap, c, x, y)) c[workLabel] = static_cast<float>(kNoGroup);

      rules::EaseFall(c);
      // Fall: the block moves down a whole cell and eases in from one cell above; it is visited
      // again below, in this same sweep.
      if (y <= 63 && rules::Drops(MapRoom{levelMap}, c, x, y)) {
        float* below = levelMap + Index(x, y + 1);
        for (int s = 0; s < kSize; ++s) {
          below[s] = c[s];
          c[s] = 0.0f;
        }
        below[slideY] = -1.0f;
      }

      const float sx = CellPixel(x, c[slideX]) - camX;
      const float sy = CellPixel(y, c[slideY]) - camY;

      if (c[popTimer] > 0.0f) {
        c[popTimer] += 1.0f;
        const float r1 = p().Rnd(), r2 = p().Rnd(), r3 = p().Rnd();
        const float r4 = p().Rnd(), r5 = p().Rnd(), r6 = p().Rnd();
        // A spark of kind 1 (flies straight) or 2 (falls) in one of the eight colours.
        ThrowParticle(sx + camX + 32.0f * r1 - 16.0f, sy + camY + 32.0f * r2 - 16.0f,
                      1 + static_cast<int>(1.99f * r3), 1 + static_cast<int>(7.99f * r4),
                      8.0f * r5 - 4.0f, 3.0f + 5.0f * r6);
      }

      if (sx > -rules::kDrawMargin && sy > -rules::kDrawMargin && sx < right && sy < bottom) {
        drawAlpha =
            c[popTimer] > 0.0f ? (rules::kPopLength - c[popTimer]) / rules::kPopLength : 1.0f;
        const float t = c[tile];
        if (t > 0.0f && !IsEnclosedWall(t)) DrawImg(Image::Gfx, sx, sy, t);
        if (IsEdibleTile(t)) {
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
        }
      }

      if (c[popTimer] > rules::kPopLast)
        for (int s = 0; s < kSize; ++s) c[s] = 0.0f;
    }
  }
}

void MyApp::SweepLabelsBack(const SweepArea& a) {
  for (int x = a.x1; x >= a.x0; --x) {
    for (int y = a.y1; y >= a.y0; --y) {
      float* c = levelMap + Index(x, y);
      groupCount[y * 100 + x] = 0;
      c[groupLabel] = 0.0f;
      if (IsBlockTile(c[tile]) && Interior(x, y)) {
        const int colour = static_cast<int>(c[tile]) % 10;
        TakeLabel(levelMap, c, x + 1, y, colour);
        TakeLabel(levelMap, c, x, y + 1, colour);
        if (Loose(levelMap, c, x, y)) c[workLabel] = static_cast<float>(kNoGroup);
      }
    }
  }
}

void MyApp::SweepLabelsSettle(const SweepArea& a) {
  for (int x = a.x0; x <= a.x1; ++x) {
    for (int y = a.y0; y <= a.y1; ++y) {
      float* c = levelMap + Index(x, y);
      if (IsBlockTile(c[tile]) && Interior(x, y)) {
        const int colour = static_cast<int>(c[tile]) % 10;
        TakeLabel(levelMap, c, x - 1, y, colour);
        TakeLabel(levelMap, c, x, y - 1, colour);
      }
      if (Loose(levelMap, c, x, y)) {
        c[workLabel] = static_cast<float>(kNoGroup);
        c[groupLabel] = static_cast<float>(kNoGroup);
      } else {
        c[groupLabel] = c[workLabel];
      }
      groupCount[static_cast<int>(c[groupLabel])] += 1;
    }
  }
}
