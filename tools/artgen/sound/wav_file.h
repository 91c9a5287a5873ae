#pragma once
// 16-bit PCM WAV files.
#include <filesystem>
#include <optional>

#include "sound/clip.h"

namespace synth {

// Writes the clip as 16-bit PCM, rounding and clamping each sample. Returns false on a write error.
bool WriteWav(const std::filesystem::path& path, const Clip& clip);

struct WavInfo {
  int bitsPerSample = 0;
  Clip clip;  // samples scaled back to -1..1
};
// Reads a PCM WAV file; nothing when it is missing or not 16-bit PCM.
std::optional<WavInfo> ReadWav(const std::filesystem::path& path);

}  // namespace synth
