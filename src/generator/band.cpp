#include "generator/band.h"

#include <array>

namespace gen {

namespace {

// Easy rooms are narrow with two colours; medium ones wider with three; hard ones the widest, with
// fixed blocks and a trap or more: a move that leaves the room unclearable. The kept ranges were
// set from the measures of a few hundred rooms a band (docs/generated-rooms.md).
constexpr std::array<BandInfo, 3> kBands = {{
    {Band::Easy, "Easy", {8, 11, 2, 1, 0, 0, 2, 30}, {{8, 30}, {1, 6}, {0, 99}, {1, 20000}}},
    {Band::Medium,
     "Medium",
     {10, 14, 3, 1, 1, 0, 2, 35},
     {{18, 70}, {3, 16}, {1, 99}, {50, 400000}}},
    {Band::Hard,
     "Hard",
     {12, 16, 3, 2, 2, 2, 3, 40},
     {{35, 130}, {5, 40}, {2, 99}, {200, 2000000}}},
}};

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::span<const BandInfo> Bands() { return kBands; }

const BandInfo& InfoOf(Band band) { return kBands[static_cast<size_t>(band)]; }

std::optional<Band> BandNamed(std::string_view name) {
  for (const BandInfo& b : kBands) {
    if (b.name.size() != name.size()) continue;
    bool same = true;
    for (size_t i = 0; i < name.size() && same; ++i) same = Lower(b.name[i]) == Lower(name[i]);
    if (same) return b.band;
  }
  return std::nullopt;
}

}  // namespace gen
