/*
 * Turns score text into numbers the sequencer can use. ScoreTokens cuts the text up, and ParseNote
 * and ParseChord both read the letter and accidental through PitchClass, then check that nothing
 * is left over. ParseMelody joins these into notes with a start and a length in eighths.
 */
#include "sound/score_text.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace synth {

namespace {

constexpr int kPitchClass[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G

[[noreturn]] void Reject(std::string_view token) {
  throw std::invalid_argument("bad score token '" + std::string(token) + "'");
}

// Pitch class of a letter with an optional sharp or flat; sets used to the characters read.
int PitchClass(std::string_view token, size_t& used) {
  if (token.empty() || token[0] < 'A' || token[0] > 'G') Reject(token);
  int pc = kPitchClass[token[0] - 'A'];
  used = 1;
  if (token.size() > 1 && (token[1] == '#' || token[1] == 'b')) {
    pc += token[1] == '#' ? 1 : -1;
    used = 2;
  }
  // Adding 12 before the remainder keeps the result in 0..11: C flat gives -1 and so 11, B sharp
  // gives 12 and so 0.
  return (pc + 12) % 12;
}

}  // namespace

std::vector<std::string_view> ScoreTokens(std::string_view text) {
  std::vector<std::string_view> out;
  size_t at = 0;
  while (at < text.size()) {
    // At the last token find_first_of returns npos, which min cuts to the text's end. Neighbouring
    // separators give end == at and add no token.
    const size_t end = std::min(text.find_first_of(" |", at), text.size());
    if (end > at) out.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

int ParseNote(std::string_view token) {
  size_t used = 0;
  const int pc = PitchClass(token, used);
  if (token.size() != used + 1 || token[used] < '0' || token[used] > '9') Reject(token);
  const int octave = token[used] - '0';
  // For "Bb4" the pitch class is 10 and the octave 4, giving 5 * 12 + 10 = 70.
  return (octave + 1) * 12 + pc;
}

int Chord::Tone(int index) const {
  constexpr int kMajor[] = {0, 4, 7, 12};
  constexpr int kMinor[] = {0, 3, 7, 12};
  return (minor ? kMinor : kMajor)[index & 3];
}

Chord ParseChord(std::string_view token) {
  size_t used = 0;
  const int root = PitchClass(token, used);
  const bool minor = token.size() > used && token[used] == 'm';
  if (token.size() != used + (minor ? 1 : 0)) Reject(token);
  return {root, minor};
}

std::vector<MelodyNote> ParseMelody(std::string_view text) {
  std::vector<MelodyNote> notes;
  bool open = false;
  int step = 0;
  // Each token moves step on by one, whether note, hold or rest. "C5 - . -" gives one note of
  // length 2 at step 0: the second "-" follows a rest, so it only prolongs the silence.
  for (std::string_view token : ScoreTokens(text)) {
    if (token == "-") {
      if (open) ++notes.back().length;
    } else if (token == ".") {
      open = false;
    } else {
      notes.push_back({step, 1, ParseNote(token)});
      open = true;
    }
    ++step;
  }
  return notes;
}

}  // namespace synth
