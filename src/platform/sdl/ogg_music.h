// The music track, streamed from an Ogg Vorbis file with stb_vorbis, optionally looping.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/mixer.h"

// Opens the file; null when it is missing or not Ogg Vorbis.
std::unique_ptr<MusicSource> OpenOggMusic(const std::string& path, bool loop);
