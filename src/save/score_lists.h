// The two result lists of a pack, as a finished run is filed into them.
#pragma once

#include <algorithm>

// Ten results, best first: a result goes above the first one it beats, so ties go below the
// stored result and the old tenth is lost.
inline void FileBestResult(int* best, int result) {
  int* place = std::find_if(best, best + 10, [result](int b) { return b < result; });
  if (place == best + 10) return;
  std::copy_backward(place, best + 9, best + 10);
  *place = result;
}

// Ten results, newest first.
inline void FileRecentResult(int* recent, int result) {
  std::copy_backward(recent, recent + 9, recent + 10);
  recent[0] = result;
}
