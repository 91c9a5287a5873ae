// The real binary, headless: start-up, ways out, resizing, the debug line, determinism.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "headless_run.h"
#include "platform/sdl/video/image_file.h"

namespace {

// Pixels that differ between two same-sized pictures inside a rectangle.
int DifferingPixels(const ImagePixels& a, const ImagePixels& b, int x0, int y0, int x1, int y1) {
  // The right and bottom edges are left out: 0, 0, 640, 400 covers columns 0 to 639 and rows 0 to
  // 399. Sizes are not compared here, so that is up to the caller.
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += a.At(x, y) != b.At(x, y);
  return n;
}

}  // namespace

TEST(HeadlessStart, LoadsToTheMainMenu) {
  HeadlessRun run;
  // The dump and the shot share update 29, so the state and the picture show the same moment.
  ASSERT_EQ(run.Run("1 dump first.txt\n29 dump d.txt\n29 shot menu.png\n"), 0) << run.stderrText;
  DumpMap first = run.Dump("first.txt");
  EXPECT_NE(first["loadStep"], "0");
  DumpMap d = run.Dump("d.txt");
  EXPECT_EQ(d["loadStep"], "0");
  EXPECT_EQ(d["screenMode"], "1");
  EXPECT_EQ(d["jscrw"], "640");
  EXPECT_EQ(d["jscrh"], "480");
  // Indexing a map adds an absent key with an empty value, so only the count, taken first, tells a
  // field that is there and empty from one that is missing.
  EXPECT_EQ(d.count("savedState"), 1u);
  EXPECT_EQ(d["savedState"], "");  // nothing saved yet
  ImagePixels menu;
  ASSERT_TRUE(ReadImageFile(run.File("menu.png"), menu));
  EXPECT_EQ(menu.width, 640);
  EXPECT_EQ(menu.height, 480);
}

TEST(HeadlessStart, F4AndTheCloseButtonEndAtOnce) {
  for (const char* how : {"40 tap F4\n", "40 close\n"}) {
    HeadlessRun run;
    // Lines of one update act in the order they are written. The dump after the way out belongs to
    // the same update 40, so it shows whether the program still went on; "90 quit" only bounds a
    // run that ignored the way out.
    EXPECT_EQ(run.Run(std::string("39 dump before.txt\n") + how + "40 dump after.txt\n90 quit\n"),
              0)
        << how << run.stderrText;
    EXPECT_TRUE(FileExists(run.File("before.txt"))) << how;
    EXPECT_FALSE(FileExists(run.File("after.txt"))) << how;
  }
}

TEST(HeadlessStart, ResizeRestartsTheLoader) {
  HeadlessRun run;
  ASSERT_EQ(run.Run("30 size 1280 720\n30 dump a.txt\n30 shot a.png\n90 dump b.txt\n"), 0)
      << run.stderrText;
  DumpMap a = run.Dump("a.txt");
  EXPECT_EQ(a["loadStep"], "1");
  // The game's width stays 640 whatever the window's, and the height follows its shape: 640 * 720
  // / 1280 = 360.
  EXPECT_EQ(a["jscrw"], "640");
  EXPECT_EQ(a["jscrh"], "360");
  DumpMap b = run.Dump("b.txt");
  EXPECT_EQ(b["loadStep"], "0");
  EXPECT_EQ(b["jscrh"], "360");
  EXPECT_EQ(b["screenMode"], "1");
  ImagePixels shot;
  ASSERT_TRUE(ReadImageFile(run.File("a.png"), shot));
  // The picture has the window's size, not the game's 640 x 360.
  EXPECT_EQ(shot.width, 1280);
  EXPECT_EQ(shot.height, 720);
}

