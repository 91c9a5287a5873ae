// What the play screen shows over the room: the first room's tutorial hints, the level and retry
// texts, and the pause button with the Back press that opens the pause panel.
#include <string>

#include "app/my_app.h"
#include "assets/image_frames.h"
#include "levels/player_record.h"

namespace {

struct Hint {
  const char* first;
  const char* second;  // the keys: "{B}", "{A} & {Left}" (names as in Bind::Action)
  float hx, hy;        // world point of the hint
  int cx, cy, act;     // the player standing here in this action moves on to the next hint
};

constexpr Hint kHints[] = {
    {"Jump", "{B}", 928.0f, 952.0f, 29, 30, Action::ClimbTwo},
    {"Eat", "{A} & {Left}", 936.0f, 824.0f, 29, 26, Action::EatSide},
    {"Spit", "{A} & {Left}", 936.0f, 952.0f, 29, 30, Action::SpitSide},
    {"Eat", "{A} & {Right}", 1016.0f, 952.0f, 32, 30, Action::EatSide},
    {"Spit", "{A} & {Left}", 904.0f, 920.0f, 28, 29, Action::SpitSide},
};
constexpr int kHintCount = sizeof kHints / sizeof kHints[0];

// The button glyphs the hints first showed: the letter after the glyph marker, and the key and
// pad button that letter's pictures show.
struct HintGlyph {
  int action;
  char letter;
  int key, pad;
};
constexpr HintGlyph kHintGlyphs[] = {
    {Bind::A, 'J', 'J', Key::Pad::A},
    {Bind::B, 'K', 'K', Key::Pad::B},
    {Bind::Left, 'A', 'A', Key::Pad::Left},
    {Bind::Right, 'D', 'D', Key::Pad::Right},
};

// A hint's keys as the player plays: the glyph while its key or button is still bound, else the
// name of the key or button bound now.
std::string HintKeys(const MyApp& app, std::string_view text) {
  std::string out;
  if (app.OnScreenControls == 1) {  // a touch screen: the on-screen pad's own names
    ExpandNames(text, out, [&](std::string_view name) {
      const int action = ActionNamed(name);
      out += action == Bind::A      ? "Eat"
             : action == Bind::B    ? "Jump"
             : action == Bind::Left ? "left"
                                    : "right";
    });
    return out;
  }
  const bool pad = app.inputMethod == InputMethod::Pad;
  ExpandNames(text, out, [&](std::string_view name) {
    const int action = ActionNamed(name);
    for (const HintGlyph& g : kHintGlyphs) {
      if (g.action != action) continue;
      if (pad ? app.bindings.HasPad(action, g.pad) : app.bindings.HasKey(action, g.key)) {
        out += "\xC2\xAC";  // the button-glyph marker
        out += g.letter;
      } else if (pad && app.bindings.Of(action).pads[0] >= 0) {
        out += PadLabel(app.bindings.Of(action).pads[0]);
      } else {
        out += app.bindings.KeyName(action);
      }
    }
  });
  return out;
}

void OpenPause(MyApp& app) {
  app.pauseOpen = 1;
  app.pauseDir = 1;
  app.pauseCursor = 0;
  app.PlaySFX(Sound::Confirm, 1.0f, 0.5f, 0.0f);
}

}  // namespace

void MyApp::TutorialHints() {
  using namespace PlayerSlot;
  if (selectedPack != 1 || levelNumber != 1 ||
      (inputMethod != InputMethod::Keyboard && inputMethod != InputMethod::Pad))
    return;
  ResetDraw();
  if (tutorialStep >= 0 && tutorialStep < kHintCount) {
    const Hint& h = kHints[tutorialStep];
    if (player[x] == static_cast<float>(h.cx) && player[y] == static_cast<float>(h.cy) &&
        player[action] == static_cast<float>(h.act))
      tutorialStep += 1;
  }
  if (tutorialStep < 0 || tutorialStep >= kHintCount) return;
  const Hint& h = kHints[tutorialStep];
  Text(h.hx - cameraX, h.hy - cameraY, h.first, 1.0f, 1.0f);
  std::string keys = HintKeys(*this, h.second);
  // Hold-free, the keys are pressed one after the other.
  if (const size_t amp = keys.find(" & ");
      amp != std::string::npos && options[Option::HoldFree] != 0)
    keys.replace(amp, 3, ", then ");
  // A touch screen's "Jump" button says all the sign says.
  if (keys != h.first) Text(h.hx - cameraX, h.hy - cameraY + 16.0f, keys, 1.0f, 1.0f);
}

void MyApp::PlayHud() {
  if (hudHidden != 0) return;
  SetSize(1.0f);
  SetRot(0.0f);
  drawBlend = 1;
  const std::string level =
      "Level " + std::to_string(levelNumber) + "/" + std::to_string(LastLevel());
  const std::string left = "Retries : " + std::to_string(retries);
  const bool locked = levelNumber <= 3;
  const char* next[2] = {locked ? "Reach Level 4 to unlock" : "Next pack",
                         locked ? "the next pack" : "unlocked"};
  // On one line where it fits; a window narrower than that (a phone held upright) puts the room
  // number at the right and the next pack's words under both.
  const bool oneLine = jscrw * 0.5f + 64.0f + TextSpan(next[0]) <= jscrw - 4.0f &&
                       32.0f + TextSpan(left) < jscrw * 0.5f - TextSpan(level) * 0.5f;
  SetCol(100.0f, 255.0f, 100.0f, 0.8f);
  if (oneLine) {
    Text(jscrw * 0.5f, 12.0f, level, 1.0f, 1.0f);
  } else {
    Text(jscrw - 4.0f, 12.0f, level, 2.0f, 1.0f);
  }
  if (selectedPack <= 7) {
    SetCol(128.0f, 255.0f, 255.0f);
    if (oneLine) {
      Text(jscrw * 0.5f + 64.0f, 6.0f, next[0], 0.0f, 1.0f);
      Text(jscrw * 0.5f + 64.0f, 18.0f, next[1], 0.0f, 1.0f);
    } else {
      const std::string words = std::string(next[0]) + " " + next[1];
      TextWrapped(4.0f, 30.0f, words, jscrw - 8.0f, 12.0f, WrappedLines(words, jscrw - 8.0f), 1.0f);
    }
  }
  if (retries < 1) SetCol(255.0f, 100.0f, 100.0f, 0.8f);
  Text(32.0f, 12.0f, left, 0.0f, 1.0f);
}

int MyApp::InGame() {
  ResetDraw();
  menuSlide = -32;
  bool back = false;
  for (int port = 0; port < 4; ++port)
    if (PlayKey(Btn::Back, 1, port) != 0) back = true;
  if (back && pauseOpen == 0 && keyLatch == 0) {
    TakeKeys();
    // Back stops a demonstration rather than pausing it.
    if (demoActive != 0) {
      DemoEnd();
    } else {
      OpenPause(*this);
    }
  }
  if (hudHidden == 0) {
    Alpha(inputMethod == InputMethod::Pointer ? 1.0f : 0.2f);
    Button(16.0f, 16.0f, IconFrame::Pause);
    if (buttonHit == 1 && pauseOpen == 0) {
      TakePointer();
      OpenPause(*this);
    }
    Alpha(1.0f);
  }
  if (pauseOpen == 1) PauseMenu();
  return 0;
}
