/*
 * Gives each semitone from C1 (24) to B7 (107) a named constant. A number is twelve times the
 * octave plus one, plus the pitch class: A4 is 12 * 5 + 9 = 69, the rule ParseNote also follows.
 * Flats have no names here, so B flat 4 is written As4. The constants are doubles, ready for
 * fractional pitch arithmetic.
 */
#pragma once
// MIDI note numbers by name (Cs = C sharp), octave 4 holding middle C.

namespace synth {

constexpr double C1 = 24, Cs1 = 25, D1 = 26, Ds1 = 27, E1 = 28, F1 = 29;
constexpr double Fs1 = 30, G1 = 31, Gs1 = 32, A1 = 33, As1 = 34, B1 = 35;
constexpr double C2 = 36, Cs2 = 37, D2 = 38, Ds2 = 39, E2 = 40, F2 = 41;
constexpr double Fs2 = 42, G2 = 43, Gs2 = 44, A2 = 45, As2 = 46, B2 = 47;
constexpr double C3 = 48, Cs3 = 49, D3 = 50, Ds3 = 51, E3 = 52, F3 = 53;
constexpr double Fs3 = 54, G3 = 55, Gs3 = 56, A3 = 57, As3 = 58, B3 = 59;
constexpr double C4 = 60, Cs4 = 61, D4 = 62, Ds4 = 63, E4 = 64, F4 = 65;
constexpr double Fs4 = 66, G4 = 67, Gs4 = 68, A4 = 69, As4 = 70, B4 = 71;
constexpr double C5 = 72, Cs5 = 73, D5 = 74, Ds5 = 75, E5 = 76, F5 = 77;
constexpr double Fs5 = 78, G5 = 79, Gs5 = 80, A5 = 81, As5 = 82, B5 = 83;
constexpr double C6 = 84, Cs6 = 85, D6 = 86, Ds6 = 87, E6 = 88, F6 = 89;
constexpr double Fs6 = 90, G6 = 91, Gs6 = 92, A6 = 93, As6 = 94, B6 = 95;
constexpr double C7 = 96, Cs7 = 97, D7 = 98, Ds7 = 99, E7 = 100, F7 = 101;
constexpr double Fs7 = 102, G7 = 103, Gs7 = 104, A7 = 105, As7 = 106, B7 = 107;

}  // namespace synth
