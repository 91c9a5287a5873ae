// Layout of MyApp::scoreTable: for each pack 1 to 8, its ten best results (best first) and its
// ten most recent (newest first). A result is the number of rooms cleared in a run.
#pragma once

namespace ScoreTable {
constexpr int kPacks = 8;
constexpr int kListLength = 10;
constexpr int kRecentBase = 80;  // the entry of pack 1's newest result

constexpr int BestOf(int pack) { return kListLength * (pack - 1); }
constexpr int RecentOf(int pack) { return kRecentBase + kListLength * (pack - 1); }
}  // namespace ScoreTable
