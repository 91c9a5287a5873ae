// Whole-string numbers for the command line and scripts: "12x", "" or an overflow are errors.
#pragma once

#include <string>

bool ParseWholeInt(const std::string& text, int& out);
bool ParseFiniteFloat(const std::string& text, float& out);
