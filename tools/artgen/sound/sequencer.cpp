// Plays a Score into a stereo loop: lead with echo, octave harmony, bass, arpeggio and drums.
#include <cmath>
#include <stdexcept>

#include "sound/instruments.h"
#include "sound/music.h"
#include "sound/rng.h"
#include "sound/score_text.h"

namespace synth {

namespace {

// Hats stop after the first half of the bar, and the snare then fills all eight remaining
// sixteenths.
constexpr DrumBar kFill = {"K.....K.K.......", "....S...sSsSSSSS", "h.h.h.h........."};
// Indexes into Chord::Tone, two rounds to a bar. For a major chord the offsets run 0, 7, 4, 7, 12,
// 7, 4, 7 semitones.
constexpr int kArpeggio[] = {0, 2, 1, 2, 3, 2, 1, 2};

constexpr Tone kLead{.duty = 0.25,
                     .attack = 0.005,
                     .decay = 0.25,
                     .sustain = 0.6f,
                     .release = 0.07,
                     .vibratoDepth = 0.18,
                     .vibratoDelay = 0.2,
                     .lowpass = 7000.0};
constexpr Tone kHarmony{.decay = 0.2, .sustain = 0.5f, .release = 0.06, .lowpass = 2500.0};
constexpr Tone kArp{.duty = 0.125,
                    .attack = 0.002,
                    .decay = 0.05,
                    .sustain = 0.25f,
                    .release = 0.03,
                    .lowpass = 4000.0};

// Collects the parts of all sections in two buffers. The lead goes to lead_ and everything else
// straight to out_, because only the lead gets the echo that Finish adds. Call Section for each
// section first and Finish once at the end, as it moves out_ away.
class Player {
 public:
  Player(const Score& score, double seconds)
      : score_(score),
        step_(30.0 / score.bpm),
        out_(Silence(seconds, 2)),
        lead_(Silence(seconds)) {}

  void Section(const synth::Section& s, double start) {
    for (const MelodyNote& n : ParseMelody(s.melody)) {
      const double at = start + n.step * step_;
      // Stopping 0.03 s early leaves a small gap, so repeated notes are heard as separate ones.
      const double len = n.length * step_ - 0.03;
      const double midi = n.midi + score_.transpose;
      Play(lead_, kLead, {at, len, midi}, true);
      if (s.harmony) Play(out_, kHarmony, {at, len, midi - 12, 0.22f, -0.6f}, true);
    }
    const auto chords = ScoreTokens(s.chords);
    // A bar has eight melody tokens and one chord, so 16 tokens need 2 chords. A mismatch would
    // let the tune drift against the harmony. Holds and rests count too, which is why tokens are
    // compared and not parsed notes.
    if (ScoreTokens(s.melody).size() != chords.size() * 8) {
      throw std::invalid_argument("melody and chords of a section differ in length");
    }
    for (size_t b = 0; b < chords.size(); ++b) {
      const double bar = start + static_cast<double>(b) * 8 * step_;
      const Chord chord = ParseChord(chords[b]);
      // 36 is C2, so an A chord (pitch class 9) has its bass root at 45. The arpeggio starts two
      // octaves higher, at 69.
      const double root = 36 + chord.root + score_.transpose;
      Bass(s.bass, bar, root, chord);
      if (s.arpeggio) Arpeggio(bar, root + 24, chord);
      const bool last = b + 1 == chords.size();
      // The fill replaces the section's own pattern for that bar and is not layered over it.
      Drums(s.fill && last ? kFill : *s.drums, bar);
      if (s.crash && b == 0) MixAt(out_, Crash(rng_), bar, 0.28f, 0.2f, true);
    }
  }

  // Lead through a circular echo (its repeats wrap around the loop too), then all together.
  Clip Finish() {
    const size_t frames = lead_.Frames();
    // The echo comes three eighths later: 0.6 s at 150 bpm.
    const size_t delay = static_cast<size_t>(std::lround(step_ * 3 * kRate));
    for (size_t i = 0; i < frames; ++i) {
      const float dry = lead_.samples[i];
      // Adding frames before taking off delay keeps the unsigned index from going below zero. With
      // 100 frames and a delay of 30, frame 10 takes echo1 from frame 80 and echo2 from frame 50.
      // This needs delay <= frames, which holds because one bar already lasts eight eighths.
      const float echo1 = lead_.samples[(i + frames - delay) % frames];
      const float echo2 = lead_.samples[(i + 2 * (frames - delay)) % frames];
      // The two channels weight the repeats differently, so the first echo leans to one side and
      // the second to the other. Reading lead_ while writing out_ keeps the echoes from feeding on
      // themselves.
      out_.samples[i * 2] += 0.55f * dry + 0.2f * echo1 + 0.05f * echo2;
      out_.samples[i * 2 + 1] += 0.55f * dry + 0.08f * echo1 + 0.12f * echo2;
    }
    return std::move(out_);
  }

