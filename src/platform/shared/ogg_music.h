// The music track, decoded from an Ogg Vorbis file held in memory, optionally looping.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/shared/mixer.h"

// Far above the game's tracks (about a megabyte each).
constexpr size_t kMaxMusicFileBytes = 64 << 20;

// A track's frames as decoded (at the file's rate, stereo), kept by the caller between plays:
// once one play has decoded the whole track, later passes and later plays read them from here
// instead of decoding again. The frames are the decoder's, so the sound is the same either way.
struct DecodedMusic {
  std::vector<int16_t> frames;  // interleaved left, right
  bool complete = false;
};

// Opens the file; null when it is missing, or, said in one line on stderr, when it is damaged.
// With `keep`, the decoded frames are kept there (see DecodedMusic).
std::unique_ptr<MusicSource> OpenOggMusic(const std::string& path, bool loop,
                                          std::shared_ptr<DecodedMusic> keep = nullptr);

// The same from the file's bytes; null with the reason in `error` when they are not Ogg Vorbis.
std::unique_ptr<MusicSource> OpenOggMusicBytes(std::string bytes, bool loop, std::string& error,
                                               std::shared_ptr<DecodedMusic> keep = nullptr);
