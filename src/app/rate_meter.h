// The smoothed calls-per-second meter kept for updates and for frames alike.
#pragma once

#include "platform/platform.h"

// The clock is read three times, as the meter always has: once to test that it moved, once
// for the interval and once for the new start.
inline void MeasureRate(Platform& p, int& lastMs, int& now, int& average) {
  int t = p.Millisecs();
  if (t - lastMs > 0) {
    int interval = p.Millisecs() - lastMs;
    if (interval > 0) now = 1000 / interval;
  }
  average = (average * 9 + now) / 10;
  lastMs = p.Millisecs();
}
