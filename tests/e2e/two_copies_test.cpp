// Two real copies of the game on one save, running at once: whichever saves first, the save at
// the end (once a copy has saved after both) holds the results both filed, and the copy started
// second says another one runs.
#include <gtest/gtest.h>

#include "two_copies.h"

TEST(TwoCopies, BothCopiesResultsSurviveWhicheverSavesFirst) {
  const auto native = [](HeadlessRun&) {};
  ExpectBothCopiesResultsKept(native, native);
}