TEST(HeadlessStart, F1ShowsTheDebugLine) {
  // The two runs differ in nothing but the F1 tap, so a difference in the pictures comes from it.
  HeadlessRun plain, debug;
  const std::string end = "60 shot s.png\n60 dump d.txt\n";
  ASSERT_EQ(plain.Run(end), 0) << plain.stderrText;
  ASSERT_EQ(debug.Run("50 tap F1\n" + end), 0) << debug.stderrText;
  EXPECT_EQ(plain.Dump("d.txt")["DebugMode"], "0");
  EXPECT_EQ(debug.Dump("d.txt")["DebugMode"], "1");
  ImagePixels a, b;
  ASSERT_TRUE(ReadImageFile(plain.File("s.png"), a));
  ASSERT_TRUE(ReadImageFile(debug.File("s.png"), b));
  // The line sits at the bottom left; the rest of the picture is the same.
  EXPECT_GT(DifferingPixels(a, b, 0, 440, 200, 480), 20);
  // This takes rows 0 to 399 over the full width; the check before it took columns 0 to 199 of
  // rows 440 to 479.
  EXPECT_EQ(DifferingPixels(a, b, 0, 0, 640, 400), 0);
}

TEST(HeadlessStart, SameScriptSameBytes) {
  const std::string script =
      "10 tap Space\n20 mouse 320 240\n30 down Right\n40 up Right\n45 touch 1 100 100\n"
      "50 untouch 1\n60 shot s.png\n60 dump d.txt\n80 blur\n85 focus\n100 shot t.png\n";
  HeadlessRun one, two;
  ASSERT_EQ(one.Run(script, {"--audio-out", "a.wav"}), 0) << one.stderrText;
  ASSERT_EQ(two.Run(script, {"--audio-out", "a.wav"}), 0) << two.stderrText;
  for (const char* f : {"s.png", "t.png", "d.txt", "a.wav", "save.txt"}) {
    // Two empty files would compare equal, so each has to hold something before the comparison
    // means anything.
    const std::string bytes = ReadFileBytes(one.File(f));
    EXPECT_FALSE(bytes.empty()) << f;
    // Compared inside EXPECT_TRUE so that a failure prints the file's name and not the bytes of a
    // picture or a sound.
    EXPECT_TRUE(bytes == ReadFileBytes(two.File(f))) << f << " differs between runs";
  }
}

TEST(HeadlessStart, ALoneShotIsTheSameAsInARunThatShootsEveryUpdate) {
  // Play under way, a resize that reloads the art at another density, the loader and the room.
  const std::string input = "40 down Right\n55 up Right\n58 tap Up\n70 size 800 600\n";
  const int kLast = 110;
  // Among them are 57, between the key's release at 55 and the tap at 58, then 70, the update of
  // the resize itself, and 71 right after it.
  const int lone[] = {1, 13, 29, 57, 70, 71, 95, kLast};
  std::string every = input, sparse = input;
  // These lines start again at update 1 after input that already reached 70, so the script is not
  // sorted by update. Within one update the input still comes first: at 70 the resize is written
  // before the shot.
  for (int t = 1; t <= kLast; ++t)
    every += std::to_string(t) + " shot " + std::to_string(t) + ".png\n";
  for (int t : lone) sparse += std::to_string(t) + " shot " + std::to_string(t) + ".png\n";
  every += std::to_string(kLast) + " dump d.txt\n";
  sparse += std::to_string(kLast) + " dump d.txt\n";
  HeadlessRun all, few;
  const std::vector<std::string> args = {"--warp", "1", "--audio-out", "a.wav"};
  ASSERT_EQ(all.Run(every, args), 0) << all.stderrText;
  ASSERT_EQ(few.Run(sparse, args), 0) << few.stderrText;
  for (int t : lone) {
    SCOPED_TRACE("update " + std::to_string(t));
    const std::string name = std::to_string(t) + ".png";
    ImagePixels a, b;
    ASSERT_TRUE(ReadImageFile(all.File(name), a));
    ASSERT_TRUE(ReadImageFile(few.File(name), b));
    // The pixel loop below takes its bounds from the first picture alone, so the sizes have to
    // agree before it runs.
    ASSERT_EQ(a.width, b.width);
    ASSERT_EQ(a.height, b.height);
    EXPECT_EQ(DifferingPixels(a, b, 0, 0, a.width, a.height), 0);
  }
  // The game's side does not know how many pictures were taken.
  for (const char* f : {"d.txt", "a.wav"})
    EXPECT_TRUE(ReadFileBytes(all.File(f)) == ReadFileBytes(few.File(f))) << f;
  EXPECT_EQ(few.Dump("d.txt")["screenMode"], "10");
}

