/*
 * Checks how the app picks an art density, turns it into file names and frame sizes, and loads its
 * sheets and sounds step by step, against a fake platform that records its calls. The device size
 * gives artFactor, artFactor gives the suffix and the pixel size, and loadStep says which asset
 * comes next. A resize takes effect in OnRender, which sets loadStep back to 1; updates then run
 * the list until loadStep is 0. The fake's record keeps growing, so tests that look at one step
 * clear it first.
 */
#include <cmath>
#include <set>
#include <string>
#include <tuple>

#include "app_on_fake.h"

namespace {

class AssetsTest : public AppOnFake {
 protected:
  // What one update of the loader asked the platform to load.
  std::vector<std::string> LoaderStep() {
    // Without this the result would also hold the loads of earlier steps.
    fake.ClearCalls();
    app->Loader();
    std::vector<std::string> out;
    // The step also draws, so only the two load calls are kept, in the order they were made.
    for (const auto& c : fake.calls)
      if (c.name == "LoadImage" || c.name == "LoadSound") out.push_back(c.text);
    return out;
  }
};

TEST_F(AssetsTest, ArtFactorFromTheDeviceSize) {
  struct Case {
    int w, h, factor;
    float scale;
  };
  // The larger side decides, whichever it is: 630 still gives 1, 631 gives 2, 1230 still gives 2
  // and 1231 gives 4. So 640 x 480 is already density 2.
  const Case cases[] = {{630, 630, 1, 1.0f},   {631, 400, 2, 0.5f},  {400, 631, 2, 0.5f},
                        {1230, 1230, 2, 0.5f}, {1231, 10, 4, 0.25f}, {10, 1231, 4, 0.25f},
                        {640, 480, 2, 0.5f},   {600, 400, 1, 1.0f},  {1920, 1080, 4, 0.25f}};
  for (const auto& c : cases) {
    Resize(c.w, c.h);
    app->ChooseArtFactor();
    EXPECT_EQ(app->artFactor, c.factor) << c.w << "x" << c.h;
    // The scale is 1 / factor. The factors are powers of two, so the floats are exact and need no
    // tolerance.
    EXPECT_EQ(app->artScale, c.scale) << c.w << "x" << c.h;
  }
}

TEST_F(AssetsTest, SheetFileNamesAndFrameSizes) {
  // factor -> file and frame size asked for slot 97 (32 x 32 virtual)
  const std::tuple<int, const char*, int> cases[] = {{1, "common/icons.png", 32},
                                                     {2, "common/icons-hd.png", 64},
                                                     {4, "common/icons-hd2.png", 128}};
  for (auto [factor, path, px] : cases) {
    app->artFactor = factor;
    fake.ClearCalls();
    app->LoadImg(97, "common/icons", 32, 32, 16, 1);
    auto loads = fake.CallsNamed("LoadImage");
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].text, path);
    // Only the frame size grows with the density, 32 * 4 = 128 for factor 4; the 16 and the 1 pass
    // through as given.
    EXPECT_EQ(loads[0].args, (std::vector<float>{float(px), float(px), 16, 1}));
    // Each slot owns three numbers from index 3 * slot on: frame width, frame height and the fifth
    // argument of LoadImg. Slot 97 starts at 291.
    EXPECT_EQ(app->imageDims[291], px);
    EXPECT_EQ(app->imageDims[292], px);
    EXPECT_EQ(app->imageDims[293], 16);
    EXPECT_NE(app->images[97], nullptr);
  }
}

TEST_F(AssetsTest, FontKeepsVirtualMetrics) {
  app->artFactor = 4;
  app->LoadFont(90, "fonts/editundo", 7, 10);
  auto loads = fake.CallsNamed("LoadImage");
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0].text, "fonts/editundo-hd2.png");
  // The picture is asked for in 64 x 64 cells at density 4, while the slot keeps the 7 x 10 given
  // by the caller, unlike LoadImg, which stores scaled sizes.
  EXPECT_EQ(loads[0].args, (std::vector<float>{64, 64, 128, 1}));
  EXPECT_EQ(app->imageDims[270], 7);
  EXPECT_EQ(app->imageDims[271], 10);
  EXPECT_EQ(app->imageDims[272], 128);
  EXPECT_EQ(app->fontSlot, 90);
}

