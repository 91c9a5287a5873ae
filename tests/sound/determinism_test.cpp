// The generator writes the same bytes on every run, and its building blocks behave.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "sound/clip.h"
#include "sound/score_text.h"
#include "sound/sound.h"

namespace {

// A file that can't be opened reads as an empty string, so a missing built file differs from any
// generated one that has content.
std::string Bytes(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

TEST(SoundGenerator, WritesTheSameBytesAsTheBuild) {
  // Named after the process: other test runs on the machine may be generating at the same time.
  const std::filesystem::path fresh =
      std::filesystem::path(::testing::TempDir()) / ("sound_again_" + std::to_string(getpid()));
  // Process numbers come round again, and a leftover folder would upset the file count below.
  std::filesystem::remove_all(fresh);
  ASSERT_TRUE(GenerateSounds(fresh));
  const std::filesystem::path built = std::filesystem::path(GOBBLOX_DATA) / "sfx";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(fresh / "sfx")) {
    SCOPED_TRACE(entry.path().filename().string());
    const std::string again = Bytes(entry.path());
    EXPECT_FALSE(again.empty());
    // Comparing inside EXPECT_TRUE keeps the raw sound bytes out of the failure message.
    EXPECT_TRUE(again == Bytes(built / entry.path().filename()));
    ++files;
  }
  // The loop visits just what the fresh run wrote, so this count is what catches a file it left
  // out.
  EXPECT_EQ(files, 17);  // 16 effects and the music
  std::filesystem::remove_all(fresh);
}

TEST(SoundGenerator, UnwritableFolderIsReported) {
  const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "not_a_folder";
  std::ofstream(file) << "x";
  // A plain file stands where the folder should be, so nothing can be created beneath it.
  EXPECT_FALSE(GenerateSounds(file));
  std::filesystem::remove(file);
}

TEST(SoundMixing, WrappedNotesRingOnIntoTheLoopStart) {
  synth::Clip loop = synth::Silence(0.01);
  synth::Clip note = synth::Silence(0.004);
  for (float& v : note.samples) v = 0.5f;
  const double nearEnd = 0.008;
  synth::Clip cut = loop;
  synth::MixAt(cut, note, nearEnd);
  // The note starts at 0.008 s and lasts 0.004 s in a 0.01 s loop: half fits, and the other 0.002
  // s wraps to the front. Without the last argument that tail is dropped.
  synth::MixAt(loop, note, nearEnd, 1.0f, 0.0f, true);
  EXPECT_FLOAT_EQ(cut.samples.front(), 0.0f);
  EXPECT_FLOAT_EQ(loop.samples.front(), 0.5f);
  EXPECT_FLOAT_EQ(loop.samples.back(), 0.5f);
}

TEST(ScoreText, MelodyHoldsAndRests) {
  // Bar marks take no step: C5 fills steps 0 to 2, Bb4 step 3, the rest step 4, and F#4 steps 5
  // and 6.
  const auto notes = synth::ParseMelody("C5 - - | Bb4 . F#4 - . ");
  ASSERT_EQ(notes.size(), 3u);
  EXPECT_EQ(notes[0].midi, 72);
  EXPECT_EQ(notes[0].length, 3);
  EXPECT_EQ(notes[1].midi, 70);
  EXPECT_EQ(notes[1].step, 3);
  EXPECT_EQ(notes[1].length, 1);
  EXPECT_EQ(notes[2].midi, 66);
  EXPECT_EQ(notes[2].step, 5);
  EXPECT_EQ(notes[2].length, 2);
  const synth::Chord am = synth::ParseChord("Am");
  EXPECT_EQ(am.root, 9);
  // Tone(1) is the third in semitones above the root: 3 in a minor chord, 4 in a major one.
  EXPECT_EQ(am.Tone(1), 3);
  EXPECT_EQ(synth::ParseChord("Bb").Tone(1), 4);
}

TEST(ScoreText, BarMarksSplitTokensAndTyposAreRefused) {
  // Score lines are joined as "... |" "E5 ...": the mark must not stick to the next note.
  const auto tokens = synth::ScoreTokens("D5 - |E5 -|| G4");
  ASSERT_EQ(tokens.size(), 5u);
  EXPECT_EQ(tokens[2], "E5");
  EXPECT_EQ(tokens[4], "G4");
  // In turn: a mark still attached, an unknown letter, no octave, an extra digit and a double
  // flat.
  for (const char* bad : {"|E5", "H4", "C", "C55", "Ebb4"}) {
    EXPECT_THROW(synth::ParseNote(bad), std::invalid_argument) << bad;
  }
  for (const char* bad : {"Cmaj", "x", ""}) {
    EXPECT_THROW(synth::ParseChord(bad), std::invalid_argument) << bad;
  }
}

}  // namespace
