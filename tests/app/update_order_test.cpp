/*
 * Runs single updates of the app on a fake platform and checks which screens are called, in what
 * order, and what state each update leaves behind. RunUpdate gets a Screens object whose methods
 * write their names into the fake's own call list, so screen calls and platform calls share one
 * sequence. Hooks let a test change or read the app in the middle of an update. A test first calls
 * Ready to get past loading, then sets its fields, then uses Tick or Run; Run returns just the
 * calls of that one update.
 */
#include <functional>
#include <map>
#include <string>

#include "app/update_order.h"
#include "app_on_fake.h"

namespace {

// Stands in for every screen: notes each call among the platform's calls and runs a hook.
struct Screens {
  MyApp& app;
  FakePlatform& fake;
  std::map<std::string, std::function<void()>> hooks;
  bool realLoader = true;

  // The name is recorded before the hook runs, so platform calls made by the hook follow it in the
  // list. What a hook changes in the app is already visible to the rest of the same update.
  void Note(const char* name) {
    fake.calls.push_back({std::string("screen:") + name, {}, {}, nullptr});
    if (auto it = hooks.find(name); it != hooks.end()) it->second();
  }
  void Menu() { Note("Menu"); }
  void LoadMenu() { Note("LoadMenu"); }
  void Game() { Note("Game"); }
  void InGame() { Note("InGame"); }
  void LoadGame() { Note("LoadGame"); }
  void GameOver() { Note("GameOver"); }
  void CreditBox() { Note("CreditBox"); }
  void BadgesBox() { Note("BadgesBox"); }
  void OptionBox() { Note("OptionBox"); }
  void FullscreenFlip() { Note("FullscreenFlip"); }
  void Loader() {
    Note("Loader");
    if (realLoader) app.Loader();
  }
  void iCadeTranslation() { Note("iCadeTranslation"); }
  void OnScreenPad() { Note("OnScreenPad"); }
  void ShowBadges() { Note("ShowBadges"); }
};

class UpdateOrderTest : public AppOnFake {
 protected:
  // Keeps a reference to the app that the base class has already made, so tests restart that
  // object with OnCreate instead of replacing it.
  Screens screens{*app, fake, {}};

