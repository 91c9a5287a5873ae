/*
 * Works on the text of the results file alone; loading and saving are left to the caller.
 * ReadResultLine decides for the other functions what counts as a result line. If a key has
 * several lines, the last one counts, and the next changed result replaces them all with one.
 */
#include "editor/own_results.h"

#include <algorithm>
#include <functional>
#include <sstream>

#include "platform/shared/text_lines.h"
#include "save/score_lists.h"

namespace room {

bool ReadResultLine(std::string_view line, std::string& key, int (&best)[kOwnResults]) {
  std::istringstream in{std::string(line)};
  if (!(in >> key) || key.size() != 8) return false;
  // Text after the tenth number is ignored.
  for (int& b : best)
    if (!(in >> b) || b < 0 || b > 5) return false;
  return true;
}

void ResultsOf(std::string_view text, const std::string& key, int (&best)[kOwnResults]) {
  std::fill(best, best + kOwnResults, 0);
  std::string k;
  int read[kOwnResults];
  // A line that fails halfway has filled only the scratch array, so best keeps its values.
  while (!text.empty())
    if (const std::string_view line = TakeLine(text); ReadResultLine(line, k, read) && k == key)
      std::copy(read, read + kOwnResults, best);
  // Best first, whatever order a hand-edited line gave them.
  std::sort(best, best + kOwnResults, std::greater<>());
}

std::unordered_map<std::string, int> BestOfEachPack(std::string_view text) {
  std::unordered_map<std::string, int> bests;
  std::string key;
  int read[kOwnResults];
  while (!text.empty())
    if (ReadResultLine(TakeLine(text), key, read))
      bests[key] = *std::max_element(read, read + kOwnResults);
  return bests;
}

std::string FileResult(std::string_view text, const std::string& key, int result) {
  int best[kOwnResults];
  ResultsOf(text, key, best);
  int before[kOwnResults];
  std::copy(best, best + kOwnResults, before);
  FileBestResult(best, result);
  // A 0 for a pack without a line ends here too, adding none.
  if (std::equal(best, best + kOwnResults, before)) return std::string(text);
  std::string out, k;
  int read[kOwnResults];
  while (!text.empty())
    if (const std::string_view line = TakeLine(text); !ReadResultLine(line, k, read) || k != key)
      (out += line) += '\n';
  out += key;
  // Writes one digit each; ReadResultLine would refuse a line holding a result above 5.
  for (int b : best) (out += ' ') += static_cast<char>('0' + b);
  out += '\n';
  return out;
}

}  // namespace room
