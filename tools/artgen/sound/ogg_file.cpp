/*
 * Encodes a Clip into an Ogg Vorbis file and decodes such a file back into a Clip. On the way out,
 * samples go into libvorbis's analysis buffer, come back as blocks, become packets and then Ogg
 * pages, and each page goes to the file. Encoder owns the library state, while WriteOgg sets the
 * order: set up, header packets, audio in chunks, end of stream, final pages. ReadOgg leaves the
 * decoding to stb_vorbis and only rescales its 16-bit samples.
 */
#include "sound/ogg_file.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace synth {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

bool WritePage(std::FILE* f, const ogg_page& page) {
  return std::fwrite(page.header, 1, page.header_len, f) == static_cast<size_t>(page.header_len) &&
         std::fwrite(page.body, 1, page.body_len, f) == static_cast<size_t>(page.body_len);
}

// The libvorbis encoder's state, released in one place whatever way encoding ends.
struct Encoder {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  // Set once dsp, block and stream have been initialised. If Start fails earlier, the destructor
  // must leave those three alone and clear just info and comment.
  bool started = false;

  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  ~Encoder() {
    if (started) {
      // Teardown runs opposite to setup: the block and dsp state refer to info, so info is cleared
      // last.
      ogg_stream_clear(&stream);
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  bool Start(const Clip& clip, float quality, int serial) {
    if (vorbis_encode_init_vbr(&info, clip.channels, clip.rate, quality) != 0) return false;
    vorbis_comment_add_tag(&comment, "TITLE", "heroic");
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_init(&stream, serial);
    started = true;
    return true;
  }
  // Moves every finished block into pages on the file.
  bool Drain(std::FILE* f) {
    ogg_packet packet;
    ogg_page page;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      // One block need not give one packet, and a packet need not fill a page, hence the nested
      // loops. Packets short of a full page stay in the stream until a later call or the closing
      // flush.
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page)) {
          if (!WritePage(f, page)) return false;
        }
      }
    }
    return true;
  }
};

}  // namespace

bool WriteOgg(const std::filesystem::path& path, const Clip& clip, float quality, int serial) {
  std::unique_ptr<std::FILE, FileCloser> f(std::fopen(path.c_str(), "wb"));
  if (!f) return false;
  Encoder enc;
  if (!enc.Start(clip, quality, serial)) return false;

  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&enc.dsp, &enc.comment, &header, &comments, &codebooks);
  ogg_stream_packetin(&enc.stream, &header);
  ogg_stream_packetin(&enc.stream, &comments);
  ogg_stream_packetin(&enc.stream, &codebooks);
  ogg_page page;
  // Flush, unlike pageout, forces out a part-filled page. Vorbis needs its audio to begin on a
  // fresh page after the three headers.
  while (ogg_stream_flush(&enc.stream, &page)) {
    if (!WritePage(f.get(), page)) return false;
  }

  constexpr size_t kChunk = 4096;
  const size_t frames = clip.Frames();
  for (size_t at = 0; at < frames; at += kChunk) {
    // The last chunk may be short: 10000 frames go in as 4096, 4096 and 1808.
    const size_t n = std::min(kChunk, frames - at);
    float** buffer = vorbis_analysis_buffer(&enc.dsp, static_cast<int>(n));
    for (size_t i = 0; i < n; ++i) {
      for (int ch = 0; ch < clip.channels; ++ch)
        buffer[ch][i] = clip.samples[(at + i) * clip.channels + ch];
    }
    vorbis_analysis_wrote(&enc.dsp, static_cast<int>(n));
    if (!enc.Drain(f.get())) return false;
  }
  // A count of zero tells libvorbis that the input has ended. The Drain after it collects the
  // remaining blocks, without which the tail of the clip would be lost.
  vorbis_analysis_wrote(&enc.dsp, 0);
  if (!enc.Drain(f.get())) return false;
  while (ogg_stream_flush(&enc.stream, &page)) {
    if (!WritePage(f.get(), page)) return false;
  }
  // Flushing here lets a late error such as a full disk reach the caller, since FileCloser drops
  // the result of fclose.
  return std::fflush(f.get()) == 0;
}

std::optional<Clip> ReadOgg(const std::filesystem::path& path) {
  int channels = 0, rate = 0;
  short* data = nullptr;
  const int frames = stb_vorbis_decode_filename(path.c_str(), &channels, &rate, &data);
  if (frames <= 0 || !data) {
    std::free(data);
    return std::nullopt;
  }
  Clip clip;
  clip.channels = channels;
  clip.rate = rate;
  clip.samples.resize(static_cast<size_t>(frames) * channels);
  // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
  for (size_t i = 0; i < clip.samples.size(); ++i) clip.samples[i] = data[i] / 32768.0f;
  std::free(data);
  return clip;
}

}  // namespace synth
