#include "platform/sdl/ogg_music.h"

#include <cstdio>

#include "platform/sdl/bounded_read.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace {

class OggMusic : public MusicSource {
 public:
  // The decoder keeps pointers into both the bytes and its arena.
  OggMusic(stb_vorbis* v, std::unique_ptr<std::string> bytes, std::unique_ptr<char[]> arena,
           bool loop)
      : vorbis_(v), bytes_(std::move(bytes)), arena_(std::move(arena)), loop_(loop) {
    const stb_vorbis_info info = stb_vorbis_get_info(v);
    step_ = static_cast<double>(info.sample_rate) / Mixer::kRate;
  }
  ~OggMusic() override { stb_vorbis_close(vorbis_); }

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
  // Decodes frames at the file's own rate, going back to the start at the end when looping.
  int Decode(int16_t* out, int frames) {
    int made = 0;
    bool restarted = false;
    while (made < frames) {
      const int got = stb_vorbis_get_samples_short_interleaved(vorbis_, 2, out + 2 * made,
                                                               2 * (frames - made));
      if (got > 0) {
        made += got;
        restarted = false;
        continue;
      }
      if (!loop_ || restarted || !stb_vorbis_seek_start(vorbis_)) break;
      restarted = true;  // an empty stream must not loop forever
    }
    return made;
  }

  stb_vorbis* vorbis_;
  std::unique_ptr<std::string> bytes_;
  std::unique_ptr<char[]> arena_;
  bool loop_;
  double step_ = 1.0;
  double position_ = 1.0;
  int16_t previous_[2] = {}, next_[2] = {};
};

}  // namespace

std::unique_ptr<MusicSource> OpenOggMusic(const std::string& path, bool loop) {
  std::string bytes, error;
  const ReadResult read = ReadBoundedFile(path, kMaxMusicFileBytes, bytes, error);
  if (read == ReadResult::kMissing) return nullptr;
  std::unique_ptr<MusicSource> music;
  if (read == ReadResult::kRead) music = OpenOggMusicBytes(std::move(bytes), loop, error);
  if (music == nullptr)
    std::fprintf(stderr, "gobblox: cannot play the music %s: %s\n", path.c_str(), error.c_str());
  return music;
}

std::unique_ptr<MusicSource> OpenOggMusicBytes(std::string bytes, bool loop, std::string& error) {
  // Every allocation of the decoder comes from this one arena: a damaged header can neither
  // make it ask for more nor leave anything behind on the way out. Real tracks need a fifth.
  constexpr int kArenaBytes = 1 << 20;
  auto arena = std::make_unique<char[]>(kArenaBytes);
  const stb_vorbis_alloc alloc{arena.get(), kArenaBytes};
  // On the heap, so that moving it into the music keeps the decoder's pointer valid.
  auto owned = std::make_unique<std::string>(std::move(bytes));
  int code = 0;
  stb_vorbis* v = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(owned->data()),
                                         static_cast<int>(owned->size()), &code, &alloc);
  if (v == nullptr) {
    error = "not Ogg Vorbis, or damaged (decoder error " + std::to_string(code) + ")";
    return nullptr;
  }
  const stb_vorbis_info info = stb_vorbis_get_info(v);
  if (info.channels < 1 || info.sample_rate < 8000 || info.sample_rate > 192000) {
    stb_vorbis_close(v);
    error = "unusual channels or rate";
    return nullptr;
  }
  return std::make_unique<OggMusic>(v, std::move(owned), std::move(arena), loop);
}
