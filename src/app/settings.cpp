/*
 * Holds the program-wide settings as globals, with one function to restore their start values and
 * another to write the scalars out as text.
 */
#include "app/settings.h"

#include "app/dump_format.h"
#include "menus/credit_lines.h"

float rawscrw = 640.0f;
float rawscrh = 480.0f;
float jscrw = 640.0f;
float jscrh = 480.0f;
float overscan = 0.0f;
int DebugMode = 0;
int iCadeControls = 0;
int OnScreenControls = 0;
std::string CreditText[50];

void ResetSettings() {
  // These repeat the initialisers above; change both together.
  rawscrw = 640.0f;
  rawscrh = 480.0f;
  jscrw = 640.0f;
  jscrh = 480.0f;
  overscan = 0.0f;
  DebugMode = 0;
  iCadeControls = 0;
  OnScreenControls = 0;
  // Clearing first leaves entries past the end of kCreditLines empty; that list must fit the 50
  // entries here.
  for (auto& line : CreditText) line.clear();
  for (size_t i = 0; i < kCreditLines.size(); ++i) CreditText[i] = kCreditLines[i];
}

void DumpSettings(std::string& out) {
  DumpValue(out, "rawscrw", rawscrw);
  DumpValue(out, "rawscrh", rawscrh);
  DumpValue(out, "jscrw", jscrw);
  DumpValue(out, "jscrh", jscrh);
  DumpValue(out, "overscan", overscan);
  DumpValue(out, "DebugMode", DebugMode);
  DumpValue(out, "iCadeControls", iCadeControls);
  DumpValue(out, "isOuya", isOuya);
  DumpValue(out, "OnScreenControls", OnScreenControls);
  DumpValue(out, "HasMusicStream", HasMusicStream);
}
