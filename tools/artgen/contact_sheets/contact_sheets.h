#pragma once
// artgen's image side tools:
//   artgen --contact-sheets DIR       one PNG per sheet at "-hd" density, frames labelled, under DIR
//   artgen --inspect FILE FW FH       the PNG's size and the count of visible pixels of each frame
// Returns the exit code, or -1 when the arguments name neither tool.
int RunImageTool(int argc, char** argv);
