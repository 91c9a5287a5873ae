#pragma once
// A rendered sound: interleaved float frames at one sample rate.
#include <cstddef>
#include <vector>

#include "sound/dsp.h"

namespace synth {

struct Clip {
  int rate = kRate;
  int channels = 1;
  std::vector<float> samples;  // interleaved, nominally -1..1

  size_t Frames() const { return samples.size() / static_cast<size_t>(channels); }
  double Seconds() const { return static_cast<double>(Frames()) / rate; }
};

Clip Silence(double seconds, int channels = 1);

// Renders a mono clip sample by sample: f(t) with t in seconds.
template <typename F>
Clip Render(double seconds, F f) {
  Clip c = Silence(seconds);
  for (size_t i = 0; i < c.samples.size(); ++i) c.samples[i] = f(static_cast<double>(i) / kRate);
  return c;
}

// Adds mono src into dst starting at the given time (panned when dst is stereo). With wrap, what
// runs past the end comes in again at the start, so a loop's last notes ring on into its first bar.
void MixAt(Clip& dst, const Clip& src, double at, float gain = 1.0f, float pan = 0.0f,
           bool wrap = false);

float Peak(const Clip& c);
float Rms(const Clip& c);
void RemoveDc(Clip& c);
// Scales the clip so its largest sample is peak.
void Normalise(Clip& c, float peak);
// Short linear fades at both ends so the sound starts and stops without a click.
void FadeEdges(Clip& c, double inMs, double outMs);

// Equal-power gains of a pan position in -1 (left) .. 1 (right).
void PanGains(float pan, float& left, float& right);

}  // namespace synth
