// The recorded solutions (tests/solutions/solutions.txt): their text, for tests that hand it to the
// game as its data file, and the frames each takes to clear its room.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "room_player.h"

inline std::string RecordedSolutions() {
  std::ifstream in(std::string(GOBBLOX_SOURCE_DIR) + "/tests/solutions/solutions.txt");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Frames from the room's building to the frame in which its recorded solution
// (tests/solutions/solutions.txt) clears it; -1 when it has no line or the line does not clear it.
inline int FramesToClear(int pack, int level) {
  std::string error;
  const SolutionTable table = solver::ReadSolutions(
      std::string(GOBBLOX_SOURCE_DIR) + "/tests/solutions/solutions.txt", error);
  const SolutionTable::Room* room = table.Find(pack, level);
  if (room == nullptr) return -1;
  solver::RoomPlayer player;
  player.Start(pack, level);
  for (const std::string& move : room->moves)
    if (player.Play(move) != solver::Outcome::kRest) break;
  return player.Cleared() ? player.frames : -1;
}
