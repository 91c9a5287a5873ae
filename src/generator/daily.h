// The room of the day: a room of one band whose seed is the calendar date, so that the same date
// gives the same room to everyone with the same program. Dates and seeds as the command line
// writes them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "generator/band.h"

namespace gen {

constexpr Band kDayBand = Band::Medium;

struct Date {
  int year = 0, month = 0, day = 0;
  bool operator==(const Date&) const = default;
};

// "YYYY-MM-DD", a real day of the years 1 to 9999; false for anything else.
bool ParseDate(std::string_view text, Date& out);
std::string DateText(const Date& d);
// A date as the platform reports it (YYYYMMDD); false when it is no real day.
bool DateOfNumber(int yyyymmdd, Date& out);
// Days since 1970-01-01 (negative before it): consecutive days, consecutive numbers.
long DayNumber(const Date& d);
// The seed of the day's room.
uint64_t DaySeed(const Date& d);

// A seed as written: decimal digits only, 0 to 2^64 - 1; false for anything else.
bool ParseSeed(std::string_view text, uint64_t& out);

}  // namespace gen
