// The music track, decoded from an Ogg Vorbis file held in memory, optionally looping.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/shared/mixer.h"

// Far above the game's tracks (about a megabyte each).
constexpr size_t kMaxMusicFileBytes = 64 << 20;

// Opens the file; null when it is missing, or, said in one line on stderr, when it is damaged.
std::unique_ptr<MusicSource> OpenOggMusic(const std::string& path, bool loop);

// The same from the file's bytes; null with the reason in `error` when they are not Ogg Vorbis.
std::unique_ptr<MusicSource> OpenOggMusicBytes(std::string bytes, bool loop, std::string& error);
