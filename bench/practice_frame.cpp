// The cost of a practice frame while the search for a way on runs between frames: rooms left a
// few random moves off their recorded solution, each frame timed from the first after the move
// to the verdict. Reports the median and the worst frame, and the frames the verdict took.
//   build/bench_practice_frame
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/my_app.h"
#include "fake_platform.h"
#include "game/solution_steps.h"

namespace {

// Plays one move by turning each step from MoveSteps into held keys on the fake platform, so the
// app takes it through its key handling. The move ends when the steps report done or their cap, or
// after 3000 frames at the latest.
void PlayMove(MyApp& app, FakePlatform& fake, const std::string& move) {
  MoveSteps steps;
  steps.Begin(move);
  for (int f = 0; f < 3000; ++f) {
    const MoveSteps::Step s = steps.Next(app);
    if (s == MoveSteps::Step::kDone || s == MoveSteps::Step::kCapHit) break;
    // Any step other than kPress gives an empty key set, so that frame runs with every key up.
    const MyApp::PlayerKeys k =
        s == MoveSteps::Step::kPress ? rules::KeysOfPart(steps.part()) : MyApp::PlayerKeys{};
    // The held keys are built afresh each frame; a key left over from the step before would
    // otherwise stay down.
    fake.keysDown.clear();
    if (k.left) fake.keysDown.insert(Key::Left);
    if (k.right) fake.keysDown.insert(Key::Right);
    if (k.down) fake.keysDown.insert(Key::Down);
    if (k.a) fake.keysDown.insert(Key::Space);
    if (k.b) fake.keysDown.insert(Key::LetterA + ('K' - 'A'));
    app.UpdateLatches();
    app.PracticeFrame();
    fake.ClearCalls();
  }
  // Lets go of everything, so the timed frames after the last move run with no key held.
  fake.keysDown.clear();
}

void PracticeFrames(benchmark::State& state) {
  // The recordings are read once, before the timing, and the same text is handed to each room's
  // fake platform.
  std::ifstream in(std::string(GOBBLOX_DATA) + "/solutions.txt");
  std::stringstream text;
  text << in.rdbuf();
  const char* const kMoves[] = {"L", "R", "J", "AL", "AR", "AD"};
  for (auto _ : state) {
    std::vector<double> frames;
    double worst = 0.0, worstFirst = 0.0;  // the first frame also starts the search
    int worstVerdictFrames = 0, searches = 0;
    for (int pack = 1; pack <= 9; ++pack)
      for (int level = 1; level <= 5; ++level) {
        // A new platform and app for each room, so no search or key state carries over from the
        // room before.
        FakePlatform fake;
        fake.texts["solutions.txt"] = text.str();
        MyApp app(fake);
        app.LoadSolutions();
        app.StartPractice(pack, level);
        for (int i = 0; i < 300 && !app.practice.started; ++i) app.PracticeFrame();
        // The seed depends only on the room (pack 3 level 4 gives 34), so every run plays the same
        // three moves there.
        std::mt19937 rng(pack * 10 + level);
        for (int i = 0; i < 3; ++i) PlayMove(app, fake, kMoves[rng() % 6]);
        int n = 0;
        for (; n < 100000; ++n) {
          // Only PracticeFrame lies between the two clock readings; clearing the recorded calls
          // comes after and is not counted.
          const auto t0 = std::chrono::steady_clock::now();
          app.PracticeFrame();
          const double ms =
              1000.0 * std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
          fake.ClearCalls();
          if (n == 0) {
            worstFirst = std::max(worstFirst, ms);
          } else {
            frames.push_back(ms);
            worst = std::max(worst, ms);
          }
          // A negative searchIndex ends the room. The break skips the increment, so n is the index
          // of the last frame: a verdict in the fifth frame leaves n at 4, the frames after the
          // first.
          if (app.practice.searchIndex < 0) break;
        }
        searches += 1;
        worstVerdictFrames = std::max(worstVerdictFrames, n);
      }
    std::sort(frames.begin(), frames.end());
    // Integer arithmetic on the sorted times: 1000 frames give index 990.
    const double p99 = frames[frames.size() * 99 / 100];
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p99_ms"] = p99;
    state.counters["worst_ms"] = worst;
    state.counters["worst_first_ms"] = worstFirst;
    state.counters["worst_verdict_frames"] = worstVerdictFrames;
    std::fprintf(stderr,
                 "practice frames: %zu frames over %d rooms, median %.2f ms, 99th %.2f ms, worst "
                 "%.2f ms, worst "
                 "first (the search starts) %.2f ms; longest search %d frames\n",
                 frames.size(), searches, frames[frames.size() / 2], p99, worst, worstFirst,
                 worstVerdictFrames);
  }
}

BENCHMARK(PracticeFrames)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
