#include "platform/sdl/ogg_music.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace {

class OggMusic : public MusicSource {
 public:
  OggMusic(stb_vorbis* v, bool loop) : vorbis_(v), loop_(loop) {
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
  bool loop_;
  double step_ = 1.0;
  double position_ = 1.0;
  int16_t previous_[2] = {}, next_[2] = {};
};

}  // namespace

std::unique_ptr<MusicSource> OpenOggMusic(const std::string& path, bool loop) {
  if (path.empty()) return nullptr;
  int error = 0;
  stb_vorbis* v = stb_vorbis_open_filename(path.c_str(), &error, nullptr);
  if (v == nullptr) return nullptr;
  return std::make_unique<OggMusic>(v, loop);
}
