// Sound for the platform: loads effects and music, and feeds the mixer to the audio device
// (in a window) or to the --audio-out file (headless, 735 frames per update).
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>

#include "platform/platform.h"
#include "platform/shared/mixer.h"
#include "platform/shared/ogg_music.h"
#include "platform/shared/wav_writer.h"

class AudioOutput {
 public:
  static constexpr int kFramesPerUpdate = 735;  // 44100 / 60

  ~AudioOutput();

  // Opens the audio device; without one the game runs silent (said once on stderr).
  void OpenDevice();
  // False when the file cannot be written; FileError() says why.
  bool OpenFile(const std::string& path) { return wav_.Open(path); }
  // Headless: mixes one update's worth of sound into the --audio-out file, if there is one.
  void MixUpdate();
  // False when any write, seek or close of the file failed; FileError() says what.
  bool CloseFile() { return wav_.Close(); }
  bool FileFailed() const { return wav_.failed(); }
  const std::string& FileError() const { return wav_.error(); }
  // Silences and closes the device (a page that ends stays open: its sound must stop).
  void CloseDevice();

  PlatformSound* LoadSound(const std::string& resolvedPath);
  void PlaySound(PlatformSound* sound, int channel, int flags);
  void StopChannel(int channel);
  void SetChannelRate(int channel, float rate);
  void SetChannelVolume(int channel, float volume);
  void SetChannelPan(int channel, float pan);
  void PlayMusic(const std::string& resolvedPath, int flags);
  void StopMusic();
  void PauseMusic();
  void ResumeMusic();

 private:
  // Holds the device lock while the mixer is changed from the game's thread.
  class Lock {
   public:
    explicit Lock(SDL_AudioDeviceID d) : device_(d) {
      if (device_) SDL_LockAudioDevice(device_);
    }
    ~Lock() {
      if (device_) SDL_UnlockAudioDevice(device_);
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

   private:
    SDL_AudioDeviceID device_;
  };
  static void Callback(void* self, Uint8* stream, int bytes);

  Mixer mixer_;
  SDL_AudioDeviceID device_ = 0;
  WavWriter wav_;
  int16_t buffer_[kFramesPerUpdate * 2] = {};
  // Effects stay loaded for the run; the game loads each file once per slot.
  std::map<std::string, std::unique_ptr<MixerSample>> samples_;
  // Headless with --audio-out, faster than real time: each track is decoded once and kept. (A
  // window plays in real time, where decoding as it goes costs little and holds no memory.)
  std::map<std::string, std::shared_ptr<DecodedMusic>> decodedMusic_;
};
