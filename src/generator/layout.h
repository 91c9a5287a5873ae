// A candidate room drawn from a band's shape: a floor of steps, ledges above it, blocks resting on
// both, the start at one end. Whether it can be cleared is for the solver to say.
#pragma once

#include <string>

#include "generator/band.h"
#include "generator/random.h"

namespace gen {

// The open part of a room stays within one screen at 640 x 480 (20 x 15 cells of 32 pixels,
// its frame included).
constexpr int kMaxOpenWidth = 18, kMaxOpenHeight = 13;

// A grid of the share codes' 25 x 18 cells; empty when the draw failed (a block with no place
// left), which the caller answers by drawing again.
std::string DrawLayout(const Shape& shape, SplitMix64& rng);

}  // namespace gen
