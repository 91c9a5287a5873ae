/*
 * Sets up an app with the state its loader would leave, feeds it input one update at a time and
 * turns its draw list back into records and text. Key and pointer helpers only change the fake
 * platform; the app notices at the next Tick. The readers work on whatever the last update left in
 * the draw list, so they must be called before another Tick replaces it.
 */
#include "overlay_fixture.h"

#include <cmath>
#include <sstream>

void OverlayTest::SetUp() {
  app = std::make_unique<MyApp>(fake);
  app->scaleX = app->scaleY = 1.0f;
  app->landscape = 1;
  app->artFactor = 2;
  app->artScale = 0.5f;
  app->fontSlot = 90;
  // Three numbers are kept per image slot, so the font in slot 90 starts at 270. Its 7 by 10 size,
  // drawn at scale 2, gives the 14-pixel space and 10-pixel half line the label positions rest on.
  app->imageDims[270] = 7;
  app->imageDims[271] = 10;
  app->imageDims[270 + 2] = 128;
  for (int slot : {80, 91, 93, 94, 95, 97, 98}) {
    app->imageDims[3 * slot] = slot == 98 ? 512 : (slot == 94 || slot == 97 ? 64 : 128);
    app->imageDims[3 * slot + 1] = slot == 98 ? 256 : (slot == 94 || slot == 97 ? 64 : 128);
  }
  app->options[5] = 1;
  app->options[10] = app->options[11] = 64;
  app->options[12] = 10;
  app->options[14] = 1;
  for (int i = 0; i < 33; ++i) app->sfxChannels[i] = i;
  app->sounds[98] = fake.LoadSound("sfx/098.wav");
  app->sounds[99] = fake.LoadSound("sfx/099.wav");
}

void OverlayTest::Tick(int n) {
  for (int i = 0; i < n; ++i) {
    fake.clock += 16;
    // Without this the records of successive updates would pile up and Drew would find old labels.
    // With another screenMode the list is left to the screen.
    if (app->screenMode == 0) app->drawCount = 0;  // what a screen's CLS2D would do
    app->OnUpdate();
    // Hits are dropped after the update while held keys stay down, so a press is new for one
    // update only.
    fake.ClearHits();
  }
}

// The second update lets the app see the key released; without it, the next Tap could pass for the
// same press still held. Anything drawn is therefore read from the release update.
void OverlayTest::Tap(int key) {
  Hold(key);
  Tick();
  Let(key);
  Tick();
}

void OverlayTest::PointerDown(int x, int y) {
  fake.mouseX = float(x);
  fake.mouseY = float(y);
  fake.touchX[0] = float(x);
  fake.touchY[0] = float(y);
  // Moving a pointer that is already down is not a new press, so the hit is counted only on the
  // way down.
  if (!fake.keysDown.count(Key::Mouse)) ++fake.keyHits[Key::Mouse];
  fake.keysDown.insert(Key::Mouse);
  fake.keysDown.insert(Key::Touch0);
}

void OverlayTest::PointerUp() {
  fake.keysDown.erase(Key::Mouse);
  fake.keysDown.erase(Key::Touch0);
}

void OverlayTest::OpenOptions() {
  app->optionsOpen = 1;
  app->optionsCursor = 0;
  // The first update runs the box at timer 0, so the 31st is the first one drawn at 30, fully
  // open.
  Tick(31);
  ASSERT_EQ(app->optionsTimer, 30);
}

std::vector<OverlayTest::Record> OverlayTest::Records() const {
  std::vector<Record> out;
  // A record takes 15 floats. The bound on i + 14 leaves out an incomplete one at the end of the
  // list.
  for (int i = 0; i + 14 < app->drawCount; i += 15) {
    const float* r = app->drawList + i;
    out.push_back({r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[10], r[11], r[12]});
  }
  return out;
}

std::vector<OverlayTest::Record> OverlayTest::RecordsOf(float kind) const {
  std::vector<Record> out;
  for (const auto& r : Records())
    if (r.kind == kind) out.push_back(r);
  return out;
}

// Rebuilds strings from single glyphs: frame 51 plus 32 is 'S'. Any other kind of record ends the
// run, so two labels with a bar between them stay apart.
std::vector<std::string> OverlayTest::TextsDrawn() const {
  std::vector<std::string> out;
  bool inRun = false;
  float lastY = 0, lastX = 0;
  for (const auto& r : Records()) {
    const bool glyph = int(r.kind) == app->fontSlot;
    if (!glyph) {
      inRun = false;
      continue;
    }
    // A new run starts at a new line or when the pen jumps back.
    if (!inRun || std::fabs(r.y - lastY) > 0.01f || r.x < lastX) out.emplace_back();
    out.back() += char(int(r.frame) + 32);
    inRun = true;
    lastY = r.y;
    lastX = r.x;
  }
  return out;
}

// Matches a whole run, not a part of one: "Sound" alone does not find "Sound:Off".
bool OverlayTest::Drew(const std::string& text) const {
  for (const auto& t : TextsDrawn())
    if (t == text) return true;
  return false;
}

int SavedSoundMode(const FakePlatform& fake) {
  if (!fake.hasSaved) return -1;
  std::stringstream in(fake.savedState);
  std::string token;
  // Reads six fields separated by '|' and keeps the last, number 5 counted from 0, the same index
  // as in options.
  for (int i = 0; i <= 5; ++i) std::getline(in, token, '|');
  return std::stoi(token);
}
