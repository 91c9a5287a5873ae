/*
 * Fills the credits' text at construction and writes the scalar settings to a dump, leaving the
 * credits out.
 */
#include "app/settings.h"

#include "app/dump_format.h"
#include "menus/credit_lines.h"

Settings::Settings() {
  // CreditText has 50 slots, so kCreditLines must not hold more; slots past its end stay empty.
  for (size_t i = 0; i < kCreditLines.size(); ++i) CreditText[i] = kCreditLines[i];
}

void Settings::DumpSettings(std::string& out) const {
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
