// Two copies of the game on one save: every result and badge either copy filed survives, in any
// order of their saves; the options are those of the copy that saved last.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/my_app.h"
#include "app/settings.h"
#include "fake_platform.h"

namespace {

// A platform whose stored state is a string two copies share, as the file on disk is.
class SharedDiskPlatform : public FakePlatform {
 public:
  explicit SharedDiskPlatform(std::string& disk) : disk_(disk) {}
  std::string LoadState() override { return disk_; }
  std::string LockState() override { return lockedOut ? std::string() : disk_; }
  bool StateLocked() const override { return !lockedOut; }
  std::vector<std::string> KeptStates() override {
    return kept != nullptr ? *kept : std::vector<std::string>();
  }
  bool KeepState(const std::string& text) override {
    if (kept != nullptr) kept->push_back(text);
    return kept != nullptr;
  }
  void SaveState(const std::string& state) override {
    FakePlatform::SaveState(state);
    if (saveFails) return;
    disk_ = state;
    if (kept != nullptr) kept->clear();  // all of them were merged into this save
  }
  bool StateSaved() const override { return !saveFails; }
  std::string LoadUserFile(const std::string& name) override {
    return files != nullptr ? (*files)[name] : FakePlatform::LoadUserFile(name);
  }
  bool SaveUserFile(const std::string& name, const std::string& bytes,
                    std::string& error) override {
    if (files == nullptr) return FakePlatform::SaveUserFile(name, bytes, error);
    (*files)[name] = bytes;
    return true;
  }
  bool UpdateUserFile(const std::string& name,
                      const std::function<std::string(const std::string&)>& change,
                      std::string& error) override {
    if (lockedOut) {
      error = "another copy of the game is saving";
      return false;
    }
    return FakePlatform::UpdateUserFile(name, change, error);
  }
  std::map<std::string, std::string>* files = nullptr;  // the user files, shared as the folder is
  bool saveFails = false;
  bool lockedOut = false;  // another copy holds the lock: saves are kept beside the disk
  std::vector<std::string>* kept = nullptr;  // what the copies kept, shared as the folder is

