// A MyApp on the fake platform with a 640 x 480 screen already measured, the sheets' frame sizes
// recorded as the loader leaves them, and helpers to drive updates, keys and the pointer.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/my_app.h"
#include "fake_platform.h"

class OverlayTest : public ::testing::Test {
 protected:
  FakePlatform fake;
  std::unique_ptr<MyApp> app;

  void SetUp() override;

  // One whole update (no screen beneath unless screenMode says so); key hits last one update.
  void Tick(int n = 1);
  void Hold(int key) { fake.Press(key); }
  void Let(int key) { fake.Release(key); }
  // Holds the key for one update, then lets it go for one more.
  void Tap(int key);
  // The pointer (touch 0 and the mouse) down at, or up from, a virtual position.
  void PointerDown(int x, int y);
  void PointerUp();

  // Opens the options box as the main menu does and lets it slide fully in.
  void OpenOptions();

  // The texts drawn in the font, one string per run of glyphs on one line, without spaces.
  std::vector<std::string> TextsDrawn() const;
  bool Drew(const std::string& textWithoutSpaces) const;

  struct Record {
    float kind, x, y, rot, sx, sy, frame, alpha, r, g, b;
  };
  std::vector<Record> Records() const;
  std::vector<Record> RecordsOf(float kind) const;  // -3717 rectangles, -3716 ovals, image slot
};

// The sound mode as the last saved string holds it, -1 when nothing was saved.
int SavedSoundMode(const FakePlatform& fake);
