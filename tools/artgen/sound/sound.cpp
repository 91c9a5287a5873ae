/*
 * Builds each sound in memory, levels it and writes it to the sfx folder, first the effects as
 * numbered WAV files and then the music as Ogg Vorbis. The first failure is reported on stderr and
 * ends the run, leaving the files already written in place.
 */
#include "sound/sound.h"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "sound/effects.h"
#include "sound/music.h"
#include "sound/ogg_file.h"
#include "sound/wav_file.h"

namespace {

constexpr int kMusicSerial = 0x60bb10c5;
constexpr float kMusicQuality = 0.3f;
constexpr float kMusicPeak = 0.6f;

std::string SlotName(int slot) {
  char name[16];
  // Padded to three digits: slot 7 becomes "007.wav".
  std::snprintf(name, sizeof name, "%03d.wav", slot);
  return name;
}

bool Fail(const std::filesystem::path& path) {
  std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
  return false;
}

}  // namespace

bool GenerateSounds(const std::filesystem::path& out) {
  const std::filesystem::path dir = out / "sfx";
  std::error_code ec;
  // The error code goes unread, as a folder that could not be made shows up when the first file
  // fails to write.
  std::filesystem::create_directories(dir, ec);
  for (const synth::Effect& e : synth::Effects()) {
    synth::Clip clip = e.make();
    synth::RemoveDc(clip);
    synth::FadeEdges(clip, 2.0, 5.0);
    // Normalising comes last so that the peak holds for the samples as written.
    synth::Normalise(clip, e.peak);
    const auto path = dir / SlotName(e.slot);
    if (!synth::WriteWav(path, clip)) return Fail(path);
  }
  synth::Clip music;
  try {
    music = synth::RenderLoop(synth::HeroicScore());
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "artgen: music: %s\n", e.what());
    return false;
  }
  synth::Normalise(music, kMusicPeak);
  const auto path = dir / "heroic.ogg";
  if (!synth::WriteOgg(path, music, kMusicQuality, kMusicSerial)) return Fail(path);
  return true;
}
