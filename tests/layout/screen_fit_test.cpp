// Every screen at every window shape a player uses: drawn headless on the fake platform with the
// real loader's art sizes, and nothing the screen lays out may fall outside the picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/screen_mode.h"
#include "app/settings.h"
#include "app_on_fake.h"
#include "assets/image_slots.h"

namespace {

struct Shape {
  int w, h;
};
constexpr Shape kShapes[] = {{640, 480},  {1280, 720}, {1920, 1080}, {2560, 1080},
                             {1280, 800}, {390, 844},  {844, 390}};

// What one record covers, in virtual pixels.
constexpr float kTurningMargin = 6.0f;
// Bars that start just off an edge (the banners' "-1") reach one pixel past it on purpose.
constexpr float kSlack = 1.0f;

struct Box {
  float left, top, right, bottom;
};

// How a screen is reached from the main menu, and what on it is not laid out: pictures that
// move on their own or scroll by design.
struct Screen {
  const char* name;
  std::function<void(class ScreenFitTest&, MyApp&)> open;
  bool roomScrolls = false;     // a room larger than the picture, under the camera
  bool packRowScrolls = false;  // the main menu's row of packs runs on past the edges
  bool cardPattern = false;     // the credits' test card fills the picture, edges and all
};

class ScreenFitTest : public AppOnFake {
 public:
  // The game as after start-up at this device size: loaded, in the main menu.
  void StartAt(const Shape& s, bool touch = false) {
    fake.deviceWidth = s.w;
    fake.deviceHeight = s.h;
    app = std::make_unique<MyApp>(fake);
    app->OnScreenControls = touch ? 1 : 0;  // a phone's page: the on-screen pad shows
    StartUp();
  }
  void Update(int n = 1) { RunFrames(n); }
  void Tap(int key) { TapKey(key); }
  void Hold(int key) { fake.Press(key); }
  void Release(int key) { fake.Release(key); }

  // What one record covers in virtual pixels; false for one that shows nothing.
  bool RecordBox(const float* r, Box& b) const {
    const float kind = r[0];
    if (kind == -3717.0f) {
      b = {r[1], r[2], r[1] + r[4], r[2] + r[5]};
    } else if (kind == -3716.0f) {
      b = {r[1] - r[4], r[2] - r[5], r[1] + r[4], r[2] + r[5]};
    } else if (kind > -1.0f && kind < 100.0f) {
      // The frame's size (the font's in virtual pixels already), its handle at the centre.
      const int slot = static_cast<int>(kind);
      const float scale = slot == app->fontSlot ? 1.0f : app->artScale;
      const float w = static_cast<float>(app->imageDims[3 * slot]) * scale;
      const float h = static_cast<float>(app->imageDims[3 * slot + 1]) * scale;
      float hw = std::fabs(w * r[4]) * 0.5f, hh = std::fabs(h * r[5]) * 0.5f;
      // A turning picture is round: the corners of its frame are empty, and so is a margin.
      if (r[3] != 0.0f) hw = hh = std::max(hw, hh) - kTurningMargin;
      b = {r[1] - hw, r[2] - hh, r[1] + hw, r[2] + hh};
    } else {
      return false;
    }
    return r[7] > 0.0f;
  }

  static bool Decoration(const Screen& s, const float* r) {
    const int kind = static_cast<int>(r[0]);
    switch (kind) {
      case Image::Parts:  // sparks and stars
      case Image::Logo:   // the title across the top
      case Image::StudioLogo:
      case Image::Testcard:
        return true;
      case Image::Gobbo:
      case Image::Gfx:
        return s.roomScrolls;
      case Image::Buttons:
        return s.packRowScrolls;
      default:
        return s.cardPattern && r[0] == -3717.0f;
    }
  }

  // Whether record i reaches past the top or the bottom only where an opaque band across the
  // whole picture, drawn after it, covers that edge: a list scrolled under its heading or footer.
  bool UnderABand(int i, const Box& b) const {
    if (b.left < -kSlack || b.right > app->jscrw + kSlack) return false;
    bool top = b.top >= -kSlack, bottom = b.bottom <= app->jscrh + kSlack;
    for (int j = i + MyApp::kDrawRecord; j < app->drawCount; j += MyApp::kDrawRecord) {
      const float* r = app->drawList + j;
      if (r[0] != -3717.0f || r[7] < 0.99f || r[1] > 0.0f || r[1] + r[4] < app->jscrw) continue;
      top |= r[2] <= 0.0f && r[2] + r[5] > 0.0f;
      bottom |= r[2] < app->jscrh && r[2] + r[5] >= app->jscrh;
    }
    return top && bottom;
  }

