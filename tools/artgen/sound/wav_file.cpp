/*
 * Writes a Clip as a WAV file and reads one back, building or holding the whole file in one
 * string. The Put and Get helpers handle numbers byte by byte, low byte first as WAV requires, so
 * the host's byte order does not matter. WriteWav emits a fixed 44-byte header, while ReadWav
 * walks the chunks and skips those it does not know.
 */
#include "sound/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace synth {

namespace {

void Put16(std::string& out, uint32_t v) {
  out += static_cast<char>(v & 0xff);
  out += static_cast<char>((v >> 8) & 0xff);
}
void Put32(std::string& out, uint32_t v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}
uint32_t Get16(const std::string& s, size_t at) {
  // The casts to uint8_t matter where char is signed: a byte of 0xff would otherwise widen to -1
  // and overwrite the high bits.
  return static_cast<uint8_t>(s[at]) | static_cast<uint8_t>(s[at + 1]) << 8;
}
uint32_t Get32(const std::string& s, size_t at) { return Get16(s, at) | Get16(s, at + 2) << 16; }

}  // namespace

bool WriteWav(const std::filesystem::path& path, const Clip& clip) {
  const uint32_t dataBytes = static_cast<uint32_t>(clip.samples.size() * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The RIFF size leaves out its own 8 leading bytes, hence 44 - 8 = 36.
  Put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, clip.channels);
  Put32(out, clip.rate);
  Put32(out, clip.rate * clip.channels * 2);
  Put16(out, clip.channels * 2);
  Put16(out, 16);
  out += "data";
  Put32(out, dataBytes);
  for (float v : clip.samples) {
    // A sample of 1.2 rounds to 39320 and is clamped to 32767 instead of wrapping to a negative
    // value.
    const long s = std::clamp(std::lround(v * 32767.0f), -32768L, 32767L);
    Put16(out, static_cast<uint32_t>(s) & 0xffff);
  }
  std::ofstream file(path, std::ios::binary);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(file);
}

std::optional<WavInfo> ReadWav(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  const std::string s((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // A file that cannot be opened gives an empty string and ends here too.
  if (s.size() < 12 || s.compare(0, 4, "RIFF") != 0 || s.compare(8, 4, "WAVE") != 0)
    return std::nullopt;
  WavInfo info;
  bool haveFormat = false;
  size_t at = 12;
  while (at + 8 <= s.size()) {
    const std::string id = s.substr(at, 4);
    const size_t size = Get32(s, at + 4);
    const size_t body = at + 8;
    // Checked before the body is touched, so a cut-off file cannot cause reads past the end.
    if (body + size > s.size()) return std::nullopt;
    if (id == "fmt " && size >= 16) {
      if (Get16(s, body) != 1) return std::nullopt;
      info.clip.channels = static_cast<int>(Get16(s, body + 2));
      info.clip.rate = static_cast<int>(Get32(s, body + 4));
      info.bitsPerSample = static_cast<int>(Get16(s, body + 14));
      haveFormat = info.clip.channels > 0;
    } else if (id == "data" && haveFormat) {
      if (info.bitsPerSample != 16) return std::nullopt;
      info.clip.samples.resize(size / 2);
      for (size_t i = 0; i < size / 2; ++i) {
        // The int16_t cast restores the sign: 0xffff becomes -1, not 65535.
        info.clip.samples[i] = static_cast<int16_t>(Get16(s, body + i * 2)) / 32768.0f;
      }
      return info;
    }
    // Chunks are padded to an even length, so a 5-byte body takes up 6.
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

}  // namespace synth
