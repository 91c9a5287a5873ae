// Reading one number of the saved-state string, which may have been cut, edited or damaged.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct SavedNumber {
  int value = 0;
  bool sound = true;  // false when the digits do not fit in an int: Save never writes such a value
};

// Optional leading blanks, an optional sign, then decimal digits up to the first other character;
// no digits read as 0 and anything after the digits is ignored. Only the first 63 characters count.
// A number too long for an int is not sound; its value is then 0.
SavedNumber ReadSavedNumber(std::string_view token);

// A block of the saved string: the values, each followed by "|", then its check value, the sum of
// every value times weight(its place) with 32-bit wrap-around.
std::string CheckedBlock(const std::vector<int>& values, std::uint32_t (*weight)(int));

// The "|"-ended tokens of a saved string after the first `skip` of them, at most `most`: where an
// optional block that follows the ones already read begins. Empty when the string ends first.
std::vector<std::string_view> TokensAfter(std::string_view saved, int skip, std::size_t most);