TEST(HeadlessStart, AudioFileHoldsEveryUpdate) {
  HeadlessRun run;
  ASSERT_EQ(run.Run("", {"--ticks", "100", "--audio-out", "a.wav"}), 0) << run.stderrText;
  const std::string wav = ReadFileBytes(run.File("a.wav"));
  // An update is 735 stereo frames of 4 bytes, 44100 / 60, after a 44-byte header: 294044 bytes
  // for 100 updates. An ASSERT, because the reads below index the header without checking.
  ASSERT_EQ(wav.size(), 44u + 100u * 735u * 4u);
  // Reads four bytes, lowest first. The cast to unsigned char keeps bytes from 0x80 up from
  // turning negative: 44100 is stored as 44 AC 00 00, and AC would otherwise spoil the sum.
  auto u32 = [&](size_t at) {
    return static_cast<uint32_t>(static_cast<unsigned char>(wav[at])) |
           static_cast<uint32_t>(static_cast<unsigned char>(wav[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<unsigned char>(wav[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<unsigned char>(wav[at + 3])) << 24;
  };
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(u32(24), 44100u);
  // The field is two bytes wide, so the mask drops the upper two of the four read, which already
  // belong to the sample rate at 24.
  EXPECT_EQ(u32(22) & 0xffff, 2u);       // stereo
  EXPECT_EQ(u32(34) & 0xffff, 16u);      // 16-bit
  EXPECT_EQ(u32(40), 100u * 735u * 4u);  // data size
}

TEST(HeadlessStart, SuspendSavesIntoTheSaveFile) {
  HeadlessRun run;
  ASSERT_EQ(run.Run("40 blur\n40 dump d.txt\n"), 0) << run.stderrText;
  const std::string saved = run.Dump("d.txt")["savedState"];
  EXPECT_FALSE(saved.empty());
  EXPECT_EQ(ReadFileBytes(run.saveFile), saved);
  // The next run reads it back and saves the same.
  ASSERT_EQ(run.Run("40 blur\n40 dump e.txt\n"), 0) << run.stderrText;
  // The same run object keeps its save file, so this run started from the first one's save. The
  // new dump name keeps the old dump from passing for this one.
  EXPECT_EQ(run.Dump("e.txt")["savedState"], saved);
}

// A stop signal ends even a run with no end in sight, cleanly: status 0, saved as on a focus loss.
TEST(HeadlessStart, TermAndIntEndTheRunAndSave) {
  // What a focus loss saves is the measure for both signals below.
  HeadlessRun reference;
  ASSERT_EQ(reference.Run("40 blur\n40 dump d.txt\n"), 0) << reference.stderrText;
  const std::string saved = reference.Dump("d.txt")["savedState"];
  ASSERT_FALSE(saved.empty());
  for (int signal : {SIGTERM, SIGINT}) {
    HeadlessRun run;
    run.signalAfterMs = 1500;
    run.signalToSend = signal;
    // Twice the bound checked below, so a run that is slow to end fails there before the harness
    // gives up on it.
    run.timeoutSeconds = 60;
    EXPECT_EQ(run.Run("", {"--ticks", "1000000000"}), 0) << signal << ": " << run.stderrText;
    EXPECT_LT(run.seconds, 30) << signal;
    // The signal lands on no fixed update, while the reference saved at update 40: this holds only
    // as long as a save without input does not depend on how long the game ran.
    EXPECT_EQ(ReadFileBytes(run.saveFile), saved) << signal;
  }
}

// The harness's time-out ends the launcher and what it started, not the launcher alone.
TEST(HeadlessRunner, TimeOutEndsTheLauncherAndTheGameBehindIt) {
  HeadlessRun run;
  // With sh -c the first argument after the command text becomes $0, so "$0" "$@" is the game and
  // its arguments. It runs in the background, its number goes to game.pid, and wait keeps the
  // shell alive as the launcher.
  run.launcher = {"sh", "-c", "\"$0\" \"$@\" & echo $! > game.pid; wait"};
  run.timeoutSeconds = 2;
  EXPECT_EQ(run.Run("", {"--ticks", "1000000000"}), -1);
  const int pid = std::atoi(ReadFileBytes(run.File("game.pid")).c_str());
  // atoi gives 0 for an empty or unreadable file, and kill with 0 would signal the test's own
  // process group.
  ASSERT_GT(pid, 0);
  // Gone, or a zombie waiting for whoever adopted it.
  auto alive = [pid] {
    const std::string stat = ReadFileBytes("/proc/" + std::to_string(pid) + "/stat");
    // The state letter follows the program's name in brackets, as in "123 (name) S 1". The name
    // may hold brackets itself, so the last closing one counts, and the letter stands two places
    // after it.
    const size_t close = stat.rfind(')');
    return close != std::string::npos && close + 2 < stat.size() && stat[close + 2] != 'Z';
  };
  // Waits up to 2 seconds, 100 times 20 ms, since the process may take a moment to vanish.
  for (int i = 0; i < 100 && alive(); ++i) usleep(20000);
  EXPECT_FALSE(alive());
  if (alive()) kill(pid, SIGKILL);
}

TEST(HeadlessStart, TicksStopTheRun) {
  HeadlessRun run;
  // The run ends at update 10, so the line for 5 is carried out and the one for 50 is never
  // reached.
  ASSERT_EQ(run.Run("5 dump early.txt\n50 dump late.txt\n", {"--ticks", "10"}), 0);
  EXPECT_TRUE(FileExists(run.File("early.txt")));
  EXPECT_FALSE(FileExists(run.File("late.txt")));
}

// A window smaller than the game opens is raised, and said, rather than taken in silence.
TEST(HeadlessStart, ATooSmallWindowIsRaisedAndSaid) {
  HeadlessRun run;
  ASSERT_EQ(run.Run("2 dump d.txt\n", {"--window", "200x150", "--ticks", "2"}), 0);
  EXPECT_NE(run.stderrText.find("--window 200x150 is raised to 320 x 240"), std::string::npos)
      << run.stderrText;
  EXPECT_EQ(run.Dump("d.txt")["jscrw"], "640");
  // Exactly the smallest size is taken as it is, without a word.
  HeadlessRun fits;
  ASSERT_EQ(fits.Run("2 dump d.txt\n", {"--window", "320x240", "--ticks", "2"}), 0);
  EXPECT_EQ(fits.stderrText.find("--window"), std::string::npos) << fits.stderrText;
}

TEST(CommandLineErrors, BadArgumentsAndScriptLinesExit2) {
  HeadlessRun run;
  EXPECT_EQ(run.RunArgs({"--bogus"}), 2);
  EXPECT_NE(run.stderrText.find("--bogus"), std::string::npos) << run.stderrText;
  EXPECT_EQ(run.RunArgs({"--headless", "--warp", "12"}), 2);
  EXPECT_NE(run.stderrText.find("12"), std::string::npos) << run.stderrText;
  EXPECT_EQ(run.RunArgs({"--headless", "--script", "no-such-script.txt"}), 2);
  EXPECT_NE(run.stderrText.find("no-such-script.txt"), std::string::npos) << run.stderrText;
  EXPECT_EQ(run.Run("10 tap Space\n20 wiggle 3\n"), 2);
  EXPECT_NE(run.stderrText.find("script.txt:2:"), std::string::npos) << run.stderrText;
  EXPECT_NE(run.stderrText.find("wiggle"), std::string::npos) << run.stderrText;
  EXPECT_EQ(run.Run("10 tap NoSuchKey\n"), 2);
  EXPECT_NE(run.stderrText.find("script.txt:1:"), std::string::npos) << run.stderrText;
  EXPECT_EQ(run.RunArgs({"--headless", "--data", "/no/such/folder"}), 2);
  EXPECT_NE(run.stderrText.find("/no/such/folder"), std::string::npos) << run.stderrText;
  EXPECT_EQ(run.Run("", {"--audio-out", "/no/such/folder/a.wav"}), 2);
  EXPECT_NE(run.stderrText.find("/no/such/folder/a.wav"), std::string::npos) << run.stderrText;
}

// A drag on the menu out to positions no device gives, then a resize: refused as a script line;
// at the farthest positions a script may give, the run ends normally with the row in reach.
TEST(CommandLineErrors, FarDragsOnTheMenuThenAResize) {
  const std::string drag =
      "1 size 480 640\n200 mouse 1 100\n201 down Mouse\n203 mouse 1 FAR\n204 mouse 1 -FAR\n"
      "205 mouse 1 FAR\n206 up Mouse\n230 size 4000 400\n300 dump h.txt\n";
  auto with = [&drag](const std::string& far) {
    std::string s = drag;
    // Searches from the start again until no FAR is left, so the replacement must not contain FAR
    // itself. "-FAR" becomes "-100000".
    for (size_t at; (at = s.find("FAR")) != std::string::npos;) s.replace(at, 3, far);
    return s;
  };
  HeadlessRun run;
  EXPECT_EQ(run.Run(with("1e30")), 2);
  EXPECT_NE(run.stderrText.find("script.txt:4:"), std::string::npos) << run.stderrText;
  ASSERT_EQ(run.Run(with("100000")), 0) << run.stderrText;
  DumpMap d = run.Dump("h.txt");
  // 640 * 400 / 4000 = 64.
  EXPECT_EQ(d["jscrh"], "64");
  // A position that became NaN or infinite fails this too, as neither compares as at most 100000.
  EXPECT_LE(std::fabs(std::stof(d["scrollPos"])), 100000.0f);
}

TEST(CommandLineErrors, HelpAndVersion) {
  HeadlessRun run;
  EXPECT_EQ(run.RunArgs({"--help"}), 0);
  EXPECT_NE(run.stdoutText.find("--headless"), std::string::npos);
  EXPECT_EQ(run.RunArgs({"--version"}), 0);
  // rfind from position 0 can match only at the very start, so this asks for a prefix.
  EXPECT_EQ(run.stdoutText.rfind("gobblox ", 0), 0u) << run.stdoutText;
}

namespace {

// The loudest sample of the audio file over updates [from, to).
int Peak(const std::string& wav, int from, int to) {
  int peak = 0;
  // Update 100 starts at byte 44 + 100 * 2940 = 294044. Steps of 2 bytes take left and right
  // samples alike, and a range beyond the end of the file gives 0.
  for (size_t i = 44 + static_cast<size_t>(from) * 735 * 4;
       i + 1 < wav.size() && i < 44 + static_cast<size_t>(to) * 735 * 4; i += 2) {
    // The low byte comes first, and the cast to 16 bits brings the sign back: FF FF is -1, not
    // 65535.
    const int v = static_cast<int16_t>(static_cast<unsigned char>(wav[i]) |
                                       static_cast<unsigned char>(wav[i + 1]) << 8);
    peak = std::max(peak, std::abs(v));
  }
  return peak;
}

}  // namespace

TEST(HeadlessStart, MusicStreamsAndPausesWithThePausePanel) {
  HeadlessRun run;
  ASSERT_EQ(
      run.Run("150 blur\n151 focus\n200 dump d.txt\n", {"--warp", "1", "--audio-out", "a.wav"}), 0)
      << run.stderrText;
  DumpMap d = run.Dump("d.txt");
  EXPECT_EQ(d["screenMode"], "10");
  // Still 1 under the open panel: pausing silences the tune without clearing this field.
  EXPECT_EQ(d["tunePlaying"], "1");
  EXPECT_EQ(d["pauseOpen"], "1");  // focus came back to a paused game
  const std::string wav = ReadFileBytes(run.File("a.wav"));
  // Updates 149 and 150, around the focus loss, are in neither range, as the end of a range is
  // left out.
  EXPECT_GT(Peak(wav, 100, 149), 2000);  // the tune, looping from the Ogg file
  EXPECT_EQ(Peak(wav, 151, 200), 0);     // paused while the panel is open
}