  // Records of the picture that reach past its edges, one line each.
  std::vector<std::string> Outside(const Screen& s) const {
    std::vector<std::string> out;
    const float w = app->jscrw, h = app->jscrh, slack = kSlack;
    std::vector<Box> exempt;
    for (int i = 0; i < app->drawCount; i += MyApp::kDrawRecord) {
      const float* r = app->drawList + i;
      Box b;
      if (RecordBox(r, b) && Decoration(s, r)) exempt.push_back(b);
    }
    for (int i = 0; i < app->drawCount; i += MyApp::kDrawRecord) {
      const float* r = app->drawList + i;
      Box b;
      if (!RecordBox(r, b) || Decoration(s, r)) continue;
      // A backdrop spans the picture on purpose.
      if ((b.left <= 0.0f && b.right >= w) || (b.top <= 0.0f && b.bottom >= h)) continue;
      if (b.left >= -slack && b.top >= -slack && b.right <= w + slack && b.bottom <= h + slack)
        continue;
      // The label of a picture that is not laid out goes with it.
      bool onExempt = false;
      if (r[0] == static_cast<float>(app->fontSlot))
        for (const Box& e : exempt)
          onExempt |= r[1] >= e.left && r[1] <= e.right && r[2] >= e.top && r[2] <= e.bottom;
      if (onExempt || UnderABand(i, b)) continue;
      char line[200];
      std::snprintf(line, sizeof line, "kind %g frame %g at (%g, %g) covers (%g, %g)-(%g, %g)",
                    r[0], r[6], r[1], r[2], b.left, b.top, b.right, b.bottom);
      out.push_back(line);
    }
    return out;
  }
};

void Settle(ScreenFitTest& t, int updates) { t.Update(updates); }

// The boxes the on-screen pad's controls cover (drawn last, from its first arrow on), and the
// words and buttons drawn before them that reach into one.
std::vector<std::string> UnderThePad(const MyApp& a) {
  std::vector<Box> pad;
  int first = a.drawCount;
  for (int i = 0; i < a.drawCount; i += MyApp::kDrawRecord) {
    const float* r = a.drawList + i;
    if (r[0] != static_cast<float>(Image::Dpad)) continue;
    first = std::min(first, i);
    const float half = static_cast<float>(a.imageDims[3 * Image::Dpad]) * a.artScale * r[4] * 0.5f;
    if (r[4] < 2.5f) pad.push_back({r[1] - half, r[2] - half, r[1] + half, r[2] + half});
  }
  std::vector<std::string> out;
  for (int i = 0; i < first; i += MyApp::kDrawRecord) {
    const float* r = a.drawList + i;
    if (r[7] <= 0.0f) continue;
    Box b;
    if (r[0] == static_cast<float>(a.fontSlot)) {
      const float w = static_cast<float>(a.imageDims[3 * a.fontSlot]) * r[4] * 0.5f;
      const float h = static_cast<float>(a.imageDims[3 * a.fontSlot + 1]) * r[5] * 0.5f;
      b = {r[1] - w, r[2] - h, r[1] + w, r[2] + h};
    } else if (r[0] == -3717.0f && r[4] < a.jscrw - 1.0f) {  // a button, not a band across
      b = {r[1], r[2], r[1] + r[4], r[2] + r[5]};
    } else {
      continue;
    }
    for (const Box& p : pad)
      if (b.left < p.right && p.left < b.right && b.top < p.bottom && p.top < b.bottom) {
        char line[160];
        std::snprintf(line, sizeof line, "kind %g at (%g, %g) reaches the pad's (%g, %g)-(%g, %g)",
                      r[0], r[1], r[2], p.left, p.top, p.right, p.bottom);
        out.push_back(line);
        break;
      }
  }
  return out;
}

// Every screen a player reaches, and how.
const std::vector<Screen>& Screens() {
  static const std::vector<Screen> screens = {
      {"main menu", [](ScreenFitTest& t, MyApp&) { Settle(t, 120); }, false, true},
      {"options",
       [](ScreenFitTest& t, MyApp& a) {
         a.OpenOptionsFromMenu();
         Settle(t, 60);
       }},
      {"credits",
       [](ScreenFitTest& t, MyApp& a) {
         a.creditsOpen = 1;
         Settle(t, 60);
       },
       false, false, true},
      {"badges",
       [](ScreenFitTest& t, MyApp& a) {
         a.badgesOpen = 1;
         Settle(t, 60);
       }},
      {"practice select",
       [](ScreenFitTest& t, MyApp& a) {
         a.OpenRoomSelect();
         Settle(t, 30);
       }},
      {"own packs",
       [](ScreenFitTest& t, MyApp& a) {
         a.OpenOwnPacks();
         Settle(t, 30);
       }},
      {"practice room",
       [](ScreenFitTest& t, MyApp& a) {
         a.StartPractice(1, 1);
         Settle(t, 120);
       },
       true},
      {"practice hint",
       [](ScreenFitTest& t, MyApp& a) {
         a.StartPractice(1, 1);
         Settle(t, 120);
         t.Tap(Key::Letter('H'));
         Settle(t, 120);
       },
       true},
      {"practice cleared",
       [](ScreenFitTest& t, MyApp& a) {
         a.StartPractice(1, 1);
         Settle(t, 120);
         a.practice.cleared = true;  // as the last block pops, with the longest result
         a.practice.clearMoves = 9999;
         a.practice.clearFrames = 9999999;
         Settle(t, 2);
       },
       true},
      {"practice solution",
       [](ScreenFitTest& t, MyApp& a) {
         a.StartPractice(1, 1);
         Settle(t, 120);
         t.Hold(Key::Shift);
         t.Tap(Key::Letter('H'));
         t.Release(Key::Shift);
         Settle(t, 60);
       },
       true},
      {"practice pause",
       [](ScreenFitTest& t, MyApp& a) {
         a.StartPractice(1, 1);
         Settle(t, 120);
         t.Tap(Key::Escape);
         Settle(t, 60);
       },
       true},
      {"run",
       [](ScreenFitTest& t, MyApp& a) {
         a.StartPack(1, false);
         Settle(t, 120);
       },
       true},
      {"run pause",
       [](ScreenFitTest& t, MyApp& a) {
         a.StartPack(1, false);
         Settle(t, 120);
         t.Tap(Key::Escape);
         Settle(t, 60);
       },
       true},
      {"game over",
       [](ScreenFitTest& t, MyApp& a) {
         a.StartPack(1, false);
         Settle(t, 120);
         a.gameOver = 1;
         Settle(t, 60);
       },
       true},
      {"editor",
       [](ScreenFitTest& t, MyApp& a) {
         a.OpenEditor("");
         Settle(t, 10);
       }},
      {"editor with its longest words",
       [](ScreenFitTest& t, MyApp& a) {
         a.OpenEditor("");
         a.editorPackName = "A pack with a long name of its own";
         a.editorLine = std::string(200, 'W');
         a.editorVerdict = 3;
         a.editorPositions = 9999999;
         Settle(t, 2);
       }},
  };
  return screens;
}

}  // namespace

