// The saved-state string: options, badge words and the score lists of the eight packs, written as
// decimal numbers each followed by "|", in ten blocks that each end with a check value. Loading
// tests every block on its own, so one damaged block is reset while its neighbours stay as read.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/my_app.h"
#include "practice/daily_record.h"
#include "practice/practice.h"
#include "save/saved_number.h"
#include "save/score_table.h"
#include "save/stored_blocks.h"

namespace {

constexpr int kOptionCount = 25;
constexpr int kBadgeWords = 8;
constexpr int kScorePacks = ScoreTable::kPacks;
constexpr int kScoresPerPack = 20;  // ten best and ten recent, interleaved
constexpr int kRecentBase = ScoreTable::kRecentBase;

constexpr int kSettingsTokens = kOptionCount + 1;
constexpr int kBadgeTokens = kBadgeWords + 1;
constexpr int kPackTokens = kScoresPerPack + 1;
constexpr int kAllTokens = kSettingsTokens + kBadgeTokens + kScorePacks * kPackTokens;  // 203

// Weights of the check values: one per place in a block, never 0, different for each pack so a
// block copied onto another pack's place does not pass.
constexpr std::uint32_t SettingsWeight(int i) { return std::uint32_t(2 * i + 3); }
constexpr std::uint32_t BadgeWeight(int g) { return std::uint32_t(5 * g + 7); }
constexpr std::uint32_t ScoreWeight(int pack, int j) { return std::uint32_t(j + 1 + 3 * pack); }

// Adds value x weight with 32-bit wrap-around, the way every check value is summed.
class CheckSum {
 public:
  void Add(int value, std::uint32_t weight) { sum_ += std::uint32_t(value) * weight; }
  int Value() const { return std::int32_t(sum_); }

 private:
  std::uint32_t sum_ = 0;
};

int ScoreIndex(int pack, int j) {  // pack 0..7, j 0..19 in the saved (interleaved) order
  const int k = j / 2;
  return (j % 2 == 0 ? 0 : kRecentBase) + 10 * pack + k;
}

int BadgeWord(const bool* flags, int g) {
  std::uint32_t word = 0;
  for (int b = 0; b < 32; ++b)
    if (flags[32 * g + b]) word |= std::uint32_t(1) << b;
  return std::int32_t(word);
}

void Append(std::string& out, int value) {
  out += std::to_string(value);
  out += '|';
}

// The "|"-separated tokens of a saved string. Only the first kAllTokens are ever read, so only
// their places are kept; a huge string costs one pass and no copies.
class SavedTokens {
 public:
  explicit SavedTokens(std::string_view s) : s_(s) {
    count_ = 1 + std::count(s.begin(), s.end(), '|');
    std::size_t at = 0;
    for (int i = 0; i < kAllTokens && i < count_; ++i) {
      const std::size_t bar = s.find('|', at);
      const std::size_t end = bar == std::string_view::npos ? s.size() : bar;
      tokens_[i] = s.substr(at, end - at);
      at = end + 1;
    }
  }
  long long Count() const { return count_; }
  std::string_view operator[](int i) const { return tokens_[i]; }

 private:
  std::string_view s_;
  long long count_ = 0;
  std::array<std::string_view, kAllTokens> tokens_{};
};

// Reads `n` values from tokens[pos..] into the places given by `place`, then the check token.
// True when every value was sound and the check value matches.
template <typename Place, typename Weight>
bool ReadBlock(const SavedTokens& tokens, int pos, int n, Place place, Weight weight) {
  CheckSum sum;
  bool sound = true;
  for (int i = 0; i < n; ++i) {
    const SavedNumber v = ReadSavedNumber(tokens[pos + i]);
    place(i, v.value);
    sum.Add(v.value, weight(i));
    sound = sound && v.sound;
  }
  const SavedNumber check = ReadSavedNumber(tokens[pos + n]);
  return sound && check.sound && check.value == sum.Value();
}

// The blocks after the settings (which loading reads by themselves, and a merge never reads).
void ReadBlocks(const SavedTokens& tokens, StoredBlocks& out) {
  out = StoredBlocks{};
  int pos = 0;
  if (tokens.Count() >= kSettingsTokens) pos += kSettingsTokens;
  if (tokens.Count() - pos >= kBadgeTokens) {
    int words[kBadgeWords] = {};
    out.badgesFound = true;
    out.badgesRead = ReadBlock(
        tokens, pos, kBadgeWords, [&words](int g, int v) { words[g] = v; }, BadgeWeight);
    pos += kBadgeTokens;
    for (int i = 0; i < 256 && out.badgesRead; ++i)
      out.badgeFlags[i] = ((std::uint32_t(words[i / 32]) >> (i % 32)) & 1u) != 0;
  }
  for (int pack = 0; pack < kScorePacks; ++pack) {
    if (tokens.Count() - pos < kPackTokens) break;
    int* lists[2] = {out.best[pack], out.recent[pack]};
    out.packRead[pack] = ReadBlock(
        tokens, pos, kScoresPerPack, [&lists](int j, int v) { lists[j % 2][j / 2] = v; },
        [pack](int j) { return ScoreWeight(pack, j); });
    out.packsFound = pack + 1;
    pos += kPackTokens;
  }
  out.tokensRead = pos;
}

}  // namespace

