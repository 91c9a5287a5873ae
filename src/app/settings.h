// Program-wide settings, shared by every part of the game. Set once before MyApp is created.
#pragma once

#include <string>

extern float rawscrw;  // design size of the virtual screen
extern float rawscrh;
extern float jscrw;  // current virtual screen size, recomputed every frame
extern float jscrh;
extern float overscan;  // border in device pixels kept clear around the picture; 0 here
extern int DebugMode;
extern int iCadeControls;
// 1 where the game runs on a touch screen (a page on a phone or tablet): the on-screen pad shows.
extern int OnScreenControls;
extern std::string CreditText[50];

// Build flags, fixed (and dumped). isOuya 1 was the television console's build (an overscan
// border, a quit question on Back, the pad's menu button as Back, Y as pause) and HasMusicStream 0
// a build without streamed music (sound only on or off): their code is not kept here.
constexpr int isOuya = 0;
constexpr int HasMusicStream = 1;

// Puts every setting back to its start value (the entry point does this before creating MyApp).
void ResetSettings();

// Appends "name=value" lines for every scalar setting.
void DumpSettings(std::string& out);
