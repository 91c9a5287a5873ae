#include "platform/shared/wav_writer.h"

namespace {

void Put16(unsigned char* p, uint32_t v) {
  p[0] = v & 0xff;
  p[1] = (v >> 8) & 0xff;
}

void Put32(unsigned char* p, uint32_t v) {
  Put16(p, v & 0xffff);
  Put16(p + 2, v >> 16);
}

constexpr uint32_t kRate = 44100, kChannels = 2, kBytesPerFrame = 4;

}  // namespace

bool WavWriter::Open(const std::string& path) {
  Close();
  file_ = std::fopen(path.c_str(), "wb");
  dataBytes_ = 0;
  if (file_ != nullptr) WriteHeader();
  return file_ != nullptr;
}

void WavWriter::WriteHeader() {
  unsigned char h[44] = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  Put32(h + 4, 36 + dataBytes_);
  Put32(h + 16, 16);
  Put16(h + 20, 1);  // PCM
  Put16(h + 22, kChannels);
  Put32(h + 24, kRate);
  Put32(h + 28, kRate * kBytesPerFrame);
  Put16(h + 32, kBytesPerFrame);
  Put16(h + 34, 16);
  h[36] = 'd', h[37] = 'a', h[38] = 't', h[39] = 'a';
  Put32(h + 40, dataBytes_);
  std::fseek(file_, 0, SEEK_SET);
  std::fwrite(h, 1, sizeof h, file_);
  std::fseek(file_, 0, SEEK_END);
}

void WavWriter::Write(const int16_t* frames, int count) {
  if (file_ == nullptr || count <= 0) return;
  unsigned char buf[4096];
  int n = 0;
  for (int i = 0; i < count * 2; ++i) {
    Put16(buf + n, static_cast<uint16_t>(frames[i]));
    n += 2;
    if (n == sizeof buf) {
      std::fwrite(buf, 1, n, file_);
      n = 0;
    }
  }
  std::fwrite(buf, 1, n, file_);
  dataBytes_ += static_cast<uint32_t>(count) * kBytesPerFrame;
}

void WavWriter::Close() {
  if (file_ == nullptr) return;
  WriteHeader();
  std::fclose(file_);
  file_ = nullptr;
}
