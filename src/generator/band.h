// Difficulty bands: how a band's rooms are drawn (their shape) and which rooms it keeps (ranges of
// the measures of a room's clear).
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace gen {

enum class Band { Easy = 0, Medium = 1, Hard = 2 };

// How the rooms of a band are drawn.
struct Shape {
  int minWidth, maxWidth;  // open columns
  int colours;             // colours of blocks
  int extraBlocks;         // blocks beyond three a colour, at most
  int ledges;              // floating ledges, at most
  int fixedBlocks;         // fixed blocks (one colour each), at least and at most
  int maxStack;            // blocks stacked in one place
  int stepChance;          // percent of columns where the floor steps up or down
};

// A closed range of one measure.
struct Span {
  long lo, hi;
  bool Holds(long v) const { return v >= lo && v <= hi; }
};

// What a band keeps.
struct Ranges {
  Span par, switches, traps, effort;
};

struct BandInfo {
  Band band;
  std::string_view name;  // as the command line and the room select name it
  Shape shape;
  Ranges keep;
};

// Every band, easiest first.
std::span<const BandInfo> Bands();
const BandInfo& InfoOf(Band band);
// A band by its name, in any case ("easy", "Hard"); none when there is no such band.
std::optional<Band> BandNamed(std::string_view name);

}  // namespace gen
