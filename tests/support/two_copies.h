// Checks of the saved game that hold for every build of the game: two copies on one save keep
// both copies' results, and a save is whole whatever moment a copy was killed at.
#pragma once

#include <functional>
#include <string>

#include "headless_run.h"

// Loads the saved string as the game does and expects every block of it loaded, none invalid.
void ExpectWholeSave(const std::string& saved);

// Copy A clears pack 1's first room (a result of 1) and quits at about update 1700; copy B,
// warped into pack 2, quits at once (result 0) before A saves, or long after. Both start from a
// save with pack 1's best [5] and pack 2's recent list [3 3 3 ...], B once A runs (seen through
// the save lock), and the save at the end, once a third copy (of A's kind) has saved after both,
// holds the results of both (a save that met the other's lock waits beside the file until then).
// `asA` and `asB` make a run the copy of the build under test (a launcher, another program).
void ExpectBothCopiesResultsKept(const std::function<void(HeadlessRun&)>& asA,
                                 const std::function<void(HeadlessRun&)>& asB);