 private:
  std::string& disk_;
};

struct Copy {
  explicit Copy(std::string& disk, std::vector<std::string>* kept = nullptr)
      : platform(disk), app(std::make_unique<MyApp>(platform)) {
    platform.kept = kept;
    app->Load();
  }
  void File(int pack, int result) {
    app->selectedPack = pack;
    app->levelReached = result;
    app->LoadMenu();  // files the result and saves
  }
  SharedDiskPlatform platform;
  std::unique_ptr<MyApp> app;
};

std::vector<int> Best(const MyApp& app, int pack) {
  return {app.scoreTable + 10 * (pack - 1), app.scoreTable + 10 * pack};
}
std::vector<int> Recent(const MyApp& app, int pack) {
  return {app.scoreTable + 80 + 10 * (pack - 1), app.scoreTable + 80 + 10 * pack};
}
std::vector<int> List(std::vector<int> head) {
  head.resize(10, 0);
  return head;
}

// What is on disk, as a third copy starting now would see it.
std::unique_ptr<Copy> Reader(std::string& disk) { return std::make_unique<Copy>(disk); }

TEST(SaveMerge, NoResultOfEitherCopyIsLostWhateverTheOrderOfTheirSaves) {
  // Each step: which copy (0 or 1) files which result into which pack, or just saves (pack 0).
  struct Step {
    int copy, pack, result;
  };
  const std::vector<std::vector<Step>> orders = {
      {{0, 1, 3}, {1, 1, 2}, {1, 2, 4}},
      {{1, 1, 2}, {1, 2, 4}, {0, 1, 3}},
      {{1, 1, 2}, {0, 1, 3}, {1, 2, 4}, {0, 0, 0}, {1, 0, 0}},
      {{0, 0, 0}, {1, 2, 4}, {0, 1, 3}, {1, 1, 2}, {0, 0, 0}},
  };
  for (size_t o = 0; o < orders.size(); ++o) {
    std::string disk;
    {
      Copy first(disk);  // an earlier session: pack 1 has a 5 and a 1
      first.File(1, 1);
      first.File(1, 5);
    }
    Copy a(disk), b(disk);  // both start from that save
    Copy* copies[2] = {&a, &b};
    for (const Step& s : orders[o]) {
      if (s.pack == 0) {
        copies[s.copy]->app->Save();
      } else {
        copies[s.copy]->File(s.pack, s.result);
      }
    }
    const auto now = Reader(disk);
    EXPECT_EQ(Best(*now->app, 1), List({5, 3, 2, 1})) << "order " << o;
    EXPECT_EQ(Best(*now->app, 2), List({4})) << "order " << o;
    std::vector<int> recent1 = Recent(*now->app, 1);
    EXPECT_EQ(std::vector<int>(recent1.begin() + 2, recent1.end()),
              (std::vector<int>{5, 1, 0, 0, 0, 0, 0, 0}))
        << "order " << o;
    std::sort(recent1.begin(), recent1.begin() + 2);
    EXPECT_EQ(recent1[0], 2) << "order " << o;
    EXPECT_EQ(recent1[1], 3) << "order " << o;
    EXPECT_EQ(Recent(*now->app, 2), List({4})) << "order " << o;
  }
}

TEST(SaveMerge, WhatACopyKeptWhileLockedOutIsFiledOnceByWhicheverCopySavesNext) {
  // Each step: which copy (0 or 1) files a result into pack 1 (0: only saves), locked out or not.
  // Copy 0 ends after its steps (a copy that quits while locked out) when `quits`.
  struct Step {
    int copy, result;
    bool lockedOut;
  };
  struct Order {
    std::vector<Step> steps;
    bool quits;
  };
  const Order orders[] = {
      {{{0, 3, true}, {1, 2, false}}, false},
      {{{0, 3, true}, {0, 4, true}, {0, 0, false}}, false},
      {{{0, 3, true}, {1, 0, false}, {0, 0, false}, {1, 2, false}}, false},
      {{{0, 3, true}, {1, 2, true}, {0, 4, true}, {1, 0, false}, {0, 0, false}}, false},
      {{{0, 3, true}, {0, 4, true}}, true},
  };
  for (size_t o = 0; o < std::size(orders); ++o) {
    std::string disk;
    std::vector<std::string> kept;
    {
      Copy first(disk);  // an earlier session: pack 1 has a 5 and a 1
      first.File(1, 1);
      first.File(1, 5);
    }
    auto a = std::make_unique<Copy>(disk, &kept), b = std::make_unique<Copy>(disk, &kept);
    std::vector<int> filed = {5, 1};
    for (const Step& s : orders[o].steps) {
      Copy& c = s.copy == 0 ? *a : *b;
      c.platform.lockedOut = s.lockedOut;
      if (s.result == 0) {
        c.app->Save();
      } else {
        c.File(1, s.result);
        filed.push_back(s.result);
      }
    }
    if (orders[o].quits) a.reset();
    // A copy starting now shows what is kept at once, and its first save files it for good.
    Copy now(disk, &kept);
    std::sort(filed.begin(), filed.end(), std::greater<>());
    EXPECT_EQ(Best(*now.app, 1), List(filed)) << "order " << o;
    now.app->Save();
    EXPECT_TRUE(kept.empty()) << "order " << o;
    const auto after = Reader(disk);
    EXPECT_EQ(Best(*after->app, 1), List(filed)) << "order " << o;
    std::vector<int> recent = Recent(*after->app, 1);
    recent.resize(filed.size());
    std::sort(recent.begin(), recent.end(), std::greater<>());
    EXPECT_EQ(recent, filed) << "order " << o;  // each result once among the newest
  }
}

TEST(SaveMerge, OwnPacksResultsOfBothCopiesAreKeptThoughOneWasLockedOut) {
  std::string disk;
  std::vector<std::string> kept;
  std::map<std::string, std::string> files;
  Copy a(disk, &kept), b(disk, &kept);
  a.platform.files = b.platform.files = &files;
  auto fileOwn = [](Copy& c, int result) {
    c.app->ownPackKey = "0badc0de";
    c.app->levelReached = result;
    c.app->FileOwnResult();
    c.app->Save();
  };
  a.platform.lockedOut = true;
  fileOwn(a, 4);
  EXPECT_EQ(files.count("own-results.txt"), 0u);  // nothing written without the lock
  fileOwn(b, 2);                                  // b's save writes a's kept result with its own
  EXPECT_EQ(files["own-results.txt"], "0badc0de 4 2 0 0 0 0 0 0 0 0\n");
  EXPECT_TRUE(kept.empty());
  a.platform.lockedOut = false;
  fileOwn(a, 1);  // and a files nothing of it twice
  EXPECT_EQ(files["own-results.txt"], "0badc0de 4 2 1 0 0 0 0 0 0 0\n");
}

TEST(SaveMerge, TheDebugLineShowsTheSaveOnlyOnceItIsWritten) {
  // A slow stderr must not hold the lock: the line comes after the save, which lets it go.
  class Watching : public FakePlatform {
   public:
    void Print(const std::string& line) override {
      if (line.find('|') != std::string::npos) printedBeforeTheSave = savedState != line;
      FakePlatform::Print(line);
    }
    bool printedBeforeTheSave = true;
  } platform;
  MyApp app(platform);
  app.Load();
  app.DebugMode = 1;
  app.Save();
  EXPECT_FALSE(platform.printedBeforeTheSave);
}

TEST(SaveMerge, BadgesOfBothAreKeptAndTheOptionsAreTheLastSaversOwn) {
  std::string disk;
  Copy a(disk), b(disk);
  a.app->badgeFlags[7] = true;
  a.app->options[5] = 2;
  a.app->Save();
  b.app->badgeFlags[200] = true;
  b.app->options[5] = 3;
  b.app->Save();
  EXPECT_TRUE(b.app->badgeFlags[7]);  // the copy that merged shows the other's badge at once
  const auto now = Reader(disk);
  EXPECT_TRUE(now->app->badgeFlags[7]);
  EXPECT_TRUE(now->app->badgeFlags[200]);
  EXPECT_EQ(std::count(now->app->badgeFlags, now->app->badgeFlags + 256, true), 2);
  EXPECT_EQ(now->app->options[5], 3);
}

TEST(SaveMerge, ResultsOfAFailedSaveGoWithTheNextOne) {
  std::string disk;
  Copy a(disk), b(disk);
  a.platform.saveFails = true;
  a.File(3, 2);
  b.File(3, 4);
  a.platform.saveFails = false;
  a.File(3, 1);
  const auto now = Reader(disk);
  EXPECT_EQ(Best(*now->app, 3), List({4, 2, 1}));
  EXPECT_EQ(Recent(*now->app, 3), List({1, 2, 4}));
}

TEST(SaveMerge, WhatIsNotSoundOnDiskNeverReplacesOurs) {
  std::string disk;
  Copy a(disk);
  a.File(1, 4);
  a.File(2, 3);
  const std::string ours = disk;
  // An empty or unreadable save, and one whose pack 1 block fails its check.
  std::string damaged = ours;
  damaged.replace(damaged.find("|4|4|") + 1, 1, "5");
  for (const std::string& onDisk : {std::string(), std::string("not a save"), damaged}) {
    disk = onDisk;
    a.app->Save();
    const auto now = Reader(disk);
    EXPECT_EQ(Best(*now->app, 1), List({4}));
    EXPECT_EQ(Recent(*now->app, 1), List({4}));
    EXPECT_EQ(Best(*now->app, 2), List({3}));
  }
  // A save put back from an older time: our best results stay, its recent list is the disk's.
  Copy older(disk);
  disk = std::string();
  {
    Copy empty(disk);
    empty.File(5, 1);
  }
  a.app->Save();
  const auto now = Reader(disk);
  EXPECT_EQ(Best(*now->app, 1), List({4}));
  EXPECT_EQ(Best(*now->app, 5), List({1}));
}

}  // namespace

