#pragma once
// artgen's image side tools:
//   artgen --contact-sheets DIR       one PNG per sheet at "-hd" density, frames labelled, under
//   DIR artgen --frame-stats FILE FW FH   the PNG's size, then per frame cell the counts of visible
//   and
//                                     of coloured (not grey) pixels, the x of its centre of mass
//                                     and the mean brightness (0-255) of its visible pixels
// Returns the exit code, or -1 when the arguments name neither tool.
int RunImageTool(int argc, char** argv);