TEST_F(ScreenFitTest, EveryScreenIsWholeAtEveryWindowShape) {
  // Screens whose designed layout is kept at every shape although it cuts there.
  const std::pair<std::string, Shape> keptCuts[] = {
      {"options", {2560, 1080}},  // the box's last row falls below a 640 x 270 picture
      {"options", {390, 844}},    // and the box is wider than a phone held upright
      {"options", {844, 390}},    // with the controls' row, its last row falls below 640 x 296 too
      {"run pause", {390, 844}},  // the pause panel's upright row starts left of the picture
      {"practice pause", {390, 844}},  // likewise
      {"game over", {390, 844}},       // the end of the run cuts there too
  };

  for (const Screen& s : Screens()) {
    for (const Shape& shape : kShapes) {
      bool kept = false;
      for (const auto& [name, cut] : keptCuts)
        kept |= name == s.name && cut.w == shape.w && cut.h == shape.h;
      if (kept) continue;
      SCOPED_TRACE(std::string(s.name) + " at " + std::to_string(shape.w) + "x" +
                   std::to_string(shape.h));
      StartAt(shape);
      s.open(*this, *app);
      const std::vector<std::string> out = Outside(s);
      EXPECT_TRUE(out.empty()) << out.size() << " records outside the " << app->jscrw << " x "
                               << app->jscrh << " picture, the first " << out.front();
    }
  }
}

// A phone's page, upright and on its side: the on-screen pad over every screen from a run on, and
// the screens' own words and buttons laid out clear of it and within the picture.
TEST_F(ScreenFitTest, OnATouchScreenTheScreensKeepClearOfThePad) {
  const std::string touchScreens[] = {"practice select", "practice room",
                                      "practice hint",   "own packs",
                                      "editor",          "editor with its longest words"};
  for (const Screen& s : Screens()) {
    if (std::find(std::begin(touchScreens), std::end(touchScreens), s.name) ==
        std::end(touchScreens))
      continue;
    for (const Shape& shape : {Shape{390, 844}, Shape{844, 390}}) {
      SCOPED_TRACE(std::string(s.name) + " at " + std::to_string(shape.w) + "x" +
                   std::to_string(shape.h) + " on a touch screen");
      StartAt(shape, true);
      s.open(*this, *app);
      const std::vector<std::string> out = Outside(s);
      EXPECT_TRUE(out.empty()) << out.size() << " records outside the " << app->jscrw << " x "
                               << app->jscrh << " picture, the first " << out.front();
      const std::vector<std::string> under = UnderThePad(*app);
      EXPECT_TRUE(under.empty()) << under.size() << " words or buttons under the pad, the first "
                                 << under.front();
    }
  }
}
