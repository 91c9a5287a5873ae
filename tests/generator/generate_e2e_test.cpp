// Generated rooms in the real program: --generate's lines, the same room as the library's; the
// printed clear played key by key in the real game clears it; --daily plays that day's room in
// practice; a band, seed or date that is no such thing gets one line and status 2.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "generator/daily.h"
#include "generator/generator.h"
#include "headless_run.h"
#include "levels/solutions.h"

namespace {

// --generate's lines by their first word.
std::map<std::string, std::string> Lines(const std::string& text) {
  std::map<std::string, std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    const size_t space = line.find(' ');
    out[line.substr(0, space)] = space == std::string::npos ? "" : line.substr(space + 1);
  }
  return out;
}

// A script that plays the moves from update `first` on, one move every `pace` updates (enough
// for any move to come to rest), and dumps once the last has settled.
std::string PlayScript(const std::string& clear, int first, int pace) {
  std::istringstream words(clear);
  std::string script;
  int t = first;
  for (std::string m; words >> m; t += pace) {
    std::vector<std::string> keys;
    if (m[0] == 'A') keys.push_back("Z");
    if (m.back() == 'L') keys.push_back("Left");
    if (m.back() == 'R') keys.push_back("Right");
    if (m.back() == 'D') keys.push_back("Down");
    if (m == "J") keys.push_back("X");
    for (const std::string& k : keys) script += std::to_string(t) + " tap " + k + "\n";
  }
  return script + std::to_string(t) + " dump d.txt\n";
}

}  // namespace

TEST(GenerateE2e, PrintsTheRoomWhoseClearClearsItInTheGame) {
  for (const gen::BandInfo& band : gen::Bands())
    for (const char* seed : {"3", "2027"}) {
      SCOPED_TRACE(std::string(band.name) + " " + seed);
      HeadlessRun run;
      ASSERT_EQ(run.RunArgs({"--generate", std::string(band.name), seed}), 0) << run.stderrText;
      auto lines = Lines(run.stdoutText);
      const gen::MadeRoom made = gen::Generate(band.band, std::stoull(seed));
      EXPECT_EQ(lines["code"], made.code);
      EXPECT_EQ(lines["par"].substr(0, lines["par"].find(' ')),
                std::to_string(MoveCount(made.moves)));
      EXPECT_NE(lines["measures"].find("switches=" + std::to_string(made.measures.switches)),
                std::string::npos)
          << lines["measures"];
      EXPECT_TRUE(run.stderrText.empty()) << run.stderrText;

      ASSERT_EQ(run.Run(PlayScript(lines["clear"], 150, 90), {"--room", lines["code"]}), 0)
          << run.stderrText;
      DumpMap dump = run.Dump("d.txt");
      EXPECT_EQ(dump["blockCount"], "0");
      EXPECT_EQ(dump["practice.cleared"], "1");
    }
}

TEST(GenerateE2e, DailyPlaysThatDaysRoomInPractice) {
  HeadlessRun run;
  ASSERT_EQ(run.Run("150 dump d.txt\n", {"--daily", "2027-03-14"}), 0) << run.stderrText;
  DumpMap dump = run.Dump("d.txt");
  gen::Date d;
  ASSERT_TRUE(gen::ParseDate("2027-03-14", d));
  EXPECT_EQ(dump["screenMode"], "12");
  EXPECT_EQ(dump["generated.playing"], "1");
  EXPECT_EQ(dump["generated.date"], "2027-03-14");
  EXPECT_EQ(dump["generated.code"], gen::Generate(gen::kDayBand, gen::DaySeed(d)).code);
}

TEST(GenerateE2e, NoSuchBandSeedOrDateGetsOneLineAndStatusTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {"--generate", "nightmare", "1"},
      {"--generate", "easy", "x1"},
      {"--generate", "easy", "-1"},
      {"--generate", "easy", "18446744073709551616"},
      {"--generate", "easy"},
      {"--daily", "2027-13-01", "--headless"},
      {"--daily", "2026-02-29", "--headless"},
      {"--daily", "tomorrow", "--headless"},
  };
  for (const auto& args : cases) {
    HeadlessRun run;
    EXPECT_EQ(run.RunArgs(args), 2) << args[1];
    EXPECT_EQ(std::count(run.stderrText.begin(), run.stderrText.end(), '\n'), 1) << run.stderrText;
    EXPECT_TRUE(run.stdoutText.empty()) << run.stdoutText;
  }
}
