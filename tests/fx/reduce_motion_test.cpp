// Reduced motion changes pictures only: a room played with it on and off gives the same rules,
// the same dump but for the pictures' fields; the stars stand still and fewer sparks show.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "room_player.h"

namespace {

std::map<std::string, std::string> DumpLines(const MyApp& app) {
  std::map<std::string, std::string> out;
  std::istringstream in(app.DumpState());
  std::string line;
  while (std::getline(in, line)) {
    const size_t eq = line.find('=');
    out[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return out;
}

struct Played {
  std::map<std::string, std::string> dump;
  std::vector<std::vector<std::pair<float, float>>> starsByFrame;  // the first frames' stars
  int sparksDrawn = 0;
};

Played PlayRoom(bool calm) {
  std::string error;
  const SolutionTable table = solver::ReadSolutions(
      std::string(GOBBLOX_SOURCE_DIR) + "/tests/solutions/solutions.txt", error);
  const SolutionTable::Room* room = table.Find(1, 2);
  Played out;
  solver::RoomPlayer player;
  player.Start(1, 2);
  player.app->options[Option::ReduceMotion] = calm ? 1 : 0;
  for (const std::string& move : room->moves) {
    player.Play(move);
    // The records of the last frame: Parts images are the stars, then the sparks.
    std::vector<std::pair<float, float>> parts;
    for (int i = 0; i < player.app->drawCount; i += MyApp::kDrawRecord) {
      const float* r = player.app->drawList + i;
      if (r[0] == float(Image::Parts)) parts.push_back({r[1], r[2]});
    }
    out.sparksDrawn += static_cast<int>(parts.size());
    out.starsByFrame.push_back(parts);
  }
  player.FinishClear();
  out.dump = DumpLines(*player.app);
  return out;
}

TEST(ReduceMotion, ChangesThePicturesOnly) {
  const Played moving = PlayRoom(false), calm = PlayRoom(true);
  ASSERT_FALSE(moving.dump.empty());
  // What only the pictures or the option itself make differ.
  const std::vector<std::string> pictures = {"drawCount", "options"};
  for (const auto& [name, value] : moving.dump) {
    if (std::find(pictures.begin(), pictures.end(), name) != pictures.end()) continue;
    ASSERT_TRUE(calm.dump.count(name)) << name;
    EXPECT_EQ(calm.dump.at(name), value) << name;
  }
  EXPECT_EQ(calm.dump.at("levelNumber"), "3");  // the room was cleared, as without

  // Still stars: the first of the records stand where they stood.
  ASSERT_GT(calm.starsByFrame.size(), 2u);
  for (size_t f = 1; f < calm.starsByFrame.size(); ++f)
    for (size_t s = 0; s < 20 && s < calm.starsByFrame[f].size(); ++s)
      EXPECT_EQ(calm.starsByFrame[f][s], calm.starsByFrame[0][s]) << f << " " << s;
  EXPECT_NE(moving.starsByFrame[1][0], moving.starsByFrame[0][0]);
  // Fewer sparks (the stars are as many either way).
  EXPECT_LT(calm.sparksDrawn, moving.sparksDrawn);
}

}  // namespace
