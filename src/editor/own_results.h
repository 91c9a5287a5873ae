// own-results.txt: the best results of each of one's own packs, a line "KEY R1 ... R10" a pack
// (KEY the pack's eight hex digits, each result the rooms cleared, 0 to 5, best first). Lines
// this program cannot read are kept as they stand when the file is written again.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace room {

constexpr int kOwnResults = 10;

// One line of the file; false (and `best` unspecified) when it is not a result line.
bool ReadResultLine(std::string_view line, std::string& key, int (&best)[kOwnResults]);
// The results kept for `key` in the file's text, best first; all 0 when it has none.
void ResultsOf(std::string_view text, const std::string& key, int (&best)[kOwnResults]);
// The best result of every pack the file's text has a line for, read in one pass.
std::unordered_map<std::string, int> BestOfEachPack(std::string_view text);
// The file's text with `result` filed among the results of `key`, every other line as it was.
// A result that would not be among the ten best leaves the text unchanged.
std::string FileResult(std::string_view text, const std::string& key, int result);

}  // namespace room
