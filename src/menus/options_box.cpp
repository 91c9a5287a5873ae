// The options box: a brown panel that slides down over the menu or the paused game with the
// sound mode, iCade mode, display mode, the way to the credits and, last, to the controls screen.
// Each press acts once.
#include "menus/options_box.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <type_traits>

#include "app/draw_list.h"
#include "app/my_app.h"

namespace {

using namespace Btn;
constexpr int kActionButtons[] = {A, B, X, Y, L1, R1};
constexpr int kOptionsWatchedButtons[] = {Up, Left, Right, Down, A, B, X, Y, L1, R1, Back};

constexpr std::string_view kSoundLabels[] = {"Sound : Off", "Sound : SFX + Music", "Sound : SFX",
                                             "Sound : Music"};
static_assert(std::size(kSoundLabels) == SoundMode::kCount);

template <size_t N>
bool AnyHeld(MyApp& app, const int (&codes)[N]) {
  for (int code : codes)
    if (app.PlayKeyAll(code, 1)) return true;
  return false;
}

bool Held(MyApp& app, int a, int b) { return app.PlayKeyAll(a, 1) || app.PlayKeyAll(b, 1); }

std::string_view SoundLabel(int mode) {
  if (mode < 0 || mode >= int(std::size(kSoundLabels))) return {};
  return kSoundLabels[mode];
}

void StepSoundMode(MyApp& app) {
  int& mode = app.options[Option::SoundMode];
  mode = (mode + 1) % SoundMode::kCount;
  // No music in these modes: silence it now.
  if (mode == SoundMode::Off || mode == SoundMode::EffectsOnly) app.StopTune();
}

void SetBoxLatches(MyApp& app, int value) {
  app.optionsKeyLatch = value;
  app.optionsPointerLatch = value;
}

// Closing with the back button saves; so does leaving for the credits, or a sound setting
// changed here would be lost when the player then quits from the menu.
void CloseAndSave(MyApp& app) {
  app.optionsOpen = 0;
  app.Save();
}

void Choose(MyApp& app, OptionEntry entry) {
  switch (entry) {
    case OptionEntry::Sound:
      StepSoundMode(app);
      SetBoxLatches(app, 1);
      app.PlaySFX(Sound::MenuMove, 1, 1, 0);
      break;
    case OptionEntry::ICade:
      app.iCadeControls = 1 - app.iCadeControls;
      app.iCade(app.iCadeControls);
      SetBoxLatches(app, 1);
      app.PlaySFX(Sound::MenuMove, 1, 1, 0);
      for (int& slot : app.virtualButtons) slot = 0;
      break;
    case OptionEntry::Display:
      SetBoxLatches(app, 1);
      app.PlaySFX(Sound::MenuMove, 1, 1, 0);
      app.FullscreenFlip();
      break;
    case OptionEntry::Credits:
      app.creditsOpen = 1;
      CloseAndSave(app);
      SetBoxLatches(app, 0);
      break;
    case OptionEntry::Controls:
      app.PlaySFX(Sound::MenuMove, 1, 1, 0);
      app.optionsOpen = 0;
      SetBoxLatches(app, 0);
      app.OpenControls();
      break;
  }
}

std::string_view Label(MyApp& app, OptionEntry entry) {
  switch (entry) {
    case OptionEntry::Sound:
      return SoundLabel(app.options[Option::SoundMode]);
    case OptionEntry::ICade:
      return app.iCadeControls ? "iCade : On" : "iCade : Off";
    case OptionEntry::Display:
      return app.fullscreen ? "Windowed" : "Fullscreen";
    case OptionEntry::Credits:
      return "Credits";
    case OptionEntry::Controls:
      return "Controls";
  }
  return {};
}

// One entry: its bar (which also takes the pointer), its label, and its action when chosen.
void Entry(MyApp& app, int k, OptionEntry entry, float y) {
  const bool credits = entry == OptionEntry::Credits;
  const float textX = credits ? float(int(app.jscrw - 264)) : 100.0f;
  const float barX = credits ? textX - 16 : 84.0f;
  const float barW = credits ? 180.0f : app.jscrw - 168;

  if (app.optionsCursor == k)
    app.SetCol(0, 180, 255, 0.5f);
  else
    app.SetCol(0, 0, 160, 0.5f);
  bool chosen;
  if (app.Touch(barX, y - 2, barW, 24)) {
    app.optionsCursor = k;
    chosen = true;
  } else {
    chosen = app.optionsCursor == k && AnyHeld(app, kActionButtons);
  }

  app.SetCol(255, 255, 255, 1);
  app.SetSize(2);
  const std::string_view label = Label(app, entry);
  if (!label.empty()) app.Text(textX, y, label, 0, 0);
  if (entry == OptionEntry::Sound && label.empty()) app.options[Option::SoundMode] = SoundMode::Off;

  if (chosen && app.optionsKeyLatch == 0 && app.optionsPointerLatch == 0) Choose(app, entry);
}

// Where a row sits below the first one.
float RowOffset(const OptionEntry entries[], int k) {
  float y = 0;
  for (int i = 1; i < k; ++i)
    y += entries[i] == OptionEntry::Credits || entries[i] == OptionEntry::Controls ? 50 : 40;
  return y;
}

constexpr float kFirstRowY = 130;
// The narrowest picture the box is laid out for: its longest label and the credits' bar.
constexpr float kBoxWidth = 440;

// On a picture narrower or shorter than the box needs, the box is laid out on a larger picture of
// the same shape and drawn scaled down to fit, the pointer read on the same scale. Elsewhere
// nothing changes.
class FitBox {
 public:
  FitBox(MyApp& app, float needW, float needH) : app_(app), first_(app.drawCount) {
    scale_ = std::min({1.0f, app.jscrw / needW, app.jscrh / needH});
    if (scale_ >= 1.0f) return;
    w_ = app.jscrw;
    h_ = app.jscrh;
    app.jscrw /= scale_;
    app.jscrh /= scale_;
    std::copy(std::begin(app.touchX), std::end(app.touchX), touchX_);
    std::copy(std::begin(app.touchY), std::end(app.touchY), touchY_);
    for (int& x : app.touchX) x = static_cast<int>(static_cast<float>(x) / scale_);
    for (int& y : app.touchY) y = static_cast<int>(static_cast<float>(y) / scale_);
  }
  FitBox(const FitBox&) = delete;
  FitBox& operator=(const FitBox&) = delete;
  ~FitBox() {
    if (scale_ >= 1.0f) return;
    app_.jscrw = w_;
    app_.jscrh = h_;
    std::copy(std::begin(touchX_), std::end(touchX_), app_.touchX);
    std::copy(std::begin(touchY_), std::end(touchY_), app_.touchY);
    for (int i = first_; i < app_.drawCount; i += MyApp::kDrawRecord) {
      float* r = app_.drawList + i;
      for (int slot : {DrawRecord::x, DrawRecord::y, DrawRecord::sizeX, DrawRecord::sizeY})
        r[slot] *= scale_;
    }
  }

