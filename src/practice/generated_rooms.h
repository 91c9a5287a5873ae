// Generated rooms in the game: the room being made in slices between frames and what it is for,
// and the generated room in practice.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "generator/daily.h"
#include "generator/generator.h"
#include "practice/daily_record.h"
#include "practice/practice.h"

struct GeneratedRooms {
  // What one update gives the generator: pieces of kPiece positions of search until its budget of
  // time has gone (kSliceMicros, less when updates run back to back to catch up on a late frame),
  // so no frame waits: a position can cost ten times another. Where the platform has no clock for
  // it (headless runs), kSlice positions.
  static constexpr int kPiece = 250;
  static constexpr int kSlice = 1500;
  static constexpr long long kSliceMicros = 4000;
  // One update's share of making `maker`'s room; true once it is made. `micros` reads the clock
  // (Platform::WorkMicros: -1 for none).
  template <typename Micros>
  static bool Slice(gen::RoomMaker& maker, Micros micros, long long budget) {
    const long long start = micros();
    for (int given = kPiece; !maker.Step(kPiece); given += kPiece)
      if (start < 0 ? given >= kSlice : micros() - start >= budget) return false;
    return true;
  }
  long long sliceStart = -1;  // the clock at the start of the last slice; -1: none yet

  // A room to make: band and seed, whether it is a day's room (of `date`), and what for.
  enum class For { Play, Row };
  struct Ask {
    gen::Band band = gen::Band::Easy;
    uint64_t seed = 0;
    bool daily = false;
    gen::Date date;
    For use = For::Play;
    int slot = 0;  // For::Row: the room select's entry
  };
  gen::RoomMaker maker;
  bool making = false;
  Ask asked;
  // A room to play is being made (the row's rooms wait meanwhile).
  bool MakingToPlay() const { return making && asked.use == For::Play; }

  // The generated room in practice (none while `playing` is false).
  bool playing = false;
  Ask played;
  gen::MadeRoom room;
  float middleX = 0.0f, middleY = 0.0f;  // the middle of its open part and frame, in map cells

  // The room select's row: the room of the day, then a fresh room of each band, each with its
  // drawing once made.
  static constexpr int kRowSlots = 4;
  struct Slot {
    bool ready = false;
    Ask ask;
    gen::MadeRoom room;
    std::vector<PracticeState::ThumbRun> thumbs;
    PracticeState::ThumbBox box{};
  };
  Slot row[kRowSlots];
  uint64_t nextSeed[kRowSlots - 1] = {};  // each band's next fresh room; 0: not drawn yet
  int cursor = -1;                        // the row's entry highlighted; -1: the packs' rooms

  DailyRecord record;  // saved: the day's best and the days in a row
};