 private:
  void Bass(BassStyle style, double bar, double root, const Chord& chord) {
    const float g = 0.6f;
    switch (style) {
      case BassStyle::Eighths:
        for (int i = 0; i < 8; ++i) {
          // Odd eighths jump an octave up, and each note sounds for 80 percent of its step.
          Play(out_, kTriangleBass, {bar + i * step_, step_ * 0.8, root + (i % 2) * 12, g}, true);
        }
        break;
      case BassStyle::Gallop:
        // Eighth and two sixteenths on every beat; the last beat jumps an octave.
        for (int beat = 0; beat < 4; ++beat) {
          const double at = bar + beat * 2 * step_;
          const double pitch = root + (beat == 3 ? 12 : 0);
          Play(out_, kTriangleBass, {at, step_ * 0.75, pitch, g}, true);
          Play(out_, kTriangleBass, {at + step_, step_ * 0.4, pitch, g * 0.9f}, true);
          Play(out_, kTriangleBass, {at + step_ * 1.5, step_ * 0.4, pitch, g * 0.9f}, true);
        }
        break;
      case BassStyle::Long:
        Play(out_, kTriangleBass, {bar, step_ * 3.8, root, g}, true);
        // The second half of the bar moves to the chord's fifth, 7 semitones up: 36 then 43 for C.
        Play(out_, kTriangleBass, {bar + step_ * 4, step_ * 3.8, root + chord.Tone(2), g}, true);
        break;
    }
  }

  void Arpeggio(double bar, double root, const Chord& chord) {
    for (int i = 0; i < 16; ++i) {
      const double pitch = root + chord.Tone(kArpeggio[i % 8]);
      Play(out_, kArp, {bar + i * step_ / 2, step_ * 0.4, pitch, 0.13f, 0.6f}, true);
    }
  }

  // Reads positions 0 to 15 of every lane, so each string must hold at least 16 characters. A
  // snare mark other than 'S' or '.' plays soft, and a hat mark other than 'x' or '.' plays at the
  // louder level.
  void Drums(const DrumBar& d, double bar) {
    for (int i = 0; i < 16; ++i) {
      const double at = bar + i * step_ / 2;
      if (d.kick[i] == 'K') MixAt(out_, Kick(rng_), at, 0.55f, 0.0f, true);
      if (d.snare[i] != '.') {
        MixAt(out_, Snare(rng_), at, d.snare[i] == 'S' ? 0.42f : 0.22f, -0.1f, true);
      }
      if (d.hat[i] != '.') {
        const float g = d.hat[i] == 'x' ? 0.07f : 0.13f;
        MixAt(out_, Hat(rng_, d.hat[i] == 'o'), at, g, 0.3f, true);
      }
    }
  }

  // Held by reference, so the score must outlive the player.
  const Score& score_;
  const double step_;  // one eighth note in seconds
  Clip out_;
  Clip lead_;
  // The constant seed gives every render of a score the same drum noise.
  Rng rng_{777};
};

int Bars(const Score& score) {
  int bars = 0;
  for (const Section& s : score.sections) bars += static_cast<int>(ScoreTokens(s.chords).size());
  return bars;
}

}  // namespace

// The loop length is fixed before any note is played, from the chord count of all sections.
// Section starts advance by the same eight steps per chord, so the last section ends where the
// loop does. Two bars at 150 bpm last 2 * 8 * 0.2 = 3.2 s.
Clip RenderLoop(const Score& score) {
  // A quarter note lasts 60 / bpm seconds, so an eighth lasts 30 / bpm.
  const double step = 30.0 / score.bpm;
  Player player(score, Bars(score) * 8 * step);
  double start = 0.0;
  for (const Section& s : score.sections) {
    player.Section(s, start);
    start += static_cast<double>(ScoreTokens(s.chords).size()) * 8 * step;
  }
  return player.Finish();
}

}  // namespace synth
