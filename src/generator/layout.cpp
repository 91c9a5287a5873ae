#include "generator/layout.h"

#include <algorithm>
#include <vector>

#include "editor/room_code.h"

namespace gen {

namespace {

constexpr char kWall = '1', kOpen = '0', kStart = 'S';
constexpr int kHeadroom = 5;  // open rows above the highest floor
constexpr int kMaxFloor = 3;  // floor rows above the lowest

struct Grid {
  std::string cells = std::string(room::kCells, kWall);
  char& At(int c, int r) { return cells[static_cast<size_t>(r * room::kCols + c)]; }
  char At(int c, int r) const { return cells[static_cast<size_t>(r * room::kCols + c)]; }
};

bool IsBlock(char c) { return (c >= 'A' && c <= 'J') || (c >= 'a' && c <= 'j'); }
char Colour(char c) { return c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c; }

// The size of the group of one colour that (c, r) would join, counting itself.
int GroupSize(const Grid& g, int c, int r, char colour) {
  std::vector<int> seen, todo = {r * room::kCols + c};
  while (!todo.empty()) {
    const int i = todo.back();
    todo.pop_back();
    if (std::find(seen.begin(), seen.end(), i) != seen.end()) continue;
    seen.push_back(i);
    const int x = i % room::kCols, y = i / room::kCols;
    const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    for (const auto& n : next) {
      if (n[0] < 0 || n[0] >= room::kCols || n[1] < 0 || n[1] >= room::kRows) continue;
      const char t = g.At(n[0], n[1]);
      if (IsBlock(t) && Colour(t) == colour) todo.push_back(n[1] * room::kCols + n[0]);
    }
  }
  return static_cast<int>(seen.size());
}

}  // namespace

std::string DrawLayout(const Shape& shape, SplitMix64& rng) {
  const int width = rng.Range(shape.minWidth, std::min(shape.maxWidth, kMaxOpenWidth));
  // The floor: a walk of steps one cell high (now and then two, which the creature still climbs).
  std::vector<int> floor(static_cast<size_t>(width));
  int h = rng.Range(0, 1);
  for (int x = 0; x < width; ++x) {
    if (x > 0 && rng.Chance(shape.stepChance)) {
      const int rise = rng.Chance(20) ? 2 : 1;
      h += rng.Chance(50) ? rise : -rise;
      h = std::clamp(h, 0, kMaxFloor);
    }
    floor[static_cast<size_t>(x)] = h;
  }
  const int top = *std::max_element(floor.begin(), floor.end());
  const int height = std::min(top + kHeadroom + 1, kMaxOpenHeight);
  const int left = (room::kCols - width) / 2, upper = (room::kRows - height) / 2;
  const int bottom = upper + height - 1;  // the lowest open row

  Grid g;
  for (int x = 0; x < width; ++x)
    for (int r = upper; r <= bottom - floor[static_cast<size_t>(x)]; ++r) g.At(left + x, r) = kOpen;

  // Ledges: a run of wall three rows above the floor below it, which leaves the creature room to
  // walk under it and gives blocks a shelf to be reached by steps built of blocks.
  const int ledges = rng.Range(0, shape.ledges);
  for (int k = 0; k < ledges; ++k) {
    const int len = rng.Range(2, 4);
    const int x0 = rng.Range(1, std::max(1, width - len - 1));
    int base = 0;
    for (int x = x0; x < x0 + len && x < width; ++x)
      base = std::max(base, floor[static_cast<size_t>(x)]);
    const int row = bottom - base - 3;
    if (row - 2 < upper) continue;  // no room above it
    for (int x = x0; x < x0 + len && x < width; ++x) {
      if (g.At(left + x, row) != kOpen || g.At(left + x, row + 1) != kOpen) continue;
      g.At(left + x, row) = kWall;
    }
  }

  // The start: the top of the floor at one end; the creature lands there.
  const bool startLeft = rng.Chance(50);
  const int startX = startLeft ? 0 : width - 1;
  g.At(left + startX, upper) = kStart;

  // Blocks: each colour three (and maybe a few more), dropped onto a random column: onto the floor,
  // onto a ledge, or onto a block already there, never making a group that would pop at once.
  std::vector<char> palette = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'};
  for (size_t i = palette.size() - 1; i > 0; --i)
    std::swap(palette[i], palette[static_cast<size_t>(rng.Range(0, static_cast<int>(i)))]);
  std::vector<char> blocks;
  for (int c = 0; c < shape.colours; ++c) {
    const int n = 3 + rng.Range(0, shape.extraBlocks);
    for (int i = 0; i < n; ++i) blocks.push_back(palette[static_cast<size_t>(c)]);
  }
  const int fixed = rng.Range(std::min(shape.fixedBlocks, 1), shape.fixedBlocks);
  std::vector<bool> isFixed(blocks.size(), false);
  // The first block of each of the first colours is the fixed one: a colour of its own to gather.
  for (int f = 0, i = 0; f < fixed && i < static_cast<int>(blocks.size()); ++i)
    if (i == 0 || blocks[static_cast<size_t>(i)] != blocks[static_cast<size_t>(i) - 1]) {
      isFixed[static_cast<size_t>(i)] = true;
      ++f;
    }

  for (size_t b = 0; b < blocks.size(); ++b) {
    bool placed = false;
    for (int tries = 0; tries < 40 && !placed; ++tries) {
      const int x = rng.Range(0, width - 1);
      if (x == startX) continue;
      // The resting places in this column: the lowest open cell of each open run.
      std::vector<int> rests;
      for (int r = upper; r <= bottom; ++r) {
        const char here = g.At(left + x, r), below = g.At(left + x, r + 1);
        if (here == kOpen && below != kOpen && below != kStart) rests.push_back(r);
      }
      if (rests.empty()) continue;
      const int r = rests[static_cast<size_t>(rng.Range(0, static_cast<int>(rests.size()) - 1))];
      int stack = 0;
      for (int y = r + 1; y <= bottom && IsBlock(g.At(left + x, y)); ++y) ++stack;
      // Room above for the creature to reach it: two open cells.
      if (stack >= shape.maxStack || r - 2 < upper || g.At(left + x, r - 1) != kOpen) continue;
      if (GroupSize(g, left + x, r, blocks[b]) >= 3) continue;
      g.At(left + x, r) = isFixed[b] ? static_cast<char>(blocks[b] - 'A' + 'a') : blocks[b];
      placed = true;
    }
    if (!placed) return {};
  }
  return g.cells;
}

}  // namespace gen
