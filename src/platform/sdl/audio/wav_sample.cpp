/*
 * Turns the bytes of a WAV file into 16-bit stereo at the mixer's rate. CheckChunks walks the
 * chunk headers first, and only bytes that pass reach SDL's loader; the loaded sound is then
 * copied, converted in place and packed into the sample.
 */
#include "platform/sdl/audio/wav_sample.h"

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// WAV numbers are little-endian: the bytes 68, 172, 0, 0 give 68 + 172 * 256 = 44100. The caller
// makes sure that four bytes are there.
uint32_t Le32(std::string_view b, size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
  return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24;
}

uint16_t Le16(std::string_view b, size_t at) {
  const auto* p = reinterpret_cast<const unsigned char*>(b.data() + at);
  return static_cast<uint16_t>(p[0] | p[1] << 8);
}

// Every chunk must fit in the file; there must be a format and some sound data, at rates and
// channel counts whose conversion to the mixer's format stays a small multiple of the file.
bool CheckChunks(std::string_view b, std::string& error) {
  if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) {
    error = "not a WAV file";
    return false;
  }
  bool format = false, data = false;
  for (size_t at = 12; at + 8 <= b.size();) {
    const uint32_t size = Le32(b, at + 4);
    // The loop condition keeps this subtraction from going below zero; adding size to the position
    // instead could wrap where size_t has 32 bits.
    if (size > b.size() - at - 8) {
      error = "a chunk runs past the end of the file";
      return false;
    }
    // The chunk's body starts at at + 8, with the channel count 2 bytes in and the rate 4 bytes
    // in. A body of 16 bytes keeps both reads inside the chunk.
    if (b.compare(at, 4, "fmt ") == 0 && size >= 16) {
      const uint16_t channels = Le16(b, at + 10);
      const uint32_t rate = Le32(b, at + 12);
      if (channels < 1 || channels > 8 || rate < 8000 || rate > 192000) {
        error = "unusual channels or rate";
        return false;
      }
      format = true;
    } else if (b.compare(at, 4, "data") == 0) {
      data = data || size > 0;
    }
    // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1);
  }
  if (!format || !data) {
    error = format ? "no sound data" : "no format chunk";
    return false;
  }
  return true;
}

}  // namespace

bool DecodeWavSample(std::string_view bytes, MixerSample& out, std::string& error) {
  if (!CheckChunks(bytes, error)) return false;
  SDL_AudioSpec spec;
  Uint8* data = nullptr;
  Uint32 length = 0;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (rw == nullptr || SDL_LoadWAV_RW(rw, 1, &spec, &data, &length) == nullptr) {
    error = SDL_GetError();
    return false;
  }
  std::vector<Uint8> work;
  if (data != nullptr && length >= 4) work.assign(data, data + length);
  // Freed as soon as it is copied, so no later return has to do it.
  SDL_FreeWAV(data);
  if (work.empty()) {
    error = "no sound data";
    return false;
  }
  // Converted once, here, to the mixer's own format.
  SDL_AudioCVT cvt;
  const int built =
      SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 2, Mixer::kRate);
  if (built < 0) {
    error = SDL_GetError();
    return false;
  }
  // SDL converts in place, so the buffer must already have room for the largest intermediate
  // result.
  work.resize(static_cast<size_t>(length) * (cvt.len_mult > 0 ? cvt.len_mult : 1));
  cvt.buf = work.data();
  cvt.len = static_cast<int>(length);
  if (built > 0 && SDL_ConvertAudio(&cvt) != 0) {
    error = SDL_GetError();
    return false;
  }
  const size_t made = built > 0 ? static_cast<size_t>(cvt.len_cvt) : length;
  // Whole stereo frames only: 10 bytes make 2 frames, so 4 values, and the last 2 bytes are
  // dropped.
  out.frames.resize(made / 4 * 2);
  if (out.frames.empty()) {
    error = "no sound data";
    return false;
  }
  std::memcpy(out.frames.data(), work.data(), out.frames.size() * 2);
  return true;
}
