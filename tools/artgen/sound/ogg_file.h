#pragma once
// Ogg Vorbis files: the encoder for the music track and a decoder to check it.
#include <cstdint>
#include <filesystem>
#include <optional>

#include "sound/clip.h"

namespace synth {

// Encodes the clip at the given VBR quality (-0.1 .. 1). The stream serial is fixed so that the
// same clip always gives the same bytes. Returns false on an encoder or write error.
bool WriteOgg(const std::filesystem::path& path, const Clip& clip, float quality, int serial);

// Decodes a whole Ogg Vorbis file; nothing when it is missing or damaged.
std::optional<Clip> ReadOgg(const std::filesystem::path& path);

}  // namespace synth
