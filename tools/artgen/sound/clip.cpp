/*
 * Creates, mixes and levels sample buffers. Silence fixes a clip's length, MixAt adds only within
 * that length, and the other functions measure or rescale what is there, so nothing here makes an
 * existing clip longer.
 */
#include "sound/clip.h"

#include <algorithm>
#include <cmath>

namespace synth {

Clip Silence(double seconds, int channels) {
  Clip c;
  c.channels = channels;
  c.samples.assign(static_cast<size_t>(std::lround(seconds * kRate)) * channels, 0.0f);
  return c;
}

void PanGains(float pan, float& left, float& right) {
  // Maps pan -1..1 to an angle of 0..90 degrees. The factor sqrt(2) gives both sides a gain of 1
  // at the centre; a hard pan gives 1.41 on one side and 0 on the other.
  const double a = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * kPi / 4.0;
  left = static_cast<float>(std::cos(a) * std::sqrt(2.0));
  right = static_cast<float>(std::sin(a) * std::sqrt(2.0));
}

void MixAt(Clip& dst, const Clip& src, double at, float gain, float pan, bool wrap) {
  const size_t frames = dst.Frames();
  if (frames == 0) return;
  const size_t start = static_cast<size_t>(std::lround(at * dst.rate));
  float l = 1.0f, r = 1.0f;
  if (dst.channels == 2) PanGains(pan, l, r);
  for (size_t i = 0; i < src.Frames(); ++i) {
    size_t at = start + i;
    if (at >= frames) {
      if (!wrap) break;
      // The modulo lets a source longer than dst wrap round more than once.
      at %= frames;
    }
    // Only the first channel of each source frame is read.
    const float v = src.samples[i * src.channels] * gain;
    if (dst.channels == 1) {
      dst.samples[at] += v;
    } else {
      dst.samples[at * 2] += v * l;
      dst.samples[at * 2 + 1] += v * r;
    }
  }
}

float Peak(const Clip& c) {
  float p = 0.0f;
  for (float v : c.samples) p = std::max(p, std::fabs(v));
  return p;
}

float Rms(const Clip& c) {
  if (c.samples.empty()) return 0.0f;
  double sum = 0.0;
  for (float v : c.samples) sum += static_cast<double>(v) * v;
  return static_cast<float>(std::sqrt(sum / c.samples.size()));
}

void RemoveDc(Clip& c) {
  for (int ch = 0; ch < c.channels; ++ch) {
    double sum = 0.0;
    for (size_t i = ch; i < c.samples.size(); i += c.channels) sum += c.samples[i];
    const float mean = static_cast<float>(sum / std::max<size_t>(1, c.Frames()));
    for (size_t i = ch; i < c.samples.size(); i += c.channels) c.samples[i] -= mean;
  }
}

void Normalise(Clip& c, float peak) {
  const float p = Peak(c);
  // A silent clip stays silent; scaling it would divide by zero.
  if (p <= 0.0f) return;
  const float g = peak / p;
  for (float& v : c.samples) v *= g;
}

void FadeEdges(Clip& c, double inMs, double outMs) {
  const size_t frames = c.Frames();
  const size_t in = std::min(frames, static_cast<size_t>(inMs * c.rate / 1000.0));
  const size_t out = std::min(frames, static_cast<size_t>(outMs * c.rate / 1000.0));
  for (size_t i = 0; i < frames; ++i) {
    float g = 1.0f;
    if (i < in) g = static_cast<float>(i) / in;
    // Where the fades overlap in a short clip, the smaller gain wins. With 100 frames and out =
    // 10, frame 90 gets 9/10 and frame 99 gets 0.
    if (i + out >= frames && out > 0) g = std::min(g, static_cast<float>(frames - 1 - i) / out);
    for (int ch = 0; ch < c.channels; ++ch) c.samples[i * c.channels + ch] *= g;
  }
}

}  // namespace synth
