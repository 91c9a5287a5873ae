// Writes what the mixer plays to a 44100 Hz stereo 16-bit WAV file (headless --audio-out).
// Every write, seek and close is checked: the first failure stops the writing and is kept in
// error(). A regular file gets its sizes filled in at the end; a pipe or a device, which cannot
// be sought back into, gets a header meant for streaming (the largest sizes) at the start.
#pragma once

#include <cstdint>
#include <string>

class WavWriter {
 public:
  static constexpr uint32_t kBytesPerFrame = 4;
  // The header's sizes are 32 bits (the RIFF size counts 36 more bytes): a WAV file holds no
  // more sound than this.
  static constexpr uint64_t kMaxDataBytes = (0xFFFFFFFFull - 36) / kBytesPerFrame * kBytesPerFrame;

  WavWriter() = default;
  ~WavWriter() { Close(); }
  WavWriter(const WavWriter&) = delete;
  WavWriter& operator=(const WavWriter&) = delete;

  // False with error() set when the file cannot be opened (a FIFO nobody reads included).
  bool Open(const std::string& path, uint64_t maxDataBytes = kMaxDataBytes);
  // Interleaved stereo. False once anything failed, or when the sound would pass the limit.
  bool Write(const int16_t* frames, int count);
  // Fills in the sizes and closes; safe to call twice. False when anything failed.
  bool Close();
  bool IsOpen() const { return fd_ >= 0; }
  bool failed() const { return !error_.empty(); }
  const std::string& error() const { return error_; }

 private:
  static constexpr uint32_t kHeaderBytes = 44;
  void PutHeader(unsigned char* header, bool streaming) const;
  bool RewriteSizes();
  bool Flush();
  bool Fail(const std::string& what);

  int fd_ = -1;
  bool seekable_ = false;
  uint64_t dataBytes_ = 0, maxDataBytes_ = kMaxDataBytes;
  std::string path_, error_;
  unsigned char buffer_[64 * 1024];
  size_t buffered_ = 0;
};
