// Effects from WAV bytes: decoded at the mixer's rate in stereo, or refused with a reason.
#include "fuzz_input.h"
#include "platform/sdl/audio/wav_sample.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  MixerSample sample;
  std::string error;
  if (DecodeWavSample(FuzzText(data, size), sample, error)) {
    FUZZ_CHECK(sample.FrameCount() > 0);
  } else {
    FUZZ_CHECK(!error.empty());
  }
  return 0;
}
