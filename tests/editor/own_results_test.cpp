// own-results.txt: a result filed into what the file holds now keeps every line of another pack,
// and every result of another copy for the same pack.
#include "editor/own_results.h"

#include <gtest/gtest.h>

namespace {

struct FileCase {
  const char* text;
  int result;
  const char* expected;
};

TEST(OwnResults, FiledIntoWhatTheFileHolds) {
  const FileCase cases[] = {
      // an empty file gets the pack's line
      {"", 3, "0badc0de 3 0 0 0 0 0 0 0 0 0\n"},
      // another copy's results for the pack stay, ties go below
      {"0badc0de 5 2 0 0 0 0 0 0 0 0\n", 2, "0badc0de 5 2 2 0 0 0 0 0 0 0\n"},
      // other packs and lines this program cannot read stay, in order; the pack's line goes last
      {"# mine\n12345678 1 0 0 0 0 0 0 0 0 0\n0badc0de 4 0 0 0 0 0 0 0 0 0\nodd\n", 5,
       "# mine\n12345678 1 0 0 0 0 0 0 0 0 0\nodd\n0badc0de 5 4 0 0 0 0 0 0 0 0\n"},
      // a last line without its newline is kept whole
      {"12345678 1 0 0 0 0 0 0 0 0 0", 1,
       "12345678 1 0 0 0 0 0 0 0 0 0\n0badc0de 1 0 0 0 0 0 0 0 0 0\n"},
      // not among the ten best: nothing changes, not even the file's own spelling
      {"0badc0de 5 5 5 5 5 5 5 5 5 5", 5, "0badc0de 5 5 5 5 5 5 5 5 5 5"},
      // a result line out of range is not a result line: kept as it is
      {"0badc0de 6 0 0 0 0 0 0 0 0 0\n", 1,
       "0badc0de 6 0 0 0 0 0 0 0 0 0\n0badc0de 1 0 0 0 0 0 0 0 0 0\n"},
  };
  for (const FileCase& c : cases)
    EXPECT_EQ(room::FileResult(c.text, "0badc0de", c.result), c.expected) << c.text;
}

TEST(OwnResults, TwoCopiesFilingInTurnKeepBoth) {
  // Each copy files into what the other left, as each save does.
  std::string file;
  for (int result : {2, 4, 1, 3}) file = room::FileResult(file, "0badc0de", result);
  int best[room::kOwnResults];
  room::ResultsOf(file, "0badc0de", best);
  const int expected[room::kOwnResults] = {4, 3, 2, 1, 0, 0, 0, 0, 0, 0};
  EXPECT_TRUE(std::equal(best, best + room::kOwnResults, expected)) << file;
}

}  // namespace