  // One update; key hits count for one update only.
  void Tick() {
    RunUpdate(*app, screens);
    fake.ClearHits();
  }
  // The names of the calls of one update that start with prefix.
  std::vector<std::string> Run(const std::string& prefix = "screen:") {
    // Drops calls left by set-up or earlier updates. The new ones stay in the fake afterwards, so
    // a test can still query them once this returns.
    fake.ClearCalls();
    Tick();
    std::vector<std::string> out;
    // Matches at the start of the name and cuts the prefix off: "screen:Menu" gives "Menu". A
    // prefix that is the whole name, such as "PauseMusic", leaves empty strings, so those tests
    // look at the count alone.
    for (const auto& c : fake.calls)
      if (c.name.rfind(prefix, 0) == 0) out.push_back(c.name.substr(prefix.size()));
    return out;
  }
  // OnCreate starts loading at step 1, so the step is zeroed after it; otherwise the loader would
  // run in place of the screens.
  void Ready(int mode) {
    app->OnCreate();
    app->loadStep = 0;
    app->screenMode = mode;
  }
  using Names = std::vector<std::string>;
};

TEST_F(UpdateOrderTest, StepsOfOneUpdateInOrder) {
  Ready(1);
  app->tunePlaying = 1;
  app->iCadeControls = 1;
  fake.clock = 100;
  fake.recordQueries = true;
  fake.ClearCalls();
  Tick();
  Names names;
  for (const auto& c : fake.calls) {
    std::string n = c.name;
    // The pointer capture's reads of the touches: its read of the mouse stands for them.
    const int key = n == "KeyHit" ? int(c.args[0]) : 0;
    if (key >= Key::Touch0 && key < Key::Touch0 + 10) continue;
    // The key number becomes part of the name, so the order of the individual key reads is checked
    // too.
    if (n == "KeyHit") n += std::to_string(key);
    if (n == "KeyHit" + std::to_string(Key::Mouse) || n.rfind("screen:", 0) == 0 ||
        n.rfind("KeyHit", 0) == 0 || n == "UpdateAsyncEvents" || n == "ResumeMusic" ||
        n == "Millisecs")
      names.push_back(n);
  }
  const Names expected = {"KeyHit416",         "KeyHit112",       "KeyHit113",
                          "KeyHit122",         "KeyHit115",       "KeyHit432",
                          "UpdateAsyncEvents", "ResumeMusic",     "Millisecs",
                          "Millisecs",         "Millisecs",       "KeyHit1",
                          "screen:Menu",       "screen:GameOver", "screen:iCadeTranslation",
                          "screen:ShowBadges"};
  EXPECT_EQ(names, expected);
}

TEST_F(UpdateOrderTest, FunctionKeysActOnHitsOnly) {
  Ready(1);
  fake.Press(Key::F1);
  Tick();
  EXPECT_EQ(app->DebugMode, 1);
  Tick();  // still held, no new hit
  Tick();
  EXPECT_EQ(app->DebugMode, 1);
  fake.Press(Key::F1);
  Tick();
  EXPECT_EQ(app->DebugMode, 0);

  fake.Press(Key::F2);
  Tick();
  EXPECT_EQ(app->hudHidden, 1);
  // The flip is expected in the same update as the press, ahead of the screens.
  fake.Press(Key::F11);
  EXPECT_EQ(Run(), (Names{"FullscreenFlip", "Menu", "GameOver", "ShowBadges"}));
}

TEST_F(UpdateOrderTest, F4AndWindowCloseEndAtOnce) {
  for (int key : {Key::F4, Key::Close}) {
    for (int loading : {0, 5}) {
      Ready(1);
      app->loadStep = loading;
      // The fake lives through all four passes, so the count starts again in each one.
      fake.exitRequests = 0;
      fake.Press(key);
      EXPECT_TRUE(Run().empty()) << key;
      EXPECT_EQ(fake.exitRequests, 1) << key;
      EXPECT_EQ(fake.CountOf("UpdateAsyncEvents"), 0);
      EXPECT_EQ(fake.CountOf("SaveState"), 0);
      fake.Release(key);
    }
  }
}

TEST_F(UpdateOrderTest, DebugLineDrawsLast) {
  Ready(1);
  app->OnRender();
  app->DebugMode = 1;
  // Clearing from inside a screen would wipe out a debug line drawn before the screens.
  screens.hooks["Menu"] = [&] { app->CLS2D(); };
  Run();
  auto glyphs = ImagesOf(90);
  ASSERT_EQ(glyphs.size(), 5u);  // "0:1,1" after a first frame at 640 x 480
  EXPECT_FLOAT_EQ(glyphs[0].y, 480 - 16 + 5);
}

TEST_F(UpdateOrderTest, ScreensOfEachMode) {
  // mode, gameOver -> screens run
  struct Case {
    int mode, gameOver;
    Names screens;
  };
  const Case cases[] = {
      {1, 0, {"Menu", "GameOver", "ShowBadges"}},
      {4, 0, {"ShowBadges"}},  // the console build's quit box: none here
      {10, 0, {"Game", "InGame", "ShowBadges"}},
      {10, 1, {"Game", "InGame", "GameOver", "ShowBadges"}},
      {11, 0, {"LoadGame", "ShowBadges"}},
      {0, 0, {"ShowBadges"}},
      {7, 0, {"ShowBadges"}},
  };
  for (const auto& c : cases) {
    Ready(c.mode);
    app->gameOver = c.gameOver;
    EXPECT_EQ(Run(), c.screens) << c.mode;
  }
}

TEST_F(UpdateOrderTest, ReturnToMenuPlaysTheJingleAndMenuWaits) {
  Ready(2);
  app->sounds[96] = fake.LoadSound("sfx/096.wav");
  EXPECT_EQ(Run(), (Names{"LoadMenu", "GameOver", "ShowBadges"}));
  EXPECT_EQ(app->screenMode, 1);
  auto played = fake.CallsNamed("PlaySound");
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0].text, "sfx/096.wav");
  EXPECT_EQ(Run(), (Names{"Menu", "GameOver", "ShowBadges"}));
}

TEST_F(UpdateOrderTest, GameOverRunsAgainWhenItLeavesPlay) {
  Ready(10);
  app->gameOver = 1;
  app->creditsOpen = 1;
  // Leaving mode 10 from inside GameOver brings a second GameOver call in the same update. Mode 2
  // shows no credits box although creditsOpen is set; mode 1, tried next, does.
  screens.hooks["GameOver"] = [&] { app->screenMode = 2; };
  EXPECT_EQ(Run(), (Names{"Game", "InGame", "GameOver", "GameOver", "ShowBadges"}));
  screens.hooks["GameOver"] = [&] { app->screenMode = 1; };
  app->screenMode = 10;
  EXPECT_EQ(Run(), (Names{"Game", "InGame", "GameOver", "GameOver", "CreditBox", "ShowBadges"}));
}

TEST_F(UpdateOrderTest, CreditsBoxRunsUntilItsTimerIsBack) {
  Ready(1);
  app->creditsOpen = 1;
  for (int i = 0; i < 3; ++i) Run();
  EXPECT_EQ(app->creditsTimer, 3);
  app->creditsOpen = 0;
  int boxes = 0;
  // The timer starts at 3 and falls by one per update, so the box appears in three of these six
  // updates and then stops.
  for (int i = 0; i < 6; ++i)
    for (const auto& s : Run()) boxes += s == "CreditBox";
  EXPECT_EQ(boxes, 3);
  EXPECT_EQ(app->creditsTimer, 0);

  app->creditsOpen = 1;
  // Forty open updates still leave the timer at its ceiling of 30.
  for (int i = 0; i < 40; ++i) Run();
  EXPECT_EQ(app->creditsTimer, 30);
}