TEST(SaveMerge, PracticeBestsOfBothCopiesAreKept) {
  std::string disk;
  Copy a(disk), b(disk);
  const int r11 = PracticeState::RoomIndex(1, 1), r23 = PracticeState::RoomIndex(2, 3);
  a.app->practice.best[r11] = PracticeBest{30, 900};
  a.app->Save();
  // b knew nothing of a's bests; its own are better in time for 1-1 and new for 2-3.
  b.app->practice.best[r11] = PracticeBest{36, 700};
  b.app->practice.best[r23] = PracticeBest{12, 400};
  b.app->Save();
  const auto now = Reader(disk);
  EXPECT_EQ(now->app->practice.best[r11].moves, 30);
  EXPECT_EQ(now->app->practice.best[r11].frames, 700);
  EXPECT_EQ(now->app->practice.best[r23].moves, 12);
  EXPECT_EQ(now->app->practice.best[r23].frames, 400);
}

// Both copies cleared rooms of the day: copy b, started two days ago, clears today's; copy a,
// started from the same save, cleared yesterday's. Whichever saves first, and when b's save waits
// beside the file for a's, the save keeps today's best and the days in a row through both.
TEST(SaveMerge, TheRoomOfTheDaysRecordOfBothCopiesIsKept) {
  const int day = 20455;
  enum Order { kAThenB, kBThenA, kBLockedOutThenA };
  for (Order order : {kAThenB, kBThenA, kBLockedOutThenA}) {
    std::string disk;
    std::vector<std::string> kept;
    {
      Copy first(disk);  // two days ago, the second day in a row
      first.app->generated.record = DailyRecord{day - 2, 50, 999, day - 2, 2};
      first.app->Save();
    }
    Copy a(disk, &kept), b(disk, &kept);
    a.app->generated.record.Cleared(day - 1, 44, 700);  // three in a row
    b.app->generated.record.Cleared(day, 38, 650);      // b saw no clear yesterday: one
    if (order == kAThenB) {
      a.app->Save();
      b.app->Save();
    } else {
      b.platform.lockedOut = order == kBLockedOutThenA;
      b.app->Save();
      a.app->Save();
    }
    EXPECT_EQ(Reader(disk)->app->generated.record, (DailyRecord{day, 38, 650, day, 4}))
        << "order " << order;
  }
}
