// Pieces of the options box that differ between builds, open to tests of either build.
#pragma once

class MyApp;

enum class OptionEntry { Sound, ICade, Display, Credits };

// The entries below the back button, top to bottom, for a console build or not and for a box
// opened from the main menu or from the pause panel. Writes them to `out`; returns how many.
int OptionEntries(bool console, bool fromMenu, OptionEntry out[4]);

// Console build: marks in the screen corners and the overscan row at box timer `timer`.
void OptionsCornerMarks(MyApp& app);
void OptionsOverscanRow(MyApp& app, int timer);
