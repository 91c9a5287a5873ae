/*
 * Sound is turned into little-endian 16-bit samples in a fixed buffer, which goes to the file
 * whenever it fills and once more on closing. Opening puts a 44-byte header at the front of that
 * buffer, so header and sound leave by the same path. For a regular file, closing flushes first
 * and then seeks back to write the header again with the final byte count. The first error is
 * kept, and it makes later writes return false until the next Open.
 */
#include "platform/shared/wav_writer.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/shared/output_file.h"

namespace {

// Low byte first, as WAV requires, whatever the machine's own order: 44100 is 0xAC44 and goes out
// as 44 AC.
void Put16(unsigned char* p, uint32_t v) {
  p[0] = v & 0xff;
  p[1] = (v >> 8) & 0xff;
}

void Put32(unsigned char* p, uint32_t v) {
  Put16(p, v & 0xffff);
  Put16(p + 2, v >> 16);
}

constexpr uint32_t kRate = 44100, kChannels = 2;

}  // namespace

bool WavWriter::Open(const std::string& path, uint64_t maxDataBytes) {
  Close();
  error_.clear();
  path_ = path;
  dataBytes_ = 0;
  buffered_ = 0;
  maxDataBytes_ = maxDataBytes;
  std::string why;
  const OutputFile out = OpenOutputFile(path, why);
  if (out.fd < 0) {
    error_ = "cannot write '" + path + "': " + why;
    return false;
  }
  fd_ = out.fd;
  seekable_ = out.regular;
  // The header goes out with the first sound, so a full disk shows as any failed write does.
  PutHeader(buffer_, !seekable_);
  buffered_ = kHeaderBytes;
  return true;
}

// Reads errno, so call it straight after the call that failed. It returns false so that callers
// can chain it with ||.
bool WavWriter::Fail(const std::string& what) {
  if (error_.empty()) error_ = what + " '" + path_ + "': " + std::strerror(errno);
  return false;
}

void WavWriter::PutHeader(unsigned char* h, bool streaming) const {
  // Streaming: the largest sizes, which readers take as "until the end of the stream".
  const uint32_t data = streaming ? 0xFFFFFFFFu : static_cast<uint32_t>(dataBytes_);
  // The RIFF size leaves out its own first 8 bytes: 400 bytes of sound give 400 + 44 - 8 = 436.
  const uint32_t riff = streaming ? 0xFFFFFFFFu : data + kHeaderBytes - 8;
  const unsigned char start[16] = {'R', 'I', 'F', 'F', 0,   0,   0,   0,
                                   'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  std::memcpy(h, start, sizeof start);
  Put32(h + 4, riff);
  Put32(h + 16, 16);
  Put16(h + 20, 1);  // PCM
  Put16(h + 22, kChannels);
  Put32(h + 24, kRate);
  Put32(h + 28, kRate * kBytesPerFrame);
  Put16(h + 32, kBytesPerFrame);
  Put16(h + 34, 16);
  h[36] = 'd', h[37] = 'a', h[38] = 't', h[39] = 'a';
  Put32(h + 40, data);
}

bool WavWriter::RewriteSizes() {
  unsigned char h[kHeaderBytes];
  PutHeader(h, false);
  if (lseek(fd_, 0, SEEK_SET) != 0) return Fail("cannot seek in");
  return WriteAllBytes(fd_, h, sizeof h) || Fail("cannot write");
}

bool WavWriter::Flush() {
  if (buffered_ == 0) return true;
  const size_t n = buffered_;
  buffered_ = 0;
  return WriteAllBytes(fd_, buffer_, n) || Fail("cannot write");
}

bool WavWriter::Write(const int16_t* frames, int count) {
  if (fd_ < 0 || failed()) return false;
  if (count <= 0) return true;
  const uint64_t bytes = uint64_t(count) * kBytesPerFrame;
  // Tested before a sample is buffered, so a call over the limit adds nothing. The default limit
  // comes to 24347 whole seconds in the message.
  if (dataBytes_ + bytes > maxDataBytes_) {
    error_ = "'" + path_ + "' is full: a WAV file holds at most " +
             std::to_string(maxDataBytes_ / kBytesPerFrame / kRate) + " s of sound";
    return false;
  }
  for (int i = 0; i < count * 2; ++i) {
    // Flushes only when another sample needs the room. The header and the samples are all even in
    // size, so the buffer fills exactly.
    if (buffered_ == sizeof buffer_ && !Flush()) return false;
    Put16(buffer_ + buffered_, static_cast<uint16_t>(frames[i]));
    buffered_ += 2;
  }
  dataBytes_ += bytes;
  return true;
}

bool WavWriter::Close() {
  if (fd_ < 0) return !failed();
  bool ok = Flush();
  if (ok && seekable_) ok = RewriteSizes();
  // The descriptor is given up even after a failure, and a failing close counts too, since a write
  // error may only show there.
  if (close(fd_) != 0 && ok) ok = Fail("cannot write");
  fd_ = -1;
  return ok && !failed();
}
