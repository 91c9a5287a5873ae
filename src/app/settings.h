// The game's settings: the virtual screen, the debug line, the iCade cabinet, the on-screen pad
// and the credits' text. MyApp holds them (it is a Settings), so that two games can run side by
// side in one program, as the solver's tool and the generator do.
#pragma once

#include <string>

struct Settings {
  float rawscrw = 640.0f;  // design size of the virtual screen
  float rawscrh = 480.0f;
  float jscrw = 640.0f;  // current virtual screen size, recomputed every frame
  float jscrh = 480.0f;
  float overscan = 0.0f;  // border in device pixels kept clear around the picture; 0 here
  int DebugMode = 0;
  int iCadeControls = 0;
  // 1 where the game runs on a touch screen (a page on a phone or tablet): the on-screen pad shows.
  int OnScreenControls = 0;
  std::string CreditText[50];

  Settings();  // the credits' lines filled in

  // Appends "name=value" lines for every scalar setting.
  void DumpSettings(std::string& out) const;
};

// Build flags, fixed (and dumped). isOuya 1 was the television console's build (an overscan
// border, a quit question on Back, the pad's menu button as Back, Y as pause) and HasMusicStream 0
// a build without streamed music (sound only on or off): their code is not kept here.
constexpr int isOuya = 0;
constexpr int HasMusicStream = 1;
