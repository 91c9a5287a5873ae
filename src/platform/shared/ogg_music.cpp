#include "platform/shared/ogg_music.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/shared/bounded_read.h"
#include "platform/shared/printable.h"

namespace {

// The whole file in memory, read by libvorbisfile through this callback.
struct MemoryStream {
  std::string bytes;
  size_t at = 0;

  static size_t Read(void* out, size_t size, size_t count, void* self) {
    auto* s = static_cast<MemoryStream*>(self);
    if (size == 0) return 0;
    const size_t n = std::min(count, (s->bytes.size() - s->at) / size);
    std::memcpy(out, s->bytes.data() + s->at, n * size);
    s->at += n * size;
    return n;
  }
};

class OggMusic : public MusicSource {
 public:
  // Opened by Open; the decoder keeps a pointer to the stream, so both stay where they are.
  OggMusic(std::string bytes, bool loop, std::shared_ptr<DecodedMusic> keep)
      : loop_(loop), keep_(std::move(keep)) {
    stream_.bytes = std::move(bytes);
    // A play that finds the track incomplete decodes it from the start, and keeps it.
    if (keep_ && !keep_->complete) {
      keep_->frames.clear();
      recording_ = true;
    }
  }
  OggMusic(const OggMusic&) = delete;
  OggMusic& operator=(const OggMusic&) = delete;
  ~OggMusic() override {
    if (open_) ov_clear(&file_);
  }

  bool Open(std::string& error) {
    const int code = Start();
    if (code < 0) {
      error = "not Ogg Vorbis, or damaged (decoder error " + std::to_string(code) + ")";
      return false;
    }
    const vorbis_info* info = ov_info(&file_, -1);
    if (info == nullptr || info->channels < 1 || info->rate < 8000 || info->rate > 192000) {
      error = "unusual channels or rate";
      return false;
    }
    step_ = static_cast<double>(info->rate) / Mixer::kRate;
    return true;
  }

  int Read(int16_t* out, int frames) override {
    if (step_ == 1.0) return Decode(out, frames);
    // Another rate: linear interpolation over the decoded frames.
    int made = 0;
    while (made < frames) {
      while (position_ >= 1.0) {
        previous_[0] = next_[0];
        previous_[1] = next_[1];
        if (Decode(next_, 1) == 0) return made;
        position_ -= 1.0;
      }
      const double t = position_;
      for (int ch = 0; ch < 2; ++ch)
        out[2 * made + ch] = static_cast<int16_t>(previous_[ch] + (next_[ch] - previous_[ch]) * t);
      position_ += step_;
      ++made;
    }
    return made;
  }

 private:
  // Opens the stream from its first byte. Read-only, without seeking: the seeking open scans
  // every link of the file and leaks on some damaged ones, and looping just opens it again.
  int Start() {
    if (open_) ov_clear(&file_);
    stream_.at = 0;
    const ov_callbacks callbacks{&MemoryStream::Read, nullptr, nullptr, nullptr};
    const int code = ov_open_callbacks(&stream_, &file_, nullptr, 0, callbacks);
    open_ = code == 0;
    return code;
  }

  static int16_t Sample(float v) {
    return static_cast<int16_t>(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
  }

  // Decodes frames at the file's own rate, going back to the start at the end when looping.
  int Decode(int16_t* out, int frames) {
    if (keep_ && keep_->complete) return Replay(out, frames);
    int made = 0;
    bool restarted = false;
    int holes = 0;
    while (made < frames) {
      float** pcm = nullptr;
      int link = 0;
      const long got = ov_read_float(&file_, &pcm, frames - made, &link);
      if (got > 0) {
        const vorbis_info* info = ov_info(&file_, link);
        const bool mono = info == nullptr || info->channels < 2;
        const int first = made;
        for (long i = 0; i < got; ++i, ++made) {
          out[2 * made] = Sample(pcm[0][i]);
          out[2 * made + 1] = Sample(pcm[mono ? 0 : 1][i]);
        }
        if (recording_) keep_->frames.insert(keep_->frames.end(), out + 2 * first, out + 2 * made);
        restarted = false;
        holes = 0;
        continue;
      }
      // A damaged page is skipped, a few times in a row at most.
      if (got == OV_HOLE && ++holes < 64) continue;
      if (recording_) {
        // The whole track is kept: from here on it plays from memory, the end being where the
        // decoder would have started again.
        recording_ = false;
        keep_->frames.shrink_to_fit();
        keep_->complete = true;
        at_ = keep_->frames.size() / 2;
        return made + Replay(out + 2 * made, frames - made);
      }
      if (!loop_ || restarted || Start() != 0) break;
      restarted = true;  // an empty stream must not loop forever
    }
    return made;
  }

  // Frames from the kept track, going back to its start at the end when looping.
  int Replay(int16_t* out, int frames) {
    const std::vector<int16_t>& kept = keep_->frames;
    const size_t count = kept.size() / 2;
    int made = 0;
    while (made < frames) {
      if (at_ >= count) {
        if (!loop_ || count == 0) break;
        at_ = 0;
      }
      const size_t n = std::min(static_cast<size_t>(frames - made), count - at_);
      std::memcpy(out + 2 * made, kept.data() + 2 * at_, n * 2 * sizeof(int16_t));
      at_ += n;
      made += static_cast<int>(n);
    }
    return made;
  }

  MemoryStream stream_;
  OggVorbis_File file_{};
  bool open_ = false;
  bool loop_;
  std::shared_ptr<DecodedMusic> keep_;
  bool recording_ = false;
  size_t at_ = 0;  // the next kept frame to play
  double step_ = 1.0;
  double position_ = 1.0;
  int16_t previous_[2] = {}, next_[2] = {};
};

}  // namespace

std::unique_ptr<MusicSource> OpenOggMusic(const std::string& path, bool loop,
                                          std::shared_ptr<DecodedMusic> keep) {
  std::string bytes, error;
  const ReadResult read = ReadBoundedFile(path, kMaxMusicFileBytes, bytes, error);
  if (read == ReadResult::kMissing) return nullptr;
  std::unique_ptr<MusicSource> music;
  if (read == ReadResult::kRead)
    music = OpenOggMusicBytes(std::move(bytes), loop, error, std::move(keep));
  if (music == nullptr)
    std::fprintf(stderr, "gobblox: cannot play the music %s: %s\n", Printable(path).c_str(),
                 Printable(error).c_str());
  return music;
}

std::unique_ptr<MusicSource> OpenOggMusicBytes(std::string bytes, bool loop, std::string& error,
                                               std::shared_ptr<DecodedMusic> keep) {
  // libvorbisfile checks what it reads against the stream; the bytes are bounded by the caller.
  auto music = std::make_unique<OggMusic>(std::move(bytes), loop, std::move(keep));
  if (!music->Open(error)) return nullptr;
  return music;
}
