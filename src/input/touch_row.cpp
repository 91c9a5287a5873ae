// A touch screen's row of labelled buttons across the picture, wrapped onto more rows where the
// labels do not fit side by side: the screens' keys as things to tap.
#include <algorithm>

#include "app/my_app.h"

namespace {

constexpr float kButtonH = 18.0f, kRowGap = 4.0f, kMaxW = 72.0f, kEdge = 4.0f;
// The page's own menu button sits in the middle of the bottom edge.
constexpr float kPageButtonClear = 24.0f;

struct RowShape {
  int across = 1;
  float w = kMaxW, left = 0.0f;
};

RowShape ShapeOf(const MyApp& app, const std::string_view* labels, int count) {
  float widest = 0.0f;
  for (int i = 0; i < count; ++i) widest = std::max(widest, app.TextSpan(labels[i]));
  const float room = app.jscrw - 2.0f * kEdge;
  const float least = std::max(56.0f, widest + 10.0f);
  RowShape r;
  r.across = std::clamp(static_cast<int>(room / least), 1, std::max(1, count));
  // Rows as even as may be: six buttons in two rows of three, not four and two.
  const int rows = (count + r.across - 1) / r.across;
  r.across = (count + rows - 1) / rows;
  r.w = std::min(std::max(kMaxW, least), room / static_cast<float>(r.across));
  r.left = (app.jscrw - r.w * static_cast<float>(r.across)) * 0.5f;
  return r;
}

}  // namespace

float MyApp::TouchRowFloor() const { return jscrh - kPageButtonClear; }

float MyApp::TouchRowHeight(const std::string_view* labels, int count) const {
  if (count <= 0) return 0.0f;
  const RowShape r = ShapeOf(*this, labels, count);
  const int rows = (count + r.across - 1) / r.across;
  return static_cast<float>(rows) * (kButtonH + kRowGap) - kRowGap;
}

int MyApp::TouchRow(const std::string_view* labels, int count, float top) {
  const RowShape r = ShapeOf(*this, labels, count);
  int tapped = -1;
  SetSize(1.0f);
  for (int i = 0; i < count; ++i) {
    const float x = r.left + r.w * static_cast<float>(i % r.across);
    const int row = i / r.across;  // whole rows
    const float y = top + (kButtonH + kRowGap) * static_cast<float>(row);
    SetCol(20.0f, 40.0f, 110.0f, 0.75f);
    Rect(x + 2.0f, y, r.w - 4.0f, kButtonH);
    // Strictly on the button: neighbours share no edge.
    const bool held = PointerIn(x + 2.0f, y, r.w - 4.0f, kButtonH);
    if (touchRowCount < kTouchRowMax) {
      float* box = touchRowBoxes + 4 * touchRowCount;
      box[0] = x + 2.0f;
      box[1] = y;
      box[2] = r.w - 4.0f;
      box[3] = kButtonH;
      touchRowLabels[touchRowCount++] = labels[i];
    }
    SetCol(230.0f, 240.0f, 255.0f, 1.0f);
    Text(x + r.w * 0.5f, y + kButtonH * 0.5f, labels[i], 1.0f, 1.0f);
    if (held && pointerLatch == 0) {
      tapped = i;
      TakePointer();
    }
  }
  return tapped;
}
