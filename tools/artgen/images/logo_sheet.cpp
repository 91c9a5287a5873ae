// The title: "Gobblox" in round, bold, outlined letters, one block colour each, with the
// creature peeking over the top and holding on to the letters. The letters are drawn on a
// pixel grid and traced with a round pen: every pixel joined to its neighbours by a thick
// round-capped stroke. The whole picture stays in the frame's top 100 rows, so on a wide
// screen the title clears the row of pack buttons below it.
#include <cmath>
#include <cstring>

#include "images/canvas.h"
#include "images/font_glyphs.h"
#include "images/gobbo_pose.h"
#include "images/sheets.h"

namespace {
constexpr const char* kTitle = "Gobblox";
constexpr double kPitch = 6.4;  // one pixel of the title's grid
constexpr double kTop = 47;     // cap line
constexpr double kPen = kPitch * 1.45;

// The title's own letters: thin corner-joined strokes, which the round pen turns into curves.
// (The font's letters carry extra pixels at their corners so they stay whole on screen; traced,
// those would fill the curves.)
constexpr Glyph kTitleGlyphs[] = {
    {'G', 0, {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'o', 0, {nullptr, nullptr, ".###.", "#...#", "#...#", "#...#", ".###."}},
    {'b', 0, {"#....", "#....", "####.", "#...#", "#...#", "#...#", "####."}},
    {'l', -1, {"#.", "#.", "#.", "#.", "#.", "#.", ".#"}},
    {'x', 0, {nullptr, nullptr, "#...#", ".#.#.", "..#..", ".#.#.", "#...#"}},
};

const Glyph* TitleGlyph(char c) { return FindGlyph(c, kTitleGlyphs); }

bool On(const Glyph* g, int r, int c) {
  if (r < 0 || r > 8 || c < 0 || !g->rows[r]) return false;
  return c < static_cast<int>(std::strlen(g->rows[r])) && g->rows[r][c] == '#';
}

// Traces every letter: fn(letterIndex) is called to set the source, then the strokes are drawn
// with pen width `pen`.
template <typename Fn>
void TraceTitle(cairo_t* cr, double pen, Fn setSource) {
  int width = -1;
  for (const char* p = kTitle; *p; ++p) width += TitleGlyph(*p)->Width() + 1;
  double x0 = 128 - width * kPitch / 2;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, pen);
  for (int i = 0; kTitle[i]; ++i) {
    const Glyph* g = TitleGlyph(kTitle[i]);
    auto at = [&](int c, int r, double& x, double& y) {
      x = x0 + (c + 0.5) * kPitch, y = kTop + (r + 0.5) * kPitch;
    };
    for (int r = 0; r < 9; ++r)
      for (int c = 0; c < g->Width(); ++c) {
        if (!On(g, r, c)) continue;
        double x, y, x2, y2;
        at(c, r, x, y);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x, y);
        constexpr int kNeighbours[4][2] = {{1, 0}, {0, 1}, {1, 1}, {-1, 1}};
        for (const auto& n : kNeighbours) {
          const bool diagonal = n[0] != 0 && n[1] != 0;
          // Diagonals only where no straight path joins the two pixels already.
          if (!On(g, r + n[1], c + n[0]) ||
              (diagonal && (On(g, r, c + n[0]) || On(g, r + n[1], c))))
            continue;
          at(c + n[0], r + n[1], x2, y2);
          cairo_move_to(cr, x, y);
          cairo_line_to(cr, x2, y2);
        }
      }
    setSource(i);
    cairo_stroke(cr);
    x0 += (g->Width() + 1) * kPitch;
  }
}
}  // namespace

void DrawTitleLogo(cairo_t* cr, int) {
  // The creature behind the letters: only its head and raised hands show above them.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, 256, kTop + 2 * kPitch);
  cairo_clip(cr);
  cairo_translate(cr, 128 - 24 * 1.5, kTop - 52);
  cairo_scale(cr, 1.5, 1.5);
  GobboPose pose;
  pose.arms = 1;
  pose.squashY = 1.05;
  DrawGobbo(cr, pose);
  cairo_restore(cr);

  TraceTitle(cr, kPen + 4.5, [&](int) { SetColour(cr, kInk); });
  // Shade: the letter colour darkened, then the colour itself moved up-left over it.
  TraceTitle(cr, kPen, [&](int i) { SetColour(cr, kBlockColours[i].Shade()); });
  cairo_save(cr);
  cairo_translate(cr, -0.8, -1.0);
  TraceTitle(cr, kPen - 1.6, [&](int i) { SetColour(cr, kBlockColours[i]); });
  cairo_restore(cr);
  // One highlight: a thin light pen along the upper-left of every stroke.
  cairo_save(cr);
  cairo_translate(cr, -1.6, -2.0);
  TraceTitle(cr, kPen * 0.28, [&](int i) { SetColour(cr, kBlockColours[i].Light(), 0.85); });
  cairo_restore(cr);
}
