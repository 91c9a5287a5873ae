// The virtual clock of headless runs: update n happens at trunc(n * 1000 / 60) ms, whatever
// the update rate, so every run of a script sees the same times.
#pragma once

constexpr int HeadlessMillisecs(int update) {
  return static_cast<int>(static_cast<long long>(update) * 1000 / 60);
}
