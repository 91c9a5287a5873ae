/*
 * Two outputs draw on one mixer: an audio device pulls sound through Callback on SDL's own thread,
 * while MixUpdate pushes a fixed block into the WAV file. The play, stop and channel calls only
 * change the mixer, under the device lock, so a change cannot land in the middle of a callback.
 * With no device the lock does nothing and the same calls still reach the mixer.
 */
#include "platform/sdl/audio/audio_output.h"

#include <cstdio>
#include <cstring>

#include "platform/sdl/audio/wav_sample.h"
#include "platform/shared/bounded_read.h"
#include "platform/shared/printable.h"

// Closing the device first ends the callbacks before the mixer and the samples they read are
// destroyed.
AudioOutput::~AudioOutput() {
  if (device_) SDL_CloseAudioDevice(device_);
  wav_.Close();
}

void AudioOutput::OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "gobblox: no audio (%s); running silent\n", SDL_GetError());
    return;
  }
  SDL_AudioSpec want{};
  want.freq = Mixer::kRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = &AudioOutput::Callback;
  want.userdata = this;
  // The last 0 allows no change of format, so SDL converts for the hardware and Callback can count
  // on 16-bit stereo.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (device_ == 0) {
    std::fprintf(stderr, "gobblox: no audio device (%s); running silent\n", SDL_GetError());
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

void AudioOutput::CloseDevice() {
  if (device_) SDL_CloseAudioDevice(device_);
  device_ = 0;
}

// SDL calls this with the device lock held. A stereo frame takes 4 bytes, so 4096 bytes ask for
// 1024 frames.
void AudioOutput::Callback(void* self, Uint8* stream, int bytes) {
  auto* out = static_cast<AudioOutput*>(self);
  out->mixer_.Mix(reinterpret_cast<int16_t*>(stream), bytes / 4);
}

void AudioOutput::MixUpdate() {
  // The game never reads the mix back: with nobody listening there is nothing to make.
  if (!wav_.IsOpen()) return;
  mixer_.Mix(buffer_, kFramesPerUpdate);
  wav_.Write(buffer_, kFramesPerUpdate);
}

// The handle is the address of the cached sample, which stays put as the map grows. Failures are
// not cached, so asking again reads the file again.
PlatformSound* AudioOutput::LoadSound(const std::string& path) {
  if (path.empty()) return nullptr;
  auto found = samples_.find(path);
  if (found != samples_.end()) return reinterpret_cast<PlatformSound*>(found->second.get());

  std::string bytes, error;
  const ReadResult read = ReadBoundedFile(path, kMaxSoundFileBytes, bytes, error);
  if (read == ReadResult::kMissing) return nullptr;
  auto sample = std::make_unique<MixerSample>();
  if (read == ReadResult::kUnreadable || !DecodeWavSample(bytes, *sample, error)) {
    std::fprintf(stderr, "gobblox: cannot load the sound %s: %s\n", Printable(path).c_str(),
                 Printable(error).c_str());
    return nullptr;
  }
  auto* handle = reinterpret_cast<PlatformSound*>(sample.get());
  samples_[path] = std::move(sample);
  return handle;
}

void AudioOutput::PlaySound(PlatformSound* sound, int channel, int flags) {
  Lock lock(device_);
  mixer_.Play(reinterpret_cast<const MixerSample*>(sound), channel, (flags & 1) != 0);
}

void AudioOutput::StopChannel(int channel) {
  Lock lock(device_);
  mixer_.Stop(channel);
}

void AudioOutput::SetChannelRate(int channel, float rate) {
  Lock lock(device_);
  mixer_.SetRate(channel, rate);
}

void AudioOutput::SetChannelVolume(int channel, float volume) {
  Lock lock(device_);
  mixer_.SetVolume(channel, volume);
}

void AudioOutput::SetChannelPan(int channel, float pan) {
  Lock lock(device_);
  mixer_.SetPan(channel, pan);
}

void AudioOutput::PlayMusic(const std::string& path, int flags) {
  std::shared_ptr<DecodedMusic> keep;
  if (wav_.IsOpen()) {
    std::shared_ptr<DecodedMusic>& kept = decodedMusic_[path];
    if (!kept) kept = std::make_shared<DecodedMusic>();
    keep = kept;
  }
  // Opened before the lock is taken, so that a slow file does not hold up the callback. If opening
  // fails, the old track still stops.
  std::unique_ptr<MusicSource> music = OpenOggMusic(path, (flags & 1) != 0, keep);
  Lock lock(device_);
  mixer_.StopMusic();
  if (music) mixer_.StartMusic(std::move(music));
}

void AudioOutput::StopMusic() {
  Lock lock(device_);
  mixer_.StopMusic();
}

void AudioOutput::PauseMusic() {
  Lock lock(device_);
  mixer_.PauseMusic();
}

void AudioOutput::ResumeMusic() {
  Lock lock(device_);
  mixer_.ResumeMusic();
}
