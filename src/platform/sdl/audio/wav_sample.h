// Effects from WAV files: the chunk sizes are checked against the file's real size first, so a
// damaged header can neither crash the decoder nor make it ask for gigabytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/shared/mixer.h"

// Far above any effect of the game (the longest is a few seconds).
constexpr size_t kMaxSoundFileBytes = 4 << 20;

// Decodes the bytes of a WAV file into a sample at the mixer's rate, in stereo. False, with the
// reason in `error`, when they are damaged or hold no sound.
bool DecodeWavSample(std::string_view bytes, MixerSample& out, std::string& error);
