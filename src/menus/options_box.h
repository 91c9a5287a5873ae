// The entries of the options box, open to tests.
#pragma once

enum class OptionEntry { Sound, ICade, Display, Credits, Controls };
constexpr int kMostOptionEntries = 5;

// The entries below the back button, top to bottom, for a box opened from the main menu or from
// the pause panel. Writes them to `out`; returns how many.
int OptionEntries(bool fromMenu, OptionEntry out[kMostOptionEntries]);