TEST_F(AssetsTest, MissingSheetLeavesItsSlotEmptyButSized) {
  app->artFactor = 2;
  app->LoadImg(98, "logo", 256, 128, 1, 1);
  // The slot must be filled first; otherwise the null below would not show that a failed load
  // clears an old handle.
  ASSERT_NE(app->images[98], nullptr);
  fake.missingFiles.insert("logo-hd.png");
  app->LoadImg(98, "logo", 256, 128, 1, 1);
  EXPECT_EQ(app->images[98], nullptr);
  // The sizes are set even though the load failed: 98 * 3 = 294, and 256 * 2 = 512.
  EXPECT_EQ(app->imageDims[294], 512);
  EXPECT_EQ(app->imageDims[295], 256);
}

TEST_F(AssetsTest, ReloadShowsTheLogoAndFontAtOnce) {
  // Any value other than 0 would do here; it makes the reset by Reload visible.
  app->clsRed = 9;
  app->Reload();
  auto loads = fake.CallsNamed("LoadImage");
  ASSERT_EQ(loads.size(), 2u);
  EXPECT_EQ(loads[0].text, "common/ZentLogo-hd.png");
  EXPECT_EQ(loads[1].text, "fonts/editundo-hd.png");
  // Only the logo and the font come at once. The step is left at 1, so the updates that follow
  // load the whole list.
  EXPECT_EQ(app->loadStep, 1);
  EXPECT_EQ(app->fontSlot, 90);
  EXPECT_EQ(app->clsRed, 0);
  EXPECT_EQ(app->clsAlpha, 1);
}

// Entry i is what the update at loadStep i + 1 loads. The -hd names hold only for density 2. Steps
// 4 and 6 load the logo and the font again, though Reload has already fetched them.
const std::vector<std::vector<std::string>> kSteps = {
    {"common/icons-hd.png", "sfx/096.wav"},
    {"common/Buttons-hd.png"},
    {"common/dpad-hd.png"},
    {"common/ZentLogo-hd.png"},
    {"common/Testcard_Circle-hd.png"},
    {"fonts/editundo-hd.png"},
    {"sfx/001.wav"},
    {"sfx/095.wav"},
    {"sfx/098.wav"},
    {"sfx/099.wav"},
    {"menu-hd.png"},
    {"logo-hd.png"},
    {"parts-hd.png"},
    {"BadgesA-hd.png"},
    {"gobbo-hd.png"},
    {"gfx-hd.png"},
    {"sfx/002.wav"},
    {"sfx/003.wav"},
    {"sfx/004.wav"},
    {"sfx/005.wav"},
    {"sfx/006.wav"},
    {"sfx/007.wav"},
    {"sfx/008.wav"},
    {"sfx/009.wav"},
    {"sfx/010.wav"},
    {"sfx/011.wav"},
    {"sfx/012.wav"},
    {},  // the update that ends the run
};

TEST_F(AssetsTest, LoaderLoadsOneAssetPerUpdateThenEnds) {
  app->OnCreate();
  for (size_t i = 0; i < kSteps.size(); ++i) {
    // Checked before the update runs, so each call must have moved the step on by exactly one.
    EXPECT_EQ(app->loadStep, int(i) + 1);
    EXPECT_EQ(LoaderStep(), kSteps[i]) << "step " << i + 1;
    EXPECT_EQ(app->drawList[0], -3716) << "the loading screen is drawn every step";
  }
  EXPECT_EQ(app->loadStep, 0);
  // A spot check on the table: the third number of slot 99, then the frame width of slot 1.
  EXPECT_EQ(app->imageDims[3 * 99 + 2], 4);
  EXPECT_EQ(app->imageDims[3 * 1], 96);
}