 private:
  MyApp& app_;
  int first_;
  float scale_ = 1.0f, w_ = 0.0f, h_ = 0.0f;
  int touchX_[std::extent_v<decltype(MyApp::touchX)>] = {};
  int touchY_[std::extent_v<decltype(MyApp::touchY)>] = {};
};

}  // namespace

int OptionEntries(bool fromMenu, OptionEntry out[kMostOptionEntries]) {
  int n = 0;
  out[n++] = OptionEntry::Sound;
  out[n++] = OptionEntry::ICade;
  out[n++] = OptionEntry::Display;
  if (fromMenu) out[n++] = OptionEntry::Credits;
  out[n++] = OptionEntry::Controls;  // below the others, so that none of them moves
  return n;
}

void MyApp::OptionBox() {
  OptionEntry entries[kMostOptionEntries];
  const int count = OptionEntries(pauseOpen == 0, entries);
  // Down to the last row's bar and a margin below it.
  const FitBox fit(*this, kBoxWidth, kFirstRowY + RowOffset(entries, count) + 34);

  const int T = optionsTimer;
  // The panel's drop: from below the picture (720 on a 480 high one), 0 open.
  const float S = float((30 - T) * 24) * std::max(1.0f, jscrh / 480.0f);

  ResetDraw();
  // The screen beneath ignores all input while the box is up; the box itself is inert while
  // it slides.
  TakeInput();
  if (T != 30) SetBoxLatches(*this, 1);

  SetCol(150, 75, 0, 0.85f);
  Rect(50, S, jscrw - 100, jscrh);

  // The back button slides in from the left.
  SetCol(255, 255, 255, 1);
  buttonSpin += 0.2f;
  SetSize(optionsCursor == 0 ? 2.0f : 1.5f);
  const float backX = float(12 * T - 260), backY = 60;
  DrawCog(backX, backY);
  if ((ButtonHitOnly(Image::Buttons, backX, backY) || PlayKeyAll(Back, 1)) &&
      optionsKeyLatch == 0 && optionsPointerLatch == 0) {
    PlaySFX(Sound::MenuMove, 1, 1, 0);
    CloseAndSave(*this);
  }
  ResetDraw();
  SetSize(2);
  Text(backX + 76, 60, "<[BACK]", 0, 1);

  for (int k = 1; k <= count; ++k)
    Entry(*this, k, entries[k - 1], S + kFirstRowY + RowOffset(entries, k));

  if (optionsKeyLatch == 0) {
    if (optionsCursor == 0 && (PlayKeyAll(R1, 1) || Held(*this, A, B))) {
      optionsKeyLatch = 1;
      PlaySFX(Sound::MenuMove, 1, 1, 0);
      CloseAndSave(*this);
    } else if (optionsCursor > 0 && Held(*this, Up, Left)) {
      --optionsCursor;
      optionsKeyLatch = 1;
      PlaySFX(Sound::MenuMove, 1, 1, 0);
    } else if (optionsCursor < count && Held(*this, Down, Right)) {
      ++optionsCursor;
      optionsKeyLatch = 1;
      PlaySFX(Sound::MenuMove, 1, 1, 0);
    }
  }

  if (pointerDown == 0) optionsPointerLatch = 0;
  if (!AnyHeld(*this, kOptionsWatchedButtons)) optionsKeyLatch = 0;
  ResetDraw();
}
