// Writes what the mixer plays to a 44100 Hz stereo 16-bit WAV file (headless --audio-out).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

class WavWriter {
 public:
  WavWriter() = default;
  ~WavWriter() { Close(); }
  WavWriter(const WavWriter&) = delete;
  WavWriter& operator=(const WavWriter&) = delete;

  bool Open(const std::string& path);
  void Write(const int16_t* frames, int count);  // interleaved stereo
  // Fills in the sizes and closes; safe to call twice.
  void Close();
  bool IsOpen() const { return file_ != nullptr; }

 private:
  void WriteHeader();
  std::FILE* file_ = nullptr;
  uint32_t dataBytes_ = 0;
};