void MyApp::Save() {
  // Another copy of the game may have saved since, or kept what it could not save: its results
  // and badges join ours first.
  const std::string stored = p().LockState();
  const bool locked = p().StateLocked();
  std::string ownProblem;
  if (locked) {
    MergeStoredState(stored, p().KeptStates());
    ownProblem = FileOwnPending();
  }
  std::string out;
  out.reserve(kAllTokens * 12);
  CheckSum settings;
  for (int i = 0; i < kOptionCount; ++i) {
    Append(out, options[i]);
    settings.Add(options[i], SettingsWeight(i));
  }
  Append(out, settings.Value());

  CheckSum badges;
  for (int g = 0; g < kBadgeWords; ++g) {
    const int word = BadgeWord(badgeFlags, g);
    Append(out, word);
    badges.Add(word, BadgeWeight(g));
  }
  Append(out, badges.Value());

  for (int pack = 0; pack < kScorePacks; ++pack) {
    CheckSum scores;
    for (int j = 0; j < kScoresPerPack; ++j) {
      const int v = scoreTable[ScoreIndex(pack, j)];
      Append(out, v);
      scores.Add(v, ScoreWeight(pack, j));
    }
    Append(out, scores.Value());
  }

  out += PracticeSaveBlock();
  out += ControlsSaveBlock();
  out += DailySaveBlock(generated.record);

  if (locked) {
    p().SaveState(out);
    if (p().StateSaved()) ForgetFiledResults();
  } else if (std::string kept = KeptStateText(out); kept != lastKept && p().KeepState(kept)) {
    ForgetFiledResults();  // kept beside the save: the copy that merges it files them, once
    ownPending.clear();
    lastKept = std::move(kept);
  }
  if (!ownProblem.empty()) p().Print(ownProblem);
  // Only once the lock is let go: a slow stderr must not hold up another copy's save.
  if (DebugMode == 1) p().Print(out);
}

void MyApp::Load() {
  const std::string s = p().LoadState();
  if (DebugMode == 1) p().Print(s);
  const SavedTokens tokens(s);

  if (tokens.Count() >= kSettingsTokens) {
    const bool ok = ReadBlock(
        tokens, 0, kOptionCount, [this](int i, int v) { options[i] = v; }, SettingsWeight);
    if (ok) {
      p().Print("Settings Loaded");
    } else {
      p().Print("Settings Checksum Invalid");
      std::fill(options, options + kOptionCount, 0);
      options[Option::SoundMode] = SoundMode::All;
    }
  }

  if (options[Option::PadX] < 64) options[Option::PadX] = 64;
  if (options[Option::PadHeight] < 64) options[Option::PadHeight] = 64;
  if (options[Option::PadSize] < 8) options[Option::PadSize] = 10;
  options[Option::Overscan] = 1;
  overscan = 0.0f;

  StoredBlocks stored;
  ReadBlocks(tokens, stored);
  if (stored.badgesFound) {
    std::copy(stored.badgeFlags, stored.badgeFlags + 256, badgeFlags);
    p().Print(stored.badgesRead ? "Badges Loaded" : "Badge Checksum Invalid");
  }
  // A save cut short: the packs after the last block found keep 0.
  for (int pack = 0; pack < stored.packsFound; ++pack) {
    int* best = scoreTable + ScoreTable::BestOf(pack + 1);
    int* recent = scoreTable + ScoreTable::RecentOf(pack + 1);
    const std::string name = "Highscore " + std::to_string(pack);
    if (stored.packRead[pack]) {
      std::copy(stored.best[pack], stored.best[pack] + 10, best);
      std::copy(stored.recent[pack], stored.recent[pack] + 10, recent);
      p().Print(name + " Loaded");
    } else {
      std::fill(best, best + 10, 0);
      std::fill(recent, recent + 10, 0);
      p().Print(name + " Checksum Invalid");
    }
  }
  LoadPracticeBlock(s, stored.tokensRead);
  LoadControlsBlock(s, PracticeBlockEnd(s, stored.tokensRead));
  LoadDailyBlock(s, DailyBlockStart(s, stored.tokensRead));
  // What copies could not save yet shows at once (the next save files it into the save).
  StoredBlocks none;
  for (const std::string& kept : p().KeptStates()) FileKeptState(kept, none, false);
}

std::string MyApp::rstr(int value, int width, const std::string& pad) {
  if (width <= 0) return {};
  std::string out;
  out.reserve(std::size_t(width) * pad.size() + 12);
  for (int i = 0; i < width; ++i) out += pad;
  out += std::to_string(value);
  return out.size() <= std::size_t(width) ? out : out.substr(out.size() - std::size_t(width));
}

void ReadStoredBlocks(std::string_view saved, StoredBlocks& out) {
  ReadBlocks(SavedTokens(saved), out);
}

int DailyBlockStart(std::string_view saved, int tokensRead) {
  return ControlsBlockEnd(saved, PracticeBlockEnd(saved, tokensRead));
}

std::string SavedStateProblem(std::string_view saved) {
  const SavedTokens tokens(saved);
  if (tokens.Count() < kAllTokens)
    return "it is not a whole Gobblox save (cut short or another file)";
  if (!ReadBlock(
          tokens, 0, kOptionCount, [](int, int) {}, SettingsWeight))
    return "its settings are damaged";
  StoredBlocks stored;
  ReadBlocks(tokens, stored);
  if (!stored.badgesRead) return "its badges are damaged";
  for (int pack = 0; pack < kScorePacks; ++pack)
    if (!stored.packRead[pack])
      return "the results of pack " + std::to_string(pack + 1) + " are damaged";
  PracticeBests bests{};
  if (ReadPracticeBlock(saved, stored.tokensRead, bests) == PracticeBlockRead::kDamaged)
    return "its practice bests are damaged";
  DailyRecord day;
  if (ReadDailyBlock(saved, DailyBlockStart(saved, stored.tokensRead), day) ==
      DailyBlockRead::kDamaged)
    return "its record of the rooms of the day is damaged";
  return {};
}

std::string MyApp::SaveProblem(const std::string& saved) const { return SavedStateProblem(saved); }
