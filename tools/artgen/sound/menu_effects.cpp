// Interface sounds: small and quiet, since they are heard with every key press.
#include "sound/effects.h"
#include "sound/instruments.h"
#include "sound/notes.h"
#include "sound/rng.h"

namespace synth {

Clip SoftClick() {
  Rng rng(909);
  Svf soften;
  Phase phase;
  return Render(0.03, [&](double t) {
    // A noise burst gives the contact and a 1100 Hz tone the body. Even the slower decay is down
    // to about 0.0006 at 30 ms, so the clip needs no fade.
    const float tick = soften.Run(rng.Bipolar(), 2500.0, 0.7).low * Decay(t, 0.0015) * 2.0f;
    return tick + Sine(phase.Step(1100.0)) * Decay(t, 0.004) * 0.5f;
  });
}

Clip ConfirmBlip() {
  Clip c = Silence(0.16);
  constexpr Tone blip{
      .attack = 0.002, .decay = 0.05, .sustain = 0.5f, .release = 0.03, .lowpass = 5000.0};
  Play(c, blip, {0.0, 0.045, A5});
  // Starts at 0.05 s while the first note is still releasing until 0.075 s, and ends at 0.15 s,
  // inside the 0.16 s clip.
  Play(c, blip, {0.05, 0.07, E6});
  return c;
}

Clip CursorTick() {
  Phase phase;
  Svf soften;
  return Render(0.025, [&](double t) {
    const double hz = 1760.0;
    return soften.Run(Pulse(phase.Step(hz), 0.5, hz / kRate), 4000.0, 0.7).low * Decay(t, 0.006) *
           Attack(t, 0.0005);
  });
}

}  // namespace synth
