// Generated rooms in the game: the room being made in slices between frames and what it is for,
// and the generated room in practice.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "generator/daily.h"
#include "generator/generator.h"

struct GeneratedRooms {
  // Positions of search one update gives the generator: a few milliseconds, so no frame waits.
  static constexpr int kSlice = 1500;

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

  // The generated room in practice (none while `playing` is false).
  bool playing = false;
  Ask played;
  gen::MadeRoom room;
};