TEST_F(UpdateOrderTest, BoxesOutsideTheMenu) {
  // Credits and badges belong to the menu; the options box overlays any mode.
  Ready(10);
  app->creditsOpen = 1;
  app->badgesOpen = 1;
  app->optionsOpen = 1;
  EXPECT_EQ(Run(), (Names{"Game", "InGame", "OptionBox", "ShowBadges"}));
  EXPECT_EQ(app->creditsTimer, 1);  // the timer moves in every mode
  EXPECT_EQ(app->optionsTimer, 1);
  app->screenMode = 1;
  EXPECT_EQ(Run(),
            (Names{"Menu", "GameOver", "CreditBox", "BadgesBox", "OptionBox", "ShowBadges"}));
  app->optionsOpen = 0;
  // The box sees the timer before it steps: two open updates brought it to 2, the box still reads
  // 2 after closing, and it is 1 once the update ends.
  screens.hooks["OptionBox"] = [&] { EXPECT_EQ(app->optionsTimer, 2); };
  Run();
  EXPECT_EQ(app->optionsTimer, 1);
}

TEST_F(UpdateOrderTest, LoaderRunsInPlaceOfTheScreensAndAfterThem) {
  Ready(1);
  app->loadStep = 3;
  EXPECT_EQ(Run(), (Names{"Loader", "ShowBadges"}));
  EXPECT_EQ(app->loadStep, 4);
  // A screen that restarts loading hands the rest of its update to the loader.
  app->loadStep = 0;
  screens.hooks["Menu"] = [&] { app->loadStep = 1; };
  EXPECT_EQ(Run(), (Names{"Menu", "GameOver", "Loader", "ShowBadges"}));
}

TEST_F(UpdateOrderTest, StartUpLoadsFor28UpdatesThenTheMenu) {
  // Ready is not used here because it would skip the loading under test. The 28th update brings
  // loadStep back to 0 but does not run Menu; the 29th does.
  app->OnCreate();
  int menus = 0;
  screens.hooks["Menu"] = [&] { ++menus; };
  for (int tick = 1; tick <= 28; ++tick) {
    EXPECT_EQ(app->loadStep, tick);
    Tick();
    app->OnRender();
  }
  EXPECT_EQ(app->loadStep, 0);
  EXPECT_EQ(menus, 0);
  Tick();
  EXPECT_EQ(menus, 1);
}

TEST_F(UpdateOrderTest, OneUpdatePressesLastOneScreenUpdate) {
  Ready(1);
  int seen = -1;
  // Read from inside the screen, because a one-update press is already cleared when Tick returns.
  screens.hooks["Menu"] = [&] { seen = app->PlayKey(3, 1, 0); };
  app->virtualButtons[3] = 1;  // from the pad, end of the previous update
  app->virtualButtons[5] = 2;  // held by the iCade
  app->virtualButtons[19] = 1;
  Tick();
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(app->virtualButtons[3], 0);
  EXPECT_EQ(app->virtualButtons[5], 2);
  Tick();
  EXPECT_EQ(seen, 0);
  fake.keyHits[Key::Back] = 2;
  Tick();
  EXPECT_EQ(app->virtualButtons[19], 2);  // hits of the back key, kept to the next update
}

TEST_F(UpdateOrderTest, MusicFollowsThePausePanelEveryUpdate) {
  Ready(10);
  EXPECT_TRUE(Run("PauseMusic").empty());  // no tune: nothing to follow
  app->tunePlaying = 1;
  app->pauseOpen = 1;
  EXPECT_EQ(Run("PauseMusic").size(), 1u);
  // The pause call is repeated while the panel stays open, not made just once when it opens.
  EXPECT_EQ(Run("PauseMusic").size(), 1u);
  app->pauseOpen = 0;
  EXPECT_EQ(Run("ResumeMusic").size(), 1u);
}

TEST_F(UpdateOrderTest, UpdateRateMeter) {
  Ready(1);
  const int clocks[] = {16, 32, 32, 132};
  const int now[] = {62, 62, 62, 10};
  const int avg[] = {6, 11, 16, 15};
  // The current rate is 1000 over the milliseconds passed, cut to a whole number: 16 ms gives 62,
  // 100 ms gives 10. In the third update no time has passed and it stays at 62. The averages fit
  // nine parts old to one part new in whole numbers: (0 * 9 + 62) / 10 = 6, (6 * 9 + 62) / 10 =
  // 11, then 16, then (16 * 9 + 10) / 10 = 15.
  for (int i = 0; i < 4; ++i) {
    fake.clock = clocks[i];
    Tick();
    EXPECT_EQ(app->updateRateNow, now[i]) << i;
    EXPECT_EQ(app->updateRateAvg, avg[i]) << i;
  }
}

}  // namespace
