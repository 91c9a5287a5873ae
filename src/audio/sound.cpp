// Sound effects on a rotation of channels, the music stream, and the sound setting that
// decides which of the two is heard.
#include <cstdio>

#include "app/my_app.h"

namespace {

constexpr int kEffectChannels = 24;  // effects never reach channel 32, the music's

bool EffectsOn(const MyApp& app) {
  const int mode = app.options[Option::SoundMode];
  return mode == SoundMode::All || mode == SoundMode::EffectsOnly;
}

bool MusicOn(const MyApp& app) {
  const int mode = app.options[Option::SoundMode];
  return mode == SoundMode::All || mode == SoundMode::MusicOnly;
}

bool ValidSoundSlot(int slot) { return slot >= 0 && slot < 100; }

}  // namespace

void MyApp::LoadSFX(int slot) {
  if (!ValidSoundSlot(slot)) return;
  char path[16];
  std::snprintf(path, sizeof path, "sfx/%03d.wav", slot);
  sounds[slot] = p().LoadSound(path);
}

void MyApp::PlaySFX(int slot, float rate, float volume, float pan) {
  if (!EffectsOn(*this)) return;
  sfxChannel = (sfxChannel + 1) % kEffectChannels;
  const int channel = sfxChannels[sfxChannel];
  Platform& pf = p();
  pf.StopChannel(channel);
  if (ValidSoundSlot(slot) && sounds[slot] != nullptr) pf.PlaySound(sounds[slot], channel, 0);
  pf.SetChannelRate(channel, rate);
  pf.SetChannelVolume(channel, volume);
  pf.SetChannelPan(channel, pan);
}

void MyApp::PlayTune(const std::string& name, int flags) {
  const std::string path = "sfx/" + name + ".ogg";
  if (tunePlaying != 0) StopTune();
  if (MusicOn(*this)) {
    p().PlayMusic(path, flags);
    tunePlaying = 1;  // also when the file could not be opened: nothing reports that
  }
}

void MyApp::StopTune() {
  p().StopMusic();
  tunePlaying = 0;
}

void MyApp::MusicFollowsPause() {
  if (tunePlaying != 1) return;
  // Repeated every update; the platform ignores a pause of paused or a resume of playing music.
  if (pauseOpen != 0) {
    p().PauseMusic();
  } else {
    p().ResumeMusic();
  }
}
