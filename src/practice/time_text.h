// A time in updates as the player reads it, "1:02.5", into a buffer of the caller's (no
// allocation: the heads-up line writes it every frame).
#pragma once

#include <cstdio>

inline const char* PracticeTimeText(int frames, char (&out)[24]) {
  const int tenths = frames / 6;
  std::snprintf(out, sizeof out, "%d:%02d.%d", tenths / 600, tenths / 10 % 60, tenths % 10);
  return out;
}
