/*
 * Parses a text of solved rooms line by line into a list of rooms with their moves and a list of
 * notes, then answers lookups from the rooms. A bad room line is reported and left out while
 * reading goes on. A room's par is the number of moves in its stored solution, so lookups mean
 * something only after a read.
 */
#include "levels/solutions.h"

#include <algorithm>
#include <cctype>

#include "levels/level_table.h"
#include "platform/shared/text_lines.h"
#include "rules/move_words.h"

namespace {

// A whole number of one or two digits, as room numbers are written.
bool SmallNumber(const std::string& word, int& out) {
  // Two digits at most, so the sum cannot overflow. On failure `out` may hold a part: "1x" leaves
  // 1, which is why callers reset their numbers.
  if (word.empty() || word.size() > 2) return false;
  out = 0;
  for (char c : word) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    out = out * 10 + (c - '0');
  }
  return true;
}

// The cast matters: a negative char passed to isspace is undefined.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// The next word of `rest`, which then holds what follows it; empty at the end.
std::string_view NextWord(std::string_view& rest) {
  size_t i = 0;
  while (i < rest.size() && IsSpace(rest[i])) ++i;
  size_t j = i;
  while (j < rest.size() && !IsSpace(rest[j])) ++j;
  const std::string_view word = rest.substr(i, j - i);
  rest.remove_prefix(j);
  return word;
}

}  // namespace

// A joined move counts once for each part: "L" and "R+J" make 1 + 2 = 3.
int MoveCount(const std::vector<std::string>& moves) {
  int n = 0;
  for (const std::string& m : moves) n += 1 + static_cast<int>(std::count(m.begin(), m.end(), '+'));
  return n;
}

std::vector<std::string> MoveWords(std::string_view line) {
  std::vector<std::string> words;
  for (std::string_view w; !(w = NextWord(line)).empty();) words.emplace_back(w);
  return words;
}

// Replaces whatever an earlier read left; `name` serves only to label the error.
void SolutionTable::Read(std::string_view text, const std::string& name, std::string& error) {
  rooms_.clear();
  notes_.clear();
  error.clear();
  int lineNo = 0;
  int provenPack = 0, provenLevel = 0;  // the room the last figures line proved shortest
  while (!text.empty()) {
    const std::string_view line = TakeLine(text);
    ++lineNo;
    const std::vector<std::string> w = MoveWords(line);
    // Takes a line such as "# 3 2: 14 moves (shortest)": pack 3, level 2 once the colon is cut
    // off.
    if (!w.empty() && w[0] == "#" && w.size() >= 3 && line.find(" moves (shortest)") != line.npos) {
      const std::string level = w[2].substr(0, w[2].size() - 1);
      // Both go back to 0 together, as one may already be set; no accepted room has pack 0.
      if (!SmallNumber(w[1], provenPack) || w[2].back() != ':' || !SmallNumber(level, provenLevel))
        provenPack = provenLevel = 0;
      continue;
    }
    if (w.empty() || w[0][0] == '#') continue;
    auto fail = [&](const std::string& what) {
      // Only the first error is kept.
      if (error.empty()) error = name + ":" + std::to_string(lineNo) + ": " + what;
    };
    const unsigned char first = static_cast<unsigned char>(w[0][0]);
    if (std::isalpha(first)) {
      Note n;
      n.word = w[0];
      if (w.size() >= 3 && SmallNumber(w[1], n.pack) && SmallNumber(w[2], n.level)) {
        // Cut from the line itself, not joined from the words, so the spacing inside the text
        // survives.
        std::string_view rest = line;
        for (int i = 0; i < 3; ++i) NextWord(rest);
        while (!rest.empty() && IsSpace(rest.front())) rest.remove_prefix(1);
        while (!rest.empty() && IsSpace(rest.back())) rest.remove_suffix(1);
        n.text = std::string(rest);
      } else {
        n.pack = n.level = 0;
      }
      notes_.push_back(std::move(n));
      continue;
    }
    Room r;
    if (w.size() < 2 || !SmallNumber(w[0], r.pack) || !SmallNumber(w[1], r.level) || r.pack < 1 ||
        r.pack > kPacks || r.level < 1 || r.level > kLevelsPerPack) {
      fail("'" + std::string(line) + "' does not start with a pack (1-9) and a level (1-5)");
      continue;
    }
    if (w.size() < 3) {
      fail("room " + w[0] + " " + w[1] + " has no moves");
      continue;
    }
    // The first solution of a room stays.
    if (Find(r.pack, r.level) != nullptr) {
      fail("room " + w[0] + " " + w[1] + " is solved twice");
      continue;
    }
    // One bad move drops the whole room, so no partial solution is stored.
    bool good = true;
    for (size_t i = 2; i < w.size() && good; ++i) {
      if (!rules::IsMove(w[i])) {
        fail("'" + w[i] + "' is not a move (L R J AL AR AD, or X+Y)");
        good = false;
      }
    }
    if (!good) continue;
    r.moves.assign(w.begin() + 2, w.end());
    r.shortest = r.pack == provenPack && r.level == provenLevel;
    rooms_.push_back(std::move(r));
  }
}

// The pointer leads into the list that Read clears, so it must not be kept across a read.
const SolutionTable::Room* SolutionTable::Find(int pack, int level) const {
  for (const Room& r : rooms_)
    if (r.pack == pack && r.level == level) return &r;
  return nullptr;
}

// 0 can only mean no solution, since a stored room has at least one move.
int SolutionTable::Par(int pack, int level) const {
  const Room* r = Find(pack, level);
  return r == nullptr ? 0 : MoveCount(r->moves);
}
