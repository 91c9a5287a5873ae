/*
 * Checks the calls that the app's sound methods make on a fake platform, and their order. Effects
 * take channels from a ring of 24 through the counter sfxChannel, while music has a single stream
 * tracked by tunePlaying. Option 5 decides which of the two is heard, and pauseOpen holds or
 * resumes the music.
 */
#include "app_on_fake.h"

namespace {

class SoundTest : public AppOnFake {
 protected:
  void SetUp() override {
    app->OnCreate();
    // Start-up makes calls of its own; dropping them lets the tests compare whole call lists.
    fake.ClearCalls();
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& c : fake.calls) out.push_back(c.name);
    return out;
  }
};

TEST_F(SoundTest, FileNamesOfSoundSlots) {
  // The slot number is padded with zeros to three digits.
  const std::pair<int, const char*> slots[] = {
      {1, "sfx/001.wav"}, {12, "sfx/012.wav"}, {96, "sfx/096.wav"}, {0, "sfx/000.wav"}};
  for (auto [slot, path] : slots) {
    app->LoadSFX(slot);
    EXPECT_EQ(fake.CallsNamed("LoadSound").back().text, path);
    EXPECT_NE(app->sounds[slot], nullptr);
  }
  fake.missingFiles.insert("sfx/002.wav");
  app->LoadSFX(2);
  EXPECT_EQ(app->sounds[2], nullptr);
}

TEST_F(SoundTest, EffectsTakeTheChannelsInTurn) {
  app->LoadSFX(9);
  fake.ClearCalls();
  app->PlaySFX(9, 1.5f, 0.5f, -1);
  // The channel is stopped first, as an older effect may still be playing on it.
  EXPECT_EQ(Names(), (std::vector<std::string>{"StopChannel", "PlaySound", "SetChannelRate",
                                               "SetChannelVolume", "SetChannelPan"}));
  // The counter moves on before it is used, so channel 0 comes last in the first round.
  EXPECT_EQ(fake.calls[0].args[0], 1);  // the first effect after start-up uses channel 1
  EXPECT_EQ(fake.calls[1].args, (std::vector<float>{1, 0}));
  EXPECT_EQ(fake.calls[2].args, (std::vector<float>{1, 1.5f}));
  EXPECT_EQ(fake.calls[3].args, (std::vector<float>{1, 0.5f}));
  EXPECT_EQ(fake.calls[4].args, (std::vector<float>{1, -1}));
  for (int i = 2; i <= 25; ++i) app->PlaySFX(9);
  auto stops = fake.CallsNamed("StopChannel");
  ASSERT_EQ(stops.size(), 25u);
  // i = 22 gives channel 23, i = 23 wraps to 0 and i = 24 is back at 1.
  for (int i = 0; i < 25; ++i) EXPECT_EQ(stops[i].args[0], (i + 1) % 24) << i;
  EXPECT_EQ(stops[24].args[0], stops[0].args[0]);  // the 25th cuts the first
}

TEST_F(SoundTest, EmptySlotStillTakesAChannel) {
  // Nothing is loaded in slot 50, so only PlaySound is left out.
  app->PlaySFX(50);
  EXPECT_EQ(Names(), (std::vector<std::string>{"StopChannel", "SetChannelRate", "SetChannelVolume",
                                               "SetChannelPan"}));
  EXPECT_EQ(app->sfxChannel, 1);
}

TEST_F(SoundTest, SoundSettingPicksEffectsAndMusic) {
  // option 5 -> effects heard, music started
  struct Case {
    int mode;
    bool effects, music;
  };
  const Case cases[] = {{0, false, false}, {1, true, true}, {2, true, false}, {3, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    app->options[5] = c.mode;
    app->sfxChannel = 0;
    // Set for every row, so that StopMusic is expected even where no new tune may start.
    app->tunePlaying = 1;
    fake.ClearCalls();
    app->PlaySFX(9);
    // StopChannel is counted rather than PlaySound because it is called for an empty slot too.
    EXPECT_EQ(fake.CountOf("StopChannel"), c.effects ? 1 : 0);
    EXPECT_EQ(app->sfxChannel, c.effects ? 1 : 0);
    app->PlayTune("heroic", 1);
    EXPECT_EQ(fake.CountOf("StopMusic"), 1);  // a tune that plays is stopped first
    auto music = fake.CallsNamed("PlayMusic");
    ASSERT_EQ(music.size(), c.music ? 1u : 0u);
    if (c.music) {
      EXPECT_EQ(music[0].text, "sfx/heroic.ogg");
      EXPECT_EQ(music[0].args[0], 1);
      // The old tune must be stopped before the new one starts, not after.
      EXPECT_EQ(Names().back(), "PlayMusic");
    }
    EXPECT_EQ(app->tunePlaying, c.music ? 1 : 0);
  }
}

TEST_F(SoundTest, StopTuneAndTheMusicPauseStep) {
  app->tunePlaying = 1;
  app->StopTune();
  EXPECT_EQ(Names(), (std::vector<std::string>{"StopMusic"}));
  EXPECT_EQ(app->tunePlaying, 0);
  fake.ClearCalls();
  app->MusicFollowsPause();
  // With no tune playing there is nothing to pause or resume.
  EXPECT_TRUE(fake.calls.empty());
  app->tunePlaying = 1;
  app->pauseOpen = 2;
  app->MusicFollowsPause();
  app->pauseOpen = 0;
  app->MusicFollowsPause();
  EXPECT_EQ(Names(), (std::vector<std::string>{"PauseMusic", "ResumeMusic"}));
}

}  // namespace
