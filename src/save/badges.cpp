// Badges: numbered achievements with a pop-up column at the bottom left and a scrolling list.
// Only the test badge has a text; nothing in the game awards a badge yet.
#include <cmath>
#include <iterator>
#include <string_view>

#include "app/my_app.h"

namespace {

constexpr std::string_view kBadgeTexts[] = {
    "Test Badge|This is a Test Badge which has no purpose.",
};
constexpr int kBadgeRows = 13;
constexpr int kRowLife = 240;  // updates a pop-up row lives

std::string_view BadgeText(int n) {
  if (n < 0 || n >= int(std::size(kBadgeTexts))) return {};
  return kBadgeTexts[n];
}

}  // namespace

std::string MyApp::BadgeID(int n) const { return std::string(BadgeText(n)); }

std::string MyApp::BadgeName(int n) const {
  const std::string_view text = BadgeText(n);
  return std::string(text.substr(0, text.find('|')));
}

std::string MyApp::BadgeDetail(int n) const {
  const std::string_view text = BadgeText(n);
  const size_t bar = text.find('|');
  return bar == std::string_view::npos ? std::string() : std::string(text.substr(bar + 1));
}

void MyApp::ShowBadges() {
  const float H = jscrh;
  ResetDraw();
  for (int i = 0; i < kBadgeRows; ++i) {
    if (badgeQueueTimer[i] <= 0) continue;
    const int t = ++badgeQueueTimer[i];
    // In from the left edge over 10 updates, rest, and out again over the last 10.
    int x = t > kRowLife - 10 ? 16 * (kRowLife - t) - 160 : 16 * t - 160;
    if (x > 0) x = 0;
    if (t > kRowLife) badgeQueueTimer[i] = 0;  // drawn once more, wholly off screen

    const int badge = badgeQueueId[i];
    const float y = H - 34 * (i + 1);
    SetCol(0, 0, 80, 0.8f);
    Rect(x, y, 160, 32);
    SetCol(255, 255, 255, 1);
    Text(x + 16, y + 4, BadgeName(badge), 0, 0);
    if (badge >= 0 && badge < 64) {
      SetSize(0.5f);
      DrawImg(Image::Badges, x + 144, y + 16, badge);
      SetSize(1);
    }
  }
}

void MyApp::BadgesBox() {
  const float W = jscrw, H = jscrh;
  SetSize(1);
  SetRot(0);
  drawBlend = 1;
  SetCol(255, 125, 0, 0.8f);
  Rect(W * 0.1f, -1, W * 0.8f, H + 2);
  SetCol(100, 0, 0, 0.8f);
  Rect(W * 0.12f, -1, W * 0.76f, H + 2);
  SetCol(255, 255, 255, 1);

  // Held keys scroll on and on; there is no latch here.
  if (PlayKeyAll(Btn::Down, 1)) badgeScrollTarget -= 16;
  if (PlayKeyAll(Btn::Up, 1)) badgeScrollTarget += 16;
  if (badgeScrollTarget > 0) badgeScrollTarget = 0;
  if (mouseWasDown > 0 && mouseX > W * 0.12f) badgeScrollTarget -= (prevMouseY - mouseY) * 1.5f;

  badgeScroll += (badgeScrollTarget - badgeScroll) / 6;
  if (std::abs(badgeScrollTarget - badgeScroll) < 6) badgeScroll = badgeScrollTarget;
}