TEST_F(AssetsTest, JinglePlaysOnceAtStepFour) {
  app->OnCreate();
  int jingleStep = 0;
  // 28 is the length of kSteps, so this is one whole run of the loader.
  for (int step = 1; step <= 28; ++step) {
    fake.ClearCalls();
    app->Loader();
    for (const auto& c : fake.CallsNamed("PlaySound")) {
      EXPECT_EQ(c.text, "sfx/096.wav");
      // Fails on a second play, since jingleStep is no longer 0 by then.
      EXPECT_EQ(jingleStep, 0);
      jingleStep = step;
    }
  }
  EXPECT_EQ(jingleStep, 4);
  // A resize runs the loader again, silently.
  Resize(1280, 720);
  // Resize alone does not restart the loader; the next render notices the new size.
  app->OnRender();
  EXPECT_EQ(app->loadStep, 1);
  fake.ClearCalls();
  while (app->loadStep > 0) app->Loader();
  EXPECT_EQ(fake.CountOf("PlaySound"), 0);
  EXPECT_EQ(fake.CallsNamed("LoadImage").front().text, "common/icons-hd2.png");
}

TEST_F(AssetsTest, ResizeMidRunStartsAgainInTheNewDensity) {
  app->OnCreate();
  app->OnRender();
  // Ten of the 28 steps, so the resize comes with part of the list loaded.
  for (int step = 1; step <= 10; ++step) app->Loader();
  Resize(600, 400);
  app->OnRender();
  EXPECT_EQ(app->loadStep, 1);
  // 600 is not above 630, so the density is now 1 and the names lose their suffix.
  EXPECT_EQ(LoaderStep(), (std::vector<std::string>{"common/icons.png", "sfx/096.wav"}));
  EXPECT_EQ(app->artScale, 1.0f);
}

TEST_F(AssetsTest, ATripToAnotherDensityFreesEverySheetItReplaced) {
  // The distinct handles in the slots; a set, because two slots may hold the same one.
  auto held = [&] {
    std::set<PlatformImage*> out;
    for (PlatformImage* i : app->images)
      if (i != nullptr) out.insert(i);
    return out;
  };
  // Every frame draws only handles that are still loaded.
  auto render = [&] {
    fake.ClearCalls();
    app->OnRender();
    for (const auto& c : fake.CallsNamed("DrawImage"))
      EXPECT_EQ(fake.freedImages.count(static_cast<PlatformImage*>(const_cast<void*>(c.handle))),
                0u)
          << "drawn after it was freed: " << c.text;
  };
  auto runLoader = [&] {
    // This first render picks up a resize and sets loadStep to 1; without it the loop would end at
    // once. Rendering after each update also checks the frames drawn while only some sheets are
    // replaced.
    render();
    while (app->loadStep > 0) {
      app->OnUpdate();
      render();
    }
  };
  app->OnCreate();
  runLoader();
  const std::set<PlatformImage*> first = held();
  // One for each image named in kSteps.
  ASSERT_EQ(first.size(), 12u);
  // The run starts at density 2, so this goes up to 4 and back down to 2.
  for (auto [w, h, suffix] : {std::tuple{1280, 720, "-hd2.png"}, std::tuple{640, 480, "-hd.png"}}) {
    SCOPED_TRACE(suffix);
    // Must be taken before the loader runs, which overwrites the slots.
    const std::set<PlatformImage*> before = held();
    Resize(w, h);
    runLoader();
    for (PlatformImage* i : before) EXPECT_EQ(fake.freedImages.count(i), 1u) << i->path;
    for (PlatformImage* i : held()) {
      EXPECT_EQ(fake.freedImages.count(i), 0u) << i->path;
      EXPECT_TRUE(i->path.ends_with(suffix)) << i->path;
    }
  }
  // A sheet whose new density is missing frees the old one and leaves the slot empty.
  PlatformImage* logo = app->images[98];
  fake.missingFiles.insert("logo.png");
  app->artFactor = 1;
  // LoadSheet knows the name and size from the slot alone. Density 1 adds no suffix, hence
  // logo.png above.
  app->LoadSheet(98);
  EXPECT_EQ(app->images[98], nullptr);
  EXPECT_EQ(fake.freedImages.count(logo), 1u);
}

