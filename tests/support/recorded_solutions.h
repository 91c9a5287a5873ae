// The text of the recorded solutions (tests/solutions/solutions.txt), for tests that hand it to the
// game as its data file.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

inline std::string RecordedSolutions() {
  std::ifstream in(std::string(GOBBLOX_SOURCE_DIR) + "/tests/solutions/solutions.txt");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}
