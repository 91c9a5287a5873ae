// --record in a headless session: the recording, played back as a script, reaches the same state
// at every dump, and what was recorded before the program ended at once (the close button, which
// leaves without flushing anything) is all in the file.
#include <gtest/gtest.h>

#include <string>

#include "headless_run.h"

TEST(Recording, AReplayedHeadlessSessionReachesTheSameState) {
  // A run of pack 1 with a bit of everything a session can hold: taps within one update, held
  // keys pressed again, the pointer, a finger, a stick, a resize, lost and regained focus.
  const std::string inputs =
      "100 down Right\n100 up Right\n"
      "110 down Right\n130 up Right\n"
      "140 down Z\n142 down Left\n142 up Left\n142 down Left\n150 up Left\n150 up Z\n"
      "160 mouse 300 200\n161 down Mouse\n163 up Mouse\n"
      "170 touch 1 100 100\n172 touch 1 120 110\n175 untouch 1\n"
      "180 axis 0 0.8 0.25\n200 axis 0 0 0\n"
      "210 tap F2\n220 tap F2\n"
      "230 size 800 600\n"
      "300 blur\n310 focus\n330 tap Escape\n"
      "360 tap X\n"
      "400 close\n";
  const std::string dumps = "150 dump a150.txt\n250 dump a250.txt\n399 dump a399.txt\n";
  HeadlessRun session;
  ASSERT_EQ(session.Run(inputs + dumps, {"--warp", "1", "1", "--record", "rec.txt"}), 0)
      << session.stderrText;
  const std::string recording = ReadFileBytes(session.File("rec.txt"));
  // A tap within one update is held for that update, and the recording says so.
  for (const char* line :
       {"100 down Right\n101 up Right\n", "142 up Left\n142 down Left\n", "161 down Mouse\n",
        "172 touch 1 120 110\n", "175 untouch 1\n", "180 axis 0 0.800000012 0.25\n",
        "230 size 800 600\n", "300 blur\n", "310 focus\n", "400 close\n"})
    EXPECT_NE(recording.find(line), std::string::npos) << line << "\nnot in\n" << recording;

  HeadlessRun replay;
  const std::string again = "150 dump b150.txt\n250 dump b250.txt\n399 dump b399.txt\n";
  ASSERT_EQ(replay.Run(recording + again, {"--warp", "1", "1"}), 0) << replay.stderrText;
  for (const char* t : {"150", "250", "399"}) {
    const DumpMap a = session.Dump(std::string("a") + t + ".txt");
    const DumpMap b = replay.Dump(std::string("b") + t + ".txt");
    ASSERT_FALSE(a.empty());
    for (const auto& [field, value] : a)
      EXPECT_EQ(b.at(field), value) << "update " << t << ": " << field;
  }
}

TEST(Recording, AFileThatCannotBeWrittenIsNamed) {
  HeadlessRun run;
  EXPECT_EQ(run.Run("10 quit\n", {"--record", run.File("no/such/folder/rec.txt")}), 2);
  EXPECT_NE(run.stderrText.find("--record: cannot write"), std::string::npos) << run.stderrText;
}