TEST_F(AssetsTest, LoadingScreen) {
  // virtual screen -> ring radius (a quarter of the smaller side), disc radius
  struct Case {
    int w, h;
    float vw, vh, ring;
  };
  const Case cases[] = {{640, 480, 640, 480, 120}, {1280, 720, 640, 360, 90}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.w);
    Resize(c.w, c.h);
    app->OnRender();
    // Five full turns plus 4 degrees, to show that whole turns do not move the ring.
    app->loaderSpin = 360 * 5 + 4;
    app->WaitStart(1);
    // One call turns the ring by 16 degrees, from 1804 to 1820.
    EXPECT_EQ(app->loaderSpin, 360 * 5 + 20);
    EXPECT_EQ(app->clsRed, 40);
    EXPECT_EQ(app->clsBlue, 80);
    // Records 0 to 10 are the back half of the ring, 11 the disc, 12 the band, 13 the logo and 14
    // to 24 the front half. The order matters, as later records are drawn over earlier ones.
    ASSERT_EQ(app->drawCount, 25 * MyApp::kDrawRecord);
    auto rec = [&](int i) { return app->drawList + i * MyApp::kDrawRecord; };
    for (int i = 0; i < 11; ++i) {
      // 1820 degrees is 20 after whole turns. The front half starts there and the back half 180
      // further on, at 200; each next dot is 16 degrees on.
      const float back = (4 + 196 + 16 * i) * 3.14159265f / 180;
      const float front = (4 + 16 + 16 * i) * 3.14159265f / 180;
      const float* b = rec(i);
      const float* f = rec(14 + i);
      EXPECT_EQ(b[0], -3716);
      // Sine for x and minus cosine for y put angle 0 at the top and turn clockwise, since y grows
      // downwards.
      EXPECT_NEAR(b[1], c.vw / 2 + std::sin(back) * c.ring, 1e-3);
      EXPECT_NEAR(b[2], c.vh / 2 - std::cos(back) * c.ring, 1e-3);
      EXPECT_EQ(b[4], 8);
      // Rises from 0 at the first dot to 1 at the eleventh.
      EXPECT_FLOAT_EQ(b[7], i / 10.0f);
      EXPECT_EQ(b[10], 250);
      EXPECT_NEAR(f[1], c.vw / 2 + std::sin(front) * c.ring, 1e-3);
      EXPECT_NEAR(f[2], c.vh / 2 - std::cos(front) * c.ring, 1e-3);
      EXPECT_EQ(f[10], 50);
    }
    const float* disc = rec(11);
    EXPECT_EQ(disc[0], -3716);
    // 120 * 1.2 = 144 on the 640 x 480 screen.
    EXPECT_FLOAT_EQ(disc[4], c.ring * 1.2f);
    EXPECT_EQ(disc[12], 0);
    EXPECT_FLOAT_EQ(disc[7], 0.8f);
    const float* band = rec(12);
    EXPECT_EQ(band[0], -3717);
    EXPECT_FLOAT_EQ(band[2], c.vh * 0.4f);
    EXPECT_FLOAT_EQ(band[4], c.vw);
    EXPECT_FLOAT_EQ(band[5], c.vh * 0.2f);
    const float* logo = rec(13);
    EXPECT_EQ(logo[0], 93);
    EXPECT_FLOAT_EQ(logo[1], c.vw / 2);
    EXPECT_FLOAT_EQ(logo[2], c.vh * 0.48f);
    EXPECT_EQ(logo[7], 1);
    EXPECT_EQ(logo[10], 255);
  }
}

}  // namespace
