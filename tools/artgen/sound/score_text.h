#pragma once
// Reading the score's note and chord text. A token that is not a note or chord throws
// std::invalid_argument, so a typo in the score stops the generator instead of playing garbage.
#include <string_view>
#include <vector>

namespace synth {

// Splits text at spaces and at the "|" bar marks.
std::vector<std::string_view> ScoreTokens(std::string_view text);

// "C5", "Bb4", "F#4" -> MIDI note number.
int ParseNote(std::string_view token);

struct Chord {
  int root;  // pitch class, 0 = C
  bool minor;
  // Root, third, fifth and octave as semitones above the root.
  int Tone(int index) const;
};
// "C", "Am", "Bb", "F#m".
Chord ParseChord(std::string_view token);

struct MelodyNote {
  int step;    // eighth-note index from the start of the section
  int length;  // in eighths
  int midi;
};
std::vector<MelodyNote> ParseMelody(std::string_view text);

}  // namespace synth
