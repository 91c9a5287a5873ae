#include "images/images.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "images/app_icon.h"
#include "images/sheet.h"

// Sheets are independent, so they are drawn on a few threads; each file's bytes depend only on
// its own drawing, never on the order.
bool GenerateImages(const std::filesystem::path& out) {
  const auto sheets = AllSheets();
  const int jobs = static_cast<int>(sheets.size()) * 3;
  std::atomic<int> next{0};
  std::atomic<bool> ok{true};
  auto worker = [&] {
    for (int j = next++; j < jobs; j = next++) {
      if (!WriteSheet(out, sheets[j / 3], kDensities[2 - j % 3])) ok = false;
    }
  };
  const int threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
  std::vector<std::thread> pool;
  for (int t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  for (auto& t : pool) t.join();
  return WriteAppIcons(out) && ok;
}
